/*
 * Keeps the currency bars of the screens in step with the balances in GameData and wires up their
 * buttons. The bars are gathered into slots by position on creation, and their clicks are
 * connected before the first frame. A refresh of all bars walks the filled slots and calls the
 * version for one bar, which looks its bar up through Bar. Balances are only read here, so whoever
 * changes one must call the matching refresh afterwards.
 */
#include "menus/TopBarManager.h"

#include "core/GameData.h"
#include "menus/CurrencyBar.h"
#include "menus/MenuHelpers.h"
#include "menus/NMenuManager.h"
#include "menus/home/MenuMain2.h"
#include "menus/home/MenuStats.h"
#include "menus/results/MenuDeath.h"
#include "metagame/characters/MenuCharacterSelect.h"
#include "metagame/chests/MenuChests.h"
#include "metagame/daily/MenuDailyTask.h"
#include "metagame/houses/UpgradeMenu.h"
#include "metagame/missions/MenuMissions.h"
#include "metagame/shop/MenuBoost.h"
#include "metagame/shop/MenuFreeGift.h"
#include "metagame/shop/MenuShop.h"
#include "metagame/wheel/MenuWheelSpin.h"
#include "platform/scene/Schema.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

REGISTER_COMPONENT(TopBarManager);

namespace {

/// The shop takes the place of the screen whose bar has a button of that name; the stack stays as it is.
void OpenShopFrom(const std::string& buttonName) {
    const NMenuManager& manager = *NMenuManager::Manager;
    // The names must match the button objects in the scene. If one is renamed, the shop still
    // opens, but the screen it came from is not hidden.
    const std::pair<std::string_view, IMenu*> screens[] = {
        {"Home Screen CurrencyButton", manager.m_MenuMain2},
        {"Free Reward CurrencyButton", manager.m_FreeGift},
        {"CharacterSelect CurrencyButton", manager.m_MenuCharacterSelect},
        {"Missions CurrencyButton", manager.m_MenuMissions},
        {"Chests CurrencyButton", manager.m_ChestMenu},
        {"Stats CurrencyButton", manager.m_StatsMenu},
        {"House Building CurrencyButton", manager.m_UpgradeMenu},
        {"Word Hunt CurrencyButton", manager.m_MenuDailyTask},
        {"End of Run CurrencyButton", manager.m_MenuDeath},
        {"Spinner CurrencyButton", manager.m_MenuWheelSpin}};
    // Shown without a push, so the back key still goes to the menu on top of the stack.
    // NMenuManager::LeaveShop allows for a shop that has no entry.
    manager.m_MenuShop->Show();
    if (buttonName == "Boost CurrencyButton") manager.m_MenuBoosts->Hide();
    for (const auto& [name, screen] : screens) {
        if (name == buttonName) screen->Hide();
    }
}

}  // namespace

TopBarManager::TopBarManager() {
    // Others refresh the bars as soon as they are created.
    SetOrder(-10);
}

void TopBarManager::Describe(Schema& schema) {
    FIELD(hoverboardPanelCount);
}

// A bar's position is its slot number: HomeScreen is 0 and Spinner 11, the last of 12. Of two bars
// with the same position, the one found later takes the slot, and the other is neither refreshed
// nor given click handlers.
void TopBarManager::WhenCreated() {
    for (CurrencyBar* bar : Object().GetAllInChildren<CurrencyBar>(true)) {
        m_Bars[static_cast<int>(bar->position)] = bar;
    }
}

void TopBarManager::BeforeFirstFrame() {
    for (CurrencyBar* bar : m_Bars) {
        // Not every position needs a bar in the scene; such slots stay empty.
        if (!bar) continue;
        bar->settingsBtn->onClick.Add([] { NMenuManager::Manager->DisplaySettingsMenu(); });
        // The name is copied into the handler now, so a later change of the object's name has no
        // effect. The manager is looked up at the click.
        bar->currencyPlusButton->onClick.Add([name = bar->currencyPlusButton->Object().Name()] { OpenShopFrom(name); });
    }
    UpdateTopBar();
}

