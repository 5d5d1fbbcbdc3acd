/*
 * Runs the prompt that offers to save a crashed run, from showing it to either a revive or the end
 * of the run. Show sets the price, picks the extra reward and starts CountdownMenu, which polls
 * the clock each frame until time runs out or a decision stops it. Keys go through PaidRevive and
 * videos through VideoWatched and FreeRevive; both meet in Revive. Refusal goes through
 * BackButtonOnClick to EndRun, with FinishInterstitial in between if an advert was put up. All
 * these paths share m_Showing: whichever clears it first has decided, and the others check it
 * before they act.
 */
#include "menus/hud/MenuResurrection.h"

#include "core/GameAudioController.h"
#include "core/GameData.h"
#include "core/Inventory.h"
#include "core/PlayerData.h"
#include "menus/MenuHelpers.h"
#include "menus/MessageBox.h"
#include "menus/NMenuManager.h"
#include "platform/analytics/Analytics.h"
#include "platform/base/Clock.h"
#include "platform/config/RemoteConfig.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Schema.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "run/csNurlaRun.h"
#include "run/player/GamePlayer.h"
#include "services/PluginInterface.h"
#include "services/consent/DWConsentForm.h"
#include "services/rewards/VideoRewardHelper.h"

using namespace Menus;

REGISTER_COMPONENT(MenuResurrection);

namespace {

/// Keys. The price doubles with each paid revive of a run.
constexpr int kFirstPrice = 5;
// Keeps the shifted price within an int: 5 << 20 is 5,242,880, while 5 << 29 would no longer fit.
constexpr int kMostDoublings = 20;
constexpr int kRewardCycleLength = 9;

/// What a revive video pays on top at one place in the cycle.
struct ExtraReward {
    int place;
    const char* text;
    // A pointer to member, because the table is fixed at compile time while the picture belongs to
    // a menu instance; OfferExtraReward resolves it with `this`.
    TexturePtr MenuResurrection::*picture;
    Goods goods;
    int amount;
};

constexpr ExtraReward kExtraRewards[] = {
    {1, "FREE \n Hoverboard", &MenuResurrection::hoverboardSprite, Goods::Hoverboards, 3},
    {2, "FREE \n Super Boost", &MenuResurrection::headstartSprite, Goods::SuperBoosts, 1},
    {5, "FREE \n Score Boost", &MenuResurrection::scoreboostSprite, Goods::ScoreBoosts, 1},
    {6, "1000 \n Coins", &MenuResurrection::coinSprite, Goods::Coins, 1000},
};

// Gives null for places without an extra, such as 0, 3 or 8, so callers must test the result.
const ExtraReward* ExtraRewardAt(int place) {
    const auto* reward = std::ranges::find(kExtraRewards, place, &ExtraReward::place);
    return reward == std::end(kExtraRewards) ? nullptr : reward;
}

// Used in two ways: Show compares for the exact death, StartInterstitialIfDue treats it as a
// minimum.
int FirstAdDeath() {
    return RemoteConfig::GetInt("FirstAdDeath");
}

}  // namespace

void MenuResurrection::Describe(Schema& schema) {
    IMenu::Describe(schema);
    FIELD(SaveMePanel);
    FIELD(LoadingAd);
    FIELD(ButtonSaveMe);
    FIELD(ButtonVideo);
    FIELD(TapToSkip);
    FIELD(GemsCostTextFront);
    FIELD(GemsCostTextBack);
    FIELD(CurrentGems);
    FIELD(TimerFill);
    FIELD(deathReward);
    FIELD(extraReward);
    FIELD(extraRewardText);
    FIELD(extraRewardSprite);
    FIELD(hoverboardSprite);
    FIELD(headstartSprite);
    FIELD(scoreboostSprite);
    FIELD(coinSprite);
    OPERATION(ButtonTutorialOnClick);
}

void MenuResurrection::BeforeFirstFrame() {
    ButtonSaveMe->onClick.Add(this, &MenuResurrection::ButtonSaveMeOnClick);
    ButtonVideo->onClick.Add(this, &MenuResurrection::ButtonVideoOnClick);
    TapToSkip->onClick.Add(this, &MenuResurrection::TapToSkipOnClick);
    // Show and the revive paths use this reference without a test, so it has to be set before the
    // first showing.
    m_GamePlayer = Scene::FindComponent<GamePlayer>();
}

