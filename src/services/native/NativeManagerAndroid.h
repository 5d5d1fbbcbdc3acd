#pragma once

#include <memory>

#include "platform/device/JavaBridge.h"
#include "services/native/NativeManager.h"

/// Leaves notifications to NotificationsManager, and the store to a Java object if it is given one.
class NativeManagerAndroid : public NativeManager {
public:
    void OpenStoreToApp(std::string_view app) override;
    void OpenStoreToRate() override;

    /// Seconds since 1970 began, in universal time.
    static double GetTime(DateTime local) { return (local.ToUniversalTime() - DateTime::UnixEpoch()).TotalSeconds(); }

    std::shared_ptr<JavaObject> nativeManager;

private:
    void WhenCreated() override;
};
