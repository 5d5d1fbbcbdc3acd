#pragma once

#include <string>
#include <string_view>
#include <vector>

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

/// The machine and the app installed on it.
class Device {
public:
    /// The orientations that auto-rotation may turn to.
    struct AutoRotation {
        bool portrait = true;
        bool portraitUpsideDown = false;
        bool landscapeLeft = false;
        bool landscapeRight = false;
    };

    /// The setting "device.memoryMegabytes" overrides what is installed.
    static int MemoryMegabytes();
    static std::string Model();
    static std::string OperatingSystem();
    /// Pixels to the inch, from the setting "device.dpi".
    static float Dpi();
    static std::string ProductName();
    static std::string Version();

    /// Hands a web, mail or store address to the system, without waiting. An empty address opens nothing.
    static void OpenUrl(std::string_view url);
    /// The latest addresses opened, oldest first.
    static const std::vector<std::string>& OpenedUrls();
    /// Off, addresses are only recorded. It is off until the game's own program switches it on.
    static void SetOpensUrls(bool opens);

    /// Whether the display is kept from going to sleep.
    static bool NeverSleep();
    static void SetNeverSleep(bool never);

    /// 0 is the lowest.
    static constexpr int kHighestQualityLevel = 2;
    static int QualityLevel();
    static void SetQualityLevel(int level);

    static ScreenOrientation Orientation();
    static void SetOrientation(ScreenOrientation orientation);
    static AutoRotation& AllowedRotations();

    /// Back to the state at launch.
    static void Reset();
};
