/*
 * Closes the sale panel and brings back the menu beneath it if that was hidden.
 */
#include "metagame/sales/MenuSalePopup.h"

#include "menus/IMenu.h"
#include "menus/NMenuManager.h"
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
    // A press that closes the hoverboard popup or the settings ends there, and the sale panel
    // stays open.
    if (Overlays::CloseHoverboardPopup() || Overlays::CloseSettings()) return;
    Panel->SetActive(false);
    // The main menu hides itself for this popup.
    IMenu* beneath = NMenuManager::Manager->TopMenu();
    if (beneath && !beneath->IsPanelShowing()) beneath->Show();
}
