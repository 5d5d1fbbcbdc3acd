#pragma once

#include <string_view>

#include "platform/device/DateTime.h"
#include "platform/scene/Component.h"

/// What any phone's native side offers. Reached through PluginInterface::NativeInstance().
class NativeManager : public Component {
public:
    virtual void RequestNotificationPermission() {}
    virtual void CancelNotifications() {}
    virtual void SetNotification(int /*id*/, DateTime /*when*/, std::string_view /*title*/, std::string_view /*text*/) {
    }
    virtual void OpenStoreToApp(std::string_view /*app*/) {}
    virtual void OpenStoreToRate() {}
    virtual void SetNotificationRepeating(int /*id*/, DateTime /*when*/, int /*hoursBetween*/,
                                          std::string_view /*title*/, std::string_view /*text*/) {}
};
