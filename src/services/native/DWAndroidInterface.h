#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/device/JavaBridge.h"

/// The calls that the maker's Android library offers on its main activity. The game runs without that activity, so
/// they do nothing and the questions answer false.
class DWAndroidInterface {
public:
    struct HouseAds {
        static void CheckManagerLoaded();
        static void ShowMoreGamesInMarketPlace();
        static void ShowAppLinkInMarketPlace(const std::string& package);
        static void ShowAppLinkInMarketPlaceWithReferral(const std::string& package, const std::string& referringApp,
                                                         const std::string& slot);

        static inline std::shared_ptr<JavaObject> houseAdManager;
    };

    struct PushNotifications {
        static void Initialize() { CallMainActivityFunction("pushNotificationsInitialize"); }
    };

    static std::string activityID();
    static std::string AndroidPackageName();

    static std::shared_ptr<JavaObject> GetMainActivity() { return nullptr; }
    static JavaValue CallMainActivityFunction(std::string_view method, const JavaArguments& arguments = {});

    static bool isOnline() { return JavaCast<bool>(CallMainActivityFunction("isOnline")); }
    static bool IsAndroid4p3() { return JavaCast<bool>(CallMainActivityFunction("isAndroidFourPointThree")); }
    static void RateGame(const std::string& title, const std::string& package);
};
