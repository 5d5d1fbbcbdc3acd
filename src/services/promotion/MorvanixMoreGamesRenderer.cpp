/*
 * Puts an advert's picture and name on a screen entry and passes clicks on to the advert. The same
 * drawing step runs when an advert is set and when the entry is enabled, so a picture the advert
 * gained in between appears at the next enabling.
 */
#include "services/promotion/MorvanixMoreGamesRenderer.h"

#include "platform/analytics/Analytics.h"
#include "platform/base/Log.h"
#include "platform/scene/Schema.h"
#include "platform/text/Strings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

REGISTER_COMPONENT(MorvanixMoreGamesRenderer);

void MorvanixMoreGamesRenderer::Describe(Schema& schema) {
    FIELD(picture);
    FIELD(label);
}

void MorvanixMoreGamesRenderer::SetAdvert(DWHouseAdPtr newAdvert) {
    advert = std::move(newAdvert);
    // A null advert empties the name but leaves the last drawn picture and label, as ShowAdvert
    // returns early.
    slotName = advert ? advert->slotId : "";
    ShowAdvert();
}

void MorvanixMoreGamesRenderer::Click() const {
    Log::Info("MORE GAMES CLICKED");
    if (!advert) return;
    Analytics::LogEvent("More_Games", "Clicked", advert->slotId);
    advert->AdvertPressed();
}

void MorvanixMoreGamesRenderer::BeforeFirstFrame() {
    Object().Get<ui::Button>()->onClick.Add(this, &MorvanixMoreGamesRenderer::Click);
}

void MorvanixMoreGamesRenderer::ShowAdvert() const {
    if (!advert || !advert->image) return;
    picture->sprite = advert->image;
    // A name past its limit leaves the label as the screen made it.
    if (Strings::FitsShownName(advert->slotId)) label->text = advert->slotId;
}
