/*
 * Sells score boosts, super boosts and packs of hoverboards for coins. The three buy buttons
 * differ in the goods, amount, price and report name they hand to Buy, which does the check, the
 * payment, the save and the redraw. Refresh writes the stocks and the top bar anew on opening,
 * after a sale and when the board count changes elsewhere. The back key closes an open overlay
 * first and otherwise leads to the main menu.
 */
#include "metagame/shop/MenuBoost.h"

#include "core/GameAudioController.h"
#include "core/PlayerData.h"
#include "menus/MessageBox.h"
#include "menus/home/MenuMain2.h"
#include "metagame/CurrencyBars.h"
#include "metagame/Overlays.h"
#include "metagame/shop/HoverboardPopup.h"
#include "platform/analytics/Analytics.h"
#include "platform/input/Input.h"
#include "platform/scene/Schema.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

REGISTER_COMPONENT(MenuBoost);

namespace {

constexpr int kBoardPackPrice = 300;  ///< Coins.

}  // namespace

void MenuBoost::Describe(Schema& schema) {
    FIELD(Panel);
    FIELD(Home);
    FIELD(BoostBtn1);
    FIELD(BoostBtn2);
    FIELD(BoostBtn3);
    FIELD(ScoreBoostAmount);
    FIELD(SuperBoostAmount);
    FIELD(HoverboardBoostAmount);
    OPERATION(Show);
    OPERATION(Hide);
}

void MenuBoost::BeforeFirstFrame() {
    Home->onClick.Add(this, &MenuBoost::HomePressed);
    BoostBtn1->onClick.Add(this, &MenuBoost::BoostOnePurchased);
    BoostBtn2->onClick.Add(this, &MenuBoost::BoostTwoPurchased);
    BoostBtn3->onClick.Add(this, &MenuBoost::BoostThreePurchased);
}

void MenuBoost::EveryFrame() {
    // A hidden panel must not take the back key, which another screen may be waiting for.
    if (!Panel->IsActiveInScene()) return;
    // The hoverboard popup sells boards too.
    if (m_ShownBoards.Changes(Inventory::Balance(Goods::Hoverboards))) Refresh();
    if (Input::TakeBackKey()) OnBackButtonPressed();
}

void MenuBoost::Show() {
    Panel->SetActive(true);
    Refresh();
}

void MenuBoost::Hide() {
    Panel->SetActive(false);
}

void MenuBoost::Refresh() {
    ScoreBoostAmount->text = std::to_string(Inventory::Balance(Goods::ScoreBoosts));
    SuperBoostAmount->text = std::to_string(Inventory::Balance(Goods::SuperBoosts));
    HoverboardBoostAmount->text = std::to_string(Inventory::Balance(Goods::Hoverboards));
    CurrencyBars().UpdateTopBar();
}

void MenuBoost::HomePressed() {
    GameAudioController::PlayMenuBack();
}

void MenuBoost::OnBackButtonPressed() {
    // The panel test comes first, so a hidden panel closes no overlay. When CloseAny closes one,
    // the press is used up and this panel stays.
    if (!Panel->IsActiveInScene() || Overlays::CloseAny()) return;
    GameAudioController::PlayMenuBack();
    NMenuManager::Manager->m_MenuMain2->Show();
    Hide();
}

void MenuBoost::BoostOnePurchased() {
    Buy(Goods::ScoreBoosts, 1, kBoostPrice, "boost_score");
}

void MenuBoost::BoostTwoPurchased() {
    Buy(Goods::SuperBoosts, 1, kBoostPrice, "boost_headstart");
}

void MenuBoost::BoostThreePurchased() {
    Buy(Goods::Hoverboards, HoverboardPopup::kBoardsInPack, kBoardPackPrice, "boost_hoverboard");
}

void MenuBoost::Buy(Goods goods, int amount, int price, std::string_view itemName) {
    GameAudioController::PlayMenuForward();
    // Unlike the shop, this panel leaves the player at least one coin.
    if (!Inventory::Covers(Goods::Coins, price, Cover::Exceeding)) {
        return MessageBox::Show("NOT ENOUGH COINS", "You don't have enough coins to make this purchase");
    }
    Analytics::Spend("Coins", itemName, price);
    // Payment and goods both go in before the save, so that it holds the whole sale. A board pack
    // at 300 needs 301 coins: with exactly 300 the check above has already turned the player away.
    Inventory::Pay(Goods::Coins, price);
    Inventory::Add(goods, amount);
    PlayerData::SaveAll();
    Refresh();
}
