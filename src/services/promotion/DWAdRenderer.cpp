#include "services/promotion/DWAdRenderer.h"

#include "platform/analytics/Analytics.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Schema.h"
#include "services/DWAppConstants.h"
#include "services/promotion/DWHouseAdInterface.h"
#include "services/promotion/DWHouseAdManager.h"

REGISTER_COMPONENT(DWAdRenderer);

void DWAdRenderer::Describe(Schema& schema) {
    FIELD(slotName);
    FIELD(defaultLocationAndroid);
    OPERATION(Click);
}

void DWAdRenderer::SetAdvert(DWHouseAdPtr newAdvert) {
    advert = std::move(newAdvert);
    auto* mesh = Object().Get<MeshRenderer>();
    if (mesh && advert && advert->image) mesh->OwnMaterial().texture = advert->image;
}

void DWAdRenderer::Click() const {
    if (!advert) return DWHouseAdInterface::OpenStorePage(defaultLocationAndroid);
    Analytics::LogEvent("houseads", "clicked", advert->slotId);
    advert->AdvertPressed();
}

void DWAdRenderer::WhenEnabled() {
    DWHouseAdManager& manager = *DWHouseAdManager::Instance();
    const DWHouseAdPtr next = manager.GetAdFromSlot(slotName);
    const bool isThisGame = next && next->adURL == DWAppConstants::AndroidPackageName();
    SetAdvert(isThisGame ? manager.GetAdFromSlot(slotName) : next);
}