// A value outside the enum fails in at(), an empty slot in the check below, both with
// std::out_of_range. Callers that name a position must therefore know that its bar exists.
CurrencyBar& TopBarManager::Bar(TopBarPosition index) const {
    CurrencyBar* bar = m_Bars.at(static_cast<int>(index));
    if (!bar) throw std::out_of_range(fmt::format("TopBarManager: no screen has the bar {}", EnumName(index)));
    return *bar;
}

// The parameter type picks the overload that takes a position, so the callers below can pass their
// own name without calling themselves again. Empty slots are skipped, since Bar would throw for
// them.
void TopBarManager::RefreshAll(void (TopBarManager::*refresh)(TopBarPosition)) {
    for (const CurrencyBar* bar : m_Bars) {
        if (bar) (this->*refresh)(bar->position);
    }
}

// clang-format off
void TopBarManager::UpdateTopBar() { RefreshAll(&TopBarManager::UpdateTopBar); }
void TopBarManager::OnCoinsUpdate() { RefreshAll(&TopBarManager::OnCoinsUpdate); }
void TopBarManager::OnGemsUpdate() { RefreshAll(&TopBarManager::OnGemsUpdate); }
void TopBarManager::OnPremiumCurrencyUpdate() { RefreshAll(&TopBarManager::OnPremiumCurrencyUpdate); }
void TopBarManager::OnHoverboardUpdate() { RefreshAll(&TopBarManager::OnHoverboardUpdate); }
// clang-format on

void TopBarManager::UpdateTopBar(TopBarPosition index) {
    OnCoinsUpdate(index);
    OnGemsUpdate(index);
    OnPremiumCurrencyUpdate(index);
    OnHoverboardUpdate(index);
}

void TopBarManager::OnCoinsUpdate(TopBarPosition index) {
    Bar(index).coinsCount.Show(GameData::CoinsToSpend());
}

void TopBarManager::OnGemsUpdate(TopBarPosition index) {
    Bar(index).gemsCount.Show(GameData::gemsToSpend);
}

void TopBarManager::OnPremiumCurrencyUpdate(TopBarPosition index) {
    Bar(index).premiumCurrencyCount.Show(GameData::CurrencyThree);
}

void TopBarManager::OnHoverboardUpdate(TopBarPosition index) {
    const int boards = GameData::m_HelmetQuantity;
    Bar(index).hoverboardCount.Show(boards);
    // All bars share this one label. When the count goes from 5 to 6, the first bar refreshed
    // writes it and the rest find nothing changed. The label is tested first, so no number is
    // noted as shown while there is none.
    if (hoverboardPanelCount && m_ShownPanelCount.Changes(boards)) {
        hoverboardPanelCount->text = fmt::format("YOU HAVE {}!", Numbers::Grouped(boards));
    }
}

// Without includeSettings the settings button keeps its present state and is not reset.
void TopBarManager::SetButtonsActive(bool setActive, TopBarPosition index, bool includeSettings) {
    Bar(index).hoverboardPlusBtn->interactable = setActive;
    Bar(index).currencyPlusButton->interactable = setActive;
    if (includeSettings) SetSettingsActive(setActive, index);
}

void TopBarManager::SetSettingsActive(bool setActive, TopBarPosition index) {
    Bar(index).settingsBtn->interactable = setActive;
}

void TopBarManager::SetButtonObjActive(bool setActive, TopBarPosition index, ButtonType type) {
    Menus::SetShown(GetButton(index, type), setActive);
}

// Null comes back only for a type outside the three; a position without a bar throws in Bar
// instead.
ui::Button* TopBarManager::GetButton(TopBarPosition index, ButtonType type) const {
    switch (type) {
        case ButtonType::Hoverboard: return Bar(index).hoverboardPlusBtn;
        case ButtonType::Currency: return Bar(index).currencyPlusButton;
        case ButtonType::Settings: return Bar(index).settingsBtn;
    }
    return nullptr;
}
