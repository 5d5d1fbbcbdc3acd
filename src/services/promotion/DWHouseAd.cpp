#include "services/promotion/DWHouseAd.h"

#include "services/promotion/DWHouseAdInterface.h"

void DWHouseAd::AdvertPressed() const {
    DWHouseAdInterface::OpenHouseAdUrl(adURL, slotId);
}
