#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/Singleton.h"
#include "platform/notifications/Notifications.h"

namespace DWPlugins {

/// Reminds a player who is away of the daily word, of their chests and of the game itself. Each loss of focus replaces
/// the whole schedule.
class NotificationsManager : public Singleton<NotificationsManager> {
public:
    /// Each has a channel of its name.
    enum class NotificationType { DailyWord, ComeBack, FreeChest, ChestReadyToOpen, ChestUnlocked };

    static constexpr std::string_view gameTitle = "Zubbo Zubbo Run";
    static constexpr Color notifColor = Color::Hex(0xff4444);

    static void SetNotification(NotificationType type, int id, DateTime fireTime, std::string_view title,
                                std::string_view text, Color color);
    /// Scheduled and shown.
    static void CancelNotifications() { Notifications::CancelAll(); }
    static void CancelScheduledNotifications() { Notifications::CancelAllScheduled(); }
    static void CancelNotification(int id) { Notifications::Cancel(id); }
    static void SetUpNotificationChannels();

    /// The type of the notification that opened the app, if one did.
    static std::optional<NotificationType> SendFromNotification();
    /// One that falls due while the game is open needs no answer.
    static void NotificationReceivedCallback(const Notification&) {}
    static std::string CanHaveEmojis(std::string text) { return text; }
    /// The Android API level; 0 elsewhere.
    static int getSDKInt();

private:
    void Constructor() override;
    void WhenFocused(bool focused) override;
};

}  // namespace DWPlugins
