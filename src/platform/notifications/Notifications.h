#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/device/DateTime.h"

struct NotificationChannel {
    enum class Importance { Low, Default, High };

    std::string id;
    std::string name;
    std::string description;
    Importance importance = Importance::Default;
};

struct Notification {
    int id = 0;
    std::string channel;
    std::string title;
    std::string text;
    DateTime fireTime;                    ///< local
    std::array<std::uint8_t, 4> color{};  ///< the accent: red, green, blue, alpha
    std::string smallIcon;
    bool bigText = false;
};

/// Reminders for a player who is away. Channels and schedule are kept in notifications.json in the data folder; one
/// whose time comes while the game runs counts as shown and is handed to the received callback.
class Notifications {
public:
    static const std::vector<NotificationChannel>& Channels();
    /// Replaces a channel of the same id.
    static void RegisterChannel(NotificationChannel channel);

    /// Replaces a notification of the same id.
    static void Schedule(Notification notification);
    static const std::vector<Notification>& Scheduled();
    static const std::vector<Notification>& Shown();
    static void Cancel(int id);
    static void CancelAllScheduled();
    /// Scheduled and shown.
    static void CancelAll();

    static void SetReceivedCallback(std::function<void(const Notification&)> callback);
    /// The channel of the notification that opened the app (the setting "notifications.launchChannel").
    static std::optional<std::string> LaunchChannel();

    static void Open();
    static void Poll();
    static void Close();
};
