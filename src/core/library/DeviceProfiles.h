#pragma once

#include <array>
#include <string_view>

#include "platform/device/Device.h"

/// What is known of particular devices, by their model name.
class DeviceProfiles {
public:
    static bool IsCurrentDeviceHighEnd() { return Current().highEnd; }
    static bool IsCurrentDeviceRequiringFPSThrottle() { return Current().throttled; }
    /// 0 for a model that is not in the table.
    static float GetDeviceDPI() { return Current().dpi; }

private:
    struct Profile {
        std::string_view model;
        float dpi;
        bool highEnd;
        bool throttled;
    };

    static constexpr std::array kProfiles{
        Profile{"PinePhone", 270, false, true},
        Profile{"PinePhone Pro", 270, true, false},
        Profile{"Librem 5", 282, false, true},
    };

    static Profile Current() {
        for (const Profile& profile : kProfiles) {
            if (profile.model == Device::Model()) return profile;
        }
        return {};
    }
};
