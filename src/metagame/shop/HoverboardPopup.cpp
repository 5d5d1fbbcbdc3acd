/*
 * Runs a popup that gives a pack of hoverboards for coins or for a video. The coin button checks
 * the balance, takes the price and adds the pack at once. The video button merely starts the
 * video; its pack is added by GiveHoverboards. Both ways end in AddPack, so stock, save and top
 * bar change together.
 */
#include "metagame/shop/HoverboardPopup.h"

#include <fmt/format.h>

#include "core/GameAudioController.h"
#include "core/Inventory.h"
#include "core/PlayerData.h"
#include "menus/MenuHelpers.h"
#include "menus/MessageBox.h"
#include "metagame/CurrencyBars.h"
#include "platform/scene/Schema.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "services/RewardType.h"

REGISTER_COMPONENT(HoverboardPopup);

namespace {

void AddPack() {
    Inventory::Add(Goods::Hoverboards, HoverboardPopup::kBoardsInPack);
    PlayerData::SaveAll();
    CurrencyBars().UpdateTopBar();
}

}  // namespace

void HoverboardPopup::Describe(Schema& schema) {
    FIELD(Panel);
    FIELD(CloseBttn);
    FIELD(BuyCoinsBttn);
    FIELD(BuyVidBttn);
    FIELD(BoardCost);
    FIELD(CostForBoards);
    OPERATION(Show);
}

void HoverboardPopup::BeforeFirstFrame() {
    CloseBttn->onClick.Add(this, &HoverboardPopup::ClosePopup);
    BuyCoinsBttn->onClick.Add(this, &HoverboardPopup::CoinsForBoard);
    BuyVidBttn->onClick.Add(this, &HoverboardPopup::WatchVideoForBoard);
    // Written once, so a later change of CostForBoards would alter the charge but not the label.
    BoardCost->text = std::to_string(CostForBoards);
}

void HoverboardPopup::Show() {
    Panel->SetActive(true);
}

void HoverboardPopup::ClosePopup() {
    GameAudioController::PlayMenuBack();
    Panel->SetActive(false);
}

void HoverboardPopup::CoinsForBoard() {
    if (!Inventory::Covers(Goods::Coins, CostForBoards)) {
        return MessageBox::Show("NOT ENOUGH COINS", "You don't have enough coins to purchase any boards.");
    }
    GameAudioController::PlayMenuForward();
    // The payment comes before AddPack, whose save then takes in both the lower balance and the
    // new boards.
    Inventory::Pay(Goods::Coins, CostForBoards);
    AddPack();
}

void HoverboardPopup::WatchVideoForBoard() {
    GameAudioController::PlayMenuForward();
    Menus::WatchVideo(RewardType::hoverboardFree, "free_board");
}

void HoverboardPopup::GiveHoverboards() {
    AddPack();
    MessageBox::Show("Reward", fmt::format("You've earned {} Hoverboards!", kBoardsInPack));
}
