#include "services/promotion/DWHouseAdInterface.h"

#include "platform/base/Log.h"
#include "platform/device/Device.h"
#include "platform/text/Url.h"
#include "services/DWAppConstants.h"
#include "services/native/DWAndroidInterface.h"

void DWHouseAdInterface::OpenStorePage(std::string_view packageId) {
    if (!packageId.empty()) Device::OpenUrl("market://details?id=" + Url::EscapeComponent(packageId));
}

void DWHouseAdInterface::OpenHouseAdUrl(std::string_view packageId, std::string_view fromSlotId) {
    Log::Info("Open advert: {} {} {}", packageId, DWAppConstants::appReferralName, fromSlotId);
    OpenStorePage(packageId);
}

void DWHouseAdInterface::OpenMoreGamesPage() {
    DWAndroidInterface::HouseAds::ShowMoreGamesInMarketPlace();
}
