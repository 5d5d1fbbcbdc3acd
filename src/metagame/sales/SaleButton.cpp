/*
 * Shows the button on sale days only, and rewrites the countdown each frame while its text is
 * active in the scene.
 */
#include "metagame/sales/SaleButton.h"

#include "metagame/sales/SaleManager.h"
#include "platform/scene/Schema.h"
#include "platform/ui/Text.h"

REGISTER_COMPONENT(SaleButton);

void SaleButton::Describe(Schema& schema) {
    FIELD(Button);
    FIELD(TimeLeft);
}

void SaleButton::EveryFrame() {
    const bool saleDay = SaleManager::IsSaleDay();
    if (Button->IsActive() != saleDay) Button->SetActive(saleDay);
    if (saleDay && TimeLeft->Object().IsActiveInScene()) TimeLeft->text = "ENDS IN " + SaleManager::TimeUntilSaleEnd();
}
