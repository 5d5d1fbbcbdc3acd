#include "services/native/DWAndroidInterface.h"

#include "platform/config/Settings.h"

namespace {

void CallHouseAdManager(std::string_view method, const JavaArguments& arguments) {
    DWAndroidInterface::HouseAds::CheckManagerLoaded();
    if (const auto& manager = DWAndroidInterface::HouseAds::houseAdManager) manager->Call(method, arguments);
}

}  // namespace

void DWAndroidInterface::HouseAds::CheckManagerLoaded() {
    if (houseAdManager) return;
    houseAdManager = JavaCast<std::shared_ptr<JavaObject>>(CallMainActivityFunction("getHouseAdManager"));
}

void DWAndroidInterface::HouseAds::ShowMoreGamesInMarketPlace() {
    CallHouseAdManager("showMoreGamesInMarketPlace", {});
}

void DWAndroidInterface::HouseAds::ShowAppLinkInMarketPlace(const std::string& package) {
    CallHouseAdManager("showAppLinkInMarketPlace", {package});
}

void DWAndroidInterface::HouseAds::ShowAppLinkInMarketPlaceWithReferral(const std::string& package,
                                                                        const std::string& referringApp,
                                                                        const std::string& slot) {
    CallHouseAdManager("showAppLinkInMarketPlaceWithReferral", {package, referringApp, slot});
}

std::string DWAndroidInterface::activityID() {
    return Settings::Text("android.activity");
}

std::string DWAndroidInterface::AndroidPackageName() {
    return Settings::Text("android.libraryPackage");
}

JavaValue DWAndroidInterface::CallMainActivityFunction(std::string_view method, const JavaArguments& arguments) {
    const std::shared_ptr<JavaObject> activity = GetMainActivity();
    return activity ? activity->Call(method, arguments) : JavaValue();
}

void DWAndroidInterface::RateGame(const std::string& title, const std::string& package) {
    CallMainActivityFunction("showRate", {title, package});
}
