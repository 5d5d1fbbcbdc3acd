/*
 * Offers five gifts, each button starting a video through Accept with its own reward type and slot
 * name. No gift is added to the stock here; the reward type passed along says what the video is
 * for. Show hides the main menu's panel and puts this one up by hand, without IMenu::Show, so
 * Close has to bring the main menu back itself. The gem and coin texts are rebuilt from remote
 * config at each opening.
 */
#include "metagame/shop/MenuFreeGift.h"

#include "core/GameAudioController.h"
#include "menus/MenuHelpers.h"
#include "menus/home/MenuMain2.h"
#include "metagame/CurrencyBars.h"
#include "metagame/Overlays.h"
#include "platform/config/RemoteConfig.h"
#include "platform/input/Input.h"
#include "platform/scene/Schema.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "services/RewardType.h"

REGISTER_COMPONENT(MenuFreeGift);

namespace {

// An amount of 5 with the unit "gem" reads "Watch to get 5 free gems!"; an amount of 1 leaves out
// the s.
std::string OfferText(std::string_view amountKey, std::string_view unit) {
    const int amount = RemoteConfig::GetInt(amountKey);
    return fmt::format("Watch to get {} free {}{}!", amount, unit, amount > 1 ? "s" : "");
}

void Accept(RewardType reward, std::string_view slotName) {
    GameAudioController::PlayMenuForward();
    Menus::WatchVideo(reward, slotName);
}

}  // namespace

void MenuFreeGift::Describe(Schema& schema) {
    IMenu::Describe(schema);
    FIELD(CloseBttn);
    FIELD(OpenMenuBttn);
    FIELD(LargeAd1);
    FIELD(LargeAd2);
    FIELD(SmallAd1);
    FIELD(SmallAd2);
    FIELD(SmallAd3);
    FIELD(GemsToEarn);
    FIELD(CoinsToEarn);
    OPERATION(CompleteButton);
}

void MenuFreeGift::BeforeFirstFrame() {
    OpenMenuBttn->onClick.Add(this, &MenuFreeGift::Show);
    CloseBttn->onClick.Add(this, &MenuFreeGift::Close);
    LargeAd1->onClick.Add(this, &MenuFreeGift::LargeAd1Clicked);
    LargeAd2->onClick.Add(this, &MenuFreeGift::LargeAd2Clicked);
    SmallAd1->onClick.Add(this, &MenuFreeGift::SmallAd1Clicked);
    SmallAd2->onClick.Add(this, &MenuFreeGift::SmallAd2Clicked);
    SmallAd3->onClick.Add(this, &MenuFreeGift::SmallAd3Clicked);
}

void MenuFreeGift::EveryFrame() {
    // Without this a hidden screen would still take the back key from the menu in front.
    if (!Panel->IsActiveInScene()) return;
    IMenu::OnUpdate();
    if (Input::TakeBackKey()) Close();
}

void MenuFreeGift::Show() {
    GameAudioController::PlayMenuForward();
    NMenuManager::Manager->m_MenuMain2->Panel->SetActive(false);
    Panel->SetActive(true);
    CurrencyBars().UpdateTopBar(TopBarPosition::FreeRewards);
    // Switches the five offers on again, whatever state an earlier visit left them in.
    for (ui::Button* offer : {LargeAd1, LargeAd2, SmallAd1, SmallAd2, SmallAd3}) offer->Object().SetActive(true);
    GemsToEarn->text = OfferText("FreeGemsVideoAmount", "gem");
    CoinsToEarn->text = OfferText("FreeCoinsVideoAmount", "coin");
}

void MenuFreeGift::Close() {
    // A call while hidden neither closes an overlay nor brings up the main menu. With an overlay
    // open, the call closes that and leaves this screen up.
    if (!Panel->IsActiveInScene() || Overlays::CloseAny()) return;
    GameAudioController::PlayMenuBack();
    NMenuManager::Manager->m_MenuMain2->Show();
    Panel->SetActive(false);
}

void MenuFreeGift::LargeAd1Clicked() {
    Accept(RewardType::basicGem, "free_gems");
}

void MenuFreeGift::LargeAd2Clicked() {
    Accept(RewardType::basicCoins, "free_coins");
}

void MenuFreeGift::SmallAd1Clicked() {
    Accept(RewardType::ScoreBoost, "free_score_boost");
}

void MenuFreeGift::SmallAd2Clicked() {
    Accept(RewardType::SuperBoost, "free_super_boost");
}

void MenuFreeGift::SmallAd3Clicked() {
    Accept(RewardType::hoverboardFree, "free_board");
}

void MenuFreeGift::CompleteButton() {
    GameAudioController::PlayMenuForward();
}
