#include "metagame/sales/MenuSalePopup.h"

#include "metagame/Overlays.h"
#include "platform/scene/Schema.h"
#include "platform/ui/Button.h"

REGISTER_COMPONENT(MenuSalePopup);

void MenuSalePopup::Describe(Schema& schema) {
    FIELD(Panel);
    FIELD(CloseBttn);
}

void MenuSalePopup::BeforeFirstFrame() {
    CloseBttn->onClick.Add(this, &MenuSalePopup::ClosePopup);
}

void MenuSalePopup::ClosePopup() {
    if (!Overlays::CloseHoverboardPopup() && !Overlays::CloseSettings()) Panel->SetActive(false);
}