void MenuResurrection::Show() {
    IMenu::Show();
    OfferExtraReward();
    SaveMePanel->SetActive(true);
    LoadingAd->SetActive(false);
    m_GamePlayer->dead = false;
    GameAudioController::PlayGameOverTimer();

    // With no paid revives the price is 5 keys, after one it is 10, after three 40. Free revives
    // do not raise the count here.
    resurrectionCost = kFirstPrice << std::min(GameData::BoughtResurrectionsThisRun, kMostDoublings);
    GemsCostTextFront->text = Numbers::Grouped(resurrectionCost);
    if (GemsCostTextBack) GemsCostTextBack->text = GemsCostTextFront->text;
    m_Showing = true;

    VideoRewardHelper& videos = *VideoRewardHelper::Instance();
    // On exactly this death the elapsed time is lifted to the threshold, so the time check in
    // StartInterstitialIfDue passes however short play has been.
    if (FirstAdDeath() == PlayerData::TimesDied()) videos.TimeBeforeInterstitialShows = videos.IntersitialShowThreshold;
    // Two countdowns at once would both add to timeInCountdown and halve the time allowed.
    m_Countdown.Stop();
    m_Countdown = StartRoutine(CountdownMenu());
}

void MenuResurrection::Hide() {
    IMenu::Hide();
    // A revive routine that is still waiting sees this when it wakes and leaves without charging.
    m_Showing = false;
    m_Countdown.Stop();
    GameAudioController::StopGameOverTimer();
}

void MenuResurrection::OnUpdate() {
    IMenu::OnUpdate();
    if (m_ShownKeys.Changes(GameData::CurrencyThree)) CurrentGems->text = std::to_string(GameData::CurrencyThree);
}

void MenuResurrection::OfferExtraReward() {
    // Keeps the place shown now and stores the next one, so VideoWatched pays what was on screen.
    // From 8 the cycle returns to 0.
    m_OfferedReward = std::exchange(deathReward, (deathReward + 1) % kRewardCycleLength);
    const ExtraReward* reward = ExtraRewardAt(m_OfferedReward);
    extraReward->SetActive(reward != nullptr);
    if (!reward) return;
    extraRewardText->text = reward->text;
    extraRewardSprite->sprite = this->*reward->picture;
}

Routine MenuResurrection::CountdownMenu() {
    TimerFill->fillAmount = 1;
    // Makes BackButtonOnClick refuse to end the run during the opening pause.
    m_Animating = true;
    co_await GameData::waitForPoint3Seconds;
    m_Animating = false;

    // Set after the pause, so a tap to skip made during the opening is overwritten and has no
    // effect.
    timeInCountdown = 0;
    while (timeInCountdown < TIME_ALLOWED) {
        // A dialog, the consent form, a pending video or a revive in progress freezes the clock,
        // or the run could end while the player is busy with one of them.
        const bool isOnHold = MessageBox::IsShowingDialog() || DWConsentForm::showing ||
                              VideoRewardHelper::Instance()->IsVideoPending() || m_Revival.IsRunning();
        if (!isOnHold) timeInCountdown += Clock::DeltaTime();
        // The extra hundredth keeps the bar full at the start and leaves a sliver at the end: 0.51
        // after 1.5 seconds, 0.01 at 3.
        TimerFill->fillAmount = Clamp01(1.01f - timeInCountdown / TIME_ALLOWED);
        co_await GameData::waitForEndOfFrame;
    }
    BackButtonOnClick();
}

void MenuResurrection::OnBackButtonPressed() {
    if (!MessageBox::IsShowingDialog()) TapToSkipOnClick();
}

void MenuResurrection::TapToSkipOnClick() {
    // A hair short of the end, so that the countdown itself ends the prompt, unless it is on hold.
    if (!IsOnScreen(LoadingAd)) timeInCountdown = 2.99999f;
}

void MenuResurrection::ButtonSaveMeOnClick() {
    if (!Inventory::Covers(Goods::Keys, resurrectionCost, Cover::Reaching)) return MessageBox::ShowNotEnoughKeys();
    // A second tap while the first is still being handled is ignored, so one revive is charged
    // once.
    if (!m_Revival.IsRunning()) m_Revival = StartRoutine(PaidRevive());
}

Routine MenuResurrection::PaidRevive() {
    co_await GameData::waitForPoint1Seconds;
    while (MessageBox::IsShowingDialog()) co_await NextFrame();
    // The prompt may have closed during the waits above. Nothing has been paid yet, so leaving
    // here costs the player nothing.
    if (!m_Showing) co_return;
    Inventory::Pay(Goods::Keys, resurrectionCost);
    Analytics::LogEvent("revive", "reason", fmt::format("keys_{}", resurrectionCost));
    // Counted after paying and logging; resurrectionCost stays as it was until the next Show.
    ++GameData::BoughtResurrectionsThisRun;
    Analytics::Spend("Keys", "revive_keys", resurrectionCost);
    Revive();
}

void MenuResurrection::ButtonVideoOnClick() {
    if (m_Revival.IsRunning()) return;
    WatchVideo(RewardType::basicRez, "revive");
    Analytics::LogEvent("revive", "reason", "video");
}

void MenuResurrection::VideoWatched() {
    // Videos watched for other rewards must not revive the player.
    if (VideoRewardHelper::Instance()->lastVideoRewardType != RewardType::basicRez) return;
    // First, so that the HUD comes back with the new stock.
    if (const ExtraReward* reward = ExtraRewardAt(m_OfferedReward)) Inventory::Add(reward->goods, reward->amount);
    ButtonTutorialOnClick();
}

void MenuResurrection::ButtonTutorialOnClick() {
    // This can only cut off a paid revive that has not charged yet, since PaidRevive does not wait
    // between Pay and Revive.
    m_Revival.Stop();
    m_Revival = StartRoutine(FreeRevive());
}

Routine MenuResurrection::FreeRevive() {
    while (MessageBox::IsShowingDialog()) co_await NextFrame();
    if (!m_Showing) co_return;
    // Free revives are allowed with none in stock, so the count stops at 0 instead of going
    // negative.
    if (GameData::RevivesToUse > 0) --GameData::RevivesToUse;
    PlayerData::SetRevived(true);
    Revive();
}

void MenuResurrection::Revive() {
    // Cleared before anything else, so that a late countdown or back press can no longer end the
    // run being saved.
    m_Showing = false;
    m_GamePlayer->OnMenuResurrect();
    Manager().PopMenu();
    // An older timer would lift the block too early: after revives at 0 and 3 seconds it would end
    // at 5 instead of 8.
    m_CameraBlock.Stop();
    m_CameraBlock = StartRoutine(CameraBlockTimer());
}

Routine MenuResurrection::CameraBlockTimer() {
    csNurlaRun::Instance->reviveCameraBlock = true;
    co_await GameData::waitFor5Seconds;
    csNurlaRun::Instance->reviveCameraBlock = false;
}

void MenuResurrection::BackButtonOnClick() {
    if (!m_Showing || m_Animating) return;
    m_Showing = false;
    m_Countdown.Stop();
    // A revive still waiting for a dialog must not go through once the run has been given up.
    m_Revival.Stop();
    MessageBox::DisableBox();
    GameAudioController::StopGameOverTimer();
    GameAudioController::PlayMenuBack();
    // When an advert starts, EndRun is left to FinishInterstitial.
    if (!StartInterstitialIfDue()) EndRun();
}

// True means that an advert was put up and the run must wait for it. False lets the caller end the
// run at once.
bool MenuResurrection::StartInterstitialIfDue() {
    VideoRewardHelper& videos = *VideoRewardHelper::Instance();
    if (videos.TimeBeforeInterstitialShows < videos.IntersitialShowThreshold) return false;
    if (PlayerData::TimesDied() < FirstAdDeath()) return false;

    MorvanixAdManager& adverts = *PluginInterface::AdsInstance();
    if (!adverts.Interstitial().IsReady()) {
        // Loads one for a later death; this run ends without waiting for it.
        adverts.StartRoutine(adverts.Interstitial().Load(false, 1));
        return false;
    }
    // Raised before Show, because FinishInterstitial ignores calls while this panel is down and an
    // early failure would be lost.
    LoadingAd->SetActive(true);
    SaveMePanel->SetActive(false);
    adverts.Interstitial().Show();
    videos.TimeBeforeInterstitialShows = 0;
    videos.IntersitialShowThreshold = RemoteConfig::GetInt("GameplayTimeBetweenInterstitials_Seconds");
    return true;
}

void MenuResurrection::FinishInterstitial() {
    // The panel is closed by the first call, so repeated notices end the run only once.
    if (CloseIfOpen(LoadingAd)) EndRun();
}

void MenuResurrection::EndRun() {
    Manager().PopMenu();
    m_GamePlayer->SendToDeathMenu();
}
