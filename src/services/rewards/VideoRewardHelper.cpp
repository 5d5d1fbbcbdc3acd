/*
 * Carries a rewarded video from request to payment. WatchVideo notes the request and calls Play,
 * which shows the loading screen and hands the advert two callbacks. VideoWatched takes the screen
 * down, restarts the interstitial clock, pays through Award and creates the next advert;
 * VideoFailed takes the screen down and tells the player. Award routes the reward by its type to
 * the balance, a menu or a chest.
 */
#include "services/rewards/VideoRewardHelper.h"

#include "core/GameData.h"
#include "menus/MessageBox.h"
#include "menus/NMenuManager.h"
#include "menus/home/MenuMain2.h"
#include "menus/hud/MenuResurrection.h"
#include "menus/results/MenuDeath.h"
#include "metagame/characters/MenuCharacterSelect.h"
#include "metagame/chests/ChestManager.h"
#include "metagame/chests/MenuChests.h"
#include "metagame/shop/HoverboardPopup.h"
#include "metagame/wheel/MenuWheelSpin.h"
#include "platform/analytics/Analytics.h"
#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/config/RemoteConfig.h"
#include "platform/input/Input.h"
#include "platform/net/Network.h"
#include "platform/scene/Schema.h"
#include "platform/ui/Button.h"
#include "services/PluginInterface.h"
#include "services/rewards/MVAdRewards.h"
#include "services/rewards/MVCharacterRewards.h"
#include "services/rewards/PayReward.h"

namespace {

constexpr int kDeathCoins = 500;
const std::string kRewardTitle = "Reward";

void TellFailure(const std::string& why) {
    MessageBox::Show(std::string(InterstitialsTextValues::VideoAdvert), why);
}

void AwardItems(Goods goods, int amount, std::string_view name) {
    PayReward(goods, amount);
    MessageBox::Show(kRewardTitle, fmt::format("You've earned {} {}!", amount, name));
}

void AwardCoins(int amount) {
    AwardItems(Goods::Coins, amount, "Coins");
    Analytics::Earn("coins", amount);
}

void AwardRunCoinsAgain() {
    // Taking the amount and zeroing the field together means that a run's coins are doubled once:
    // 120 pays 120 more, and a second call would pay 0.
    const int amount = std::exchange(GameData::CoinsCollectedOnRun, 0);
    PayReward(Goods::Coins, amount);
    Analytics::Earn("coins", amount);
    if (!MessageBox::IsShowingDialog()) MessageBox::Show(kRewardTitle, fmt::format("You earned {} Coins(s)!", amount));
    NMenuManager::Manager->m_MenuDeath->DoubleCoinButton->Object().SetActive(false);
}

}  // namespace

REGISTER_COMPONENT(VideoRewardHelper);

void VideoRewardHelper::Describe(Schema& schema) {
    FIELD(videoWatchedObject);
    FIELD(videoLoadingScreen);
    OPERATION(WatchVideo);
    OPERATION(RetryLastVideoAgain);
    OPERATION(CloseVideoWatchedBox);
    OPERATION(VideoIncomplete);
}

void VideoRewardHelper::WatchVideo(RewardType reward) {
    // Set before Play, which may return early, so that RetryLastVideoAgain has the right request
    // to repeat.
    lastRequestedVideo = reward;
    Play(reward);
}

void VideoRewardHelper::VideoWatched() {
    m_VideoPending = false;
    DisableVideoLoadingScreen();
    // Restarting the count here means that a rewarded video also postpones the next interstitial,
    // by AdCooldown game seconds.
    TimeBeforeInterstitialShows = 0;
    IntersitialShowThreshold = static_cast<float>(RemoteConfig::GetInt("AdCooldown"));
    if (lastVideoRewardType == RewardType::none) return;

    Award(lastVideoRewardType);
    MorvanixAdManager& adverts = *PluginInterface::AdsInstance();
    adverts.Rewarded().Create(adverts.RewardedKey);
}

void VideoRewardHelper::VideoFailed() {
    m_VideoPending = false;
    DisableVideoLoadingScreen();
    TellFailure("No Video Available");
}

void VideoRewardHelper::SetVideoLoadingScreen() {
    MVBanner& banner = PluginInterface::AdsInstance()->Banner();
    // Or-ed in, because a second call would find the banner already hidden and forget that it has
    // to come back.
    hasBanner |= banner.isShowing;
    banner.Hide();
    isLoadingVideo = true;
    videoLoadingText = "Video Loading...";
    if (videoLoadingScreen) videoLoadingScreen->SetActive(true);
}

void VideoRewardHelper::DisableVideoLoadingScreen() {
    isLoadingVideo = false;
    if (videoLoadingScreen) videoLoadingScreen->SetActive(false);
    // Clearing the flag as it is read brings the banner back once per hiding.
    if (std::exchange(hasBanner, false)) PluginInterface::AdsInstance()->Banner().Show(AdvertPosition::Bottom);
}

void VideoRewardHelper::CloseVideoWatchedBox() {
    if (videoWatchedObject) videoWatchedObject->SetActive(false);
}

void VideoRewardHelper::EveryFrame() {
    TimeBeforeInterstitialShows += Clock::DeltaTime();
    // Leaving the screen now would strand the reward that is on its way.
    if (m_VideoPending) Input::TakeBackKey();

    if (!NMenuManager::Manager) return;
    MenuResurrection& prompt = *NMenuManager::Manager->m_MenuResurrection;
    // TakeBackKey comes last, so the key is left for others unless this prompt's advert is up.
    if (prompt.LoadingAd->IsActive() && Input::TakeBackKey()) prompt.FinishInterstitial();
}

void VideoRewardHelper::WhenFocused(bool focused) {
    // Only the flag changes: m_VideoPending still waits for one of the two callbacks.
    if (!focused) isLoadingVideo = false;
}

void VideoRewardHelper::Play(RewardType reward) {
    // Returns before m_VideoPending is set, since no callback would come to clear it.
    if (!Network::Reachable()) return TellFailure("No Internet Connection");
    m_VideoPending = true;
    SetVideoLoadingScreen();
    // The callbacks look the helper up when they run rather than holding a pointer from the time
    // of the request.
    PluginInterface::AdsInstance()->Rewarded().Show(
        reward, [] { Instance()->VideoWatched(); }, [] { Instance()->VideoFailed(); });
}

void VideoRewardHelper::Award(RewardType reward) {
    const Ref<NMenuManager>& menus = NMenuManager::Manager;
    switch (reward) {
        case RewardType::basicCoins: return AwardCoins(RemoteConfig::GetInt("FreeCoinsVideoAmount"));
        case RewardType::basicGem: return AwardGems();
        case RewardType::basicBounus: return menus->DisplayMenuMysteryCard();
        case RewardType::basicRez: return menus->m_MenuResurrection->VideoWatched();
        case RewardType::doubleCoins: return AwardRunCoinsAgain();
        case RewardType::DeathCoins: AwardCoins(kDeathCoins); return menus->m_MenuDeath->CoinsRewarded();
        case RewardType::BasicChest:
            ChestManager::instance->ChestUI->Show();
            StartRoutine(ChestManager::instance->ChestUI->GiveFreeChest());
            return;
        case RewardType::hoverboardFree:
            return AwardItems(Goods::Hoverboards, HoverboardPopup::kBoardsInPack, "Hoverboards");
        case RewardType::SpinWheel: StartRoutine(menus->m_MenuWheelSpin->Spin()); return;
        case RewardType::ScoreBoost: return AwardItems(Goods::ScoreBoosts, 1, "Score Boost");
        case RewardType::SuperBoost: return AwardItems(Goods::SuperBoosts, 1, "Super Boost");
        case RewardType::Character: return AwardCharacterVideo();
        case RewardType::MainMenuReward: return menus->m_MenuMain2->mvAdRewards->GiveReward();
        default: return Log::Warning("MV_ADVERT: a {} video pays nothing", EnumName(reward));
    }
}

void VideoRewardHelper::AwardGems() {
    const int amount = RemoteConfig::GetInt("FreeGemsVideoAmount");
    PayReward(Goods::Gems, amount);
    Analytics::Earn("gems", amount);
    // The gems are already paid, so an open dialog costs the player just the message and the
    // offer.
    if (MessageBox::IsShowingDialog()) return;
    const std::string offer =
        fmt::format("You earned {} Gem(s)! \n Would you like to watch another advert to earn another Gem", amount);
    MessageBox::Show(kRewardTitle, offer, MsgBoxType::YesNoAd, [](MsgBoxResponse answer) {
        // Plays lastVideoRewardType again, so the same gem award and offer can follow.
        if (answer == MsgBoxResponse::Yes) Instance()->WatchLastVideoAgain();
    });
}

void VideoRewardHelper::AwardCharacterVideo() const {
    auto& ladder = *Morvanix::Rewards::MVCharacterRewards::Instance;
    // The index was set when the video was requested, and is checked here because
    // MVCharacterRewards::WatchVideo passes it on unchecked.
    if (rewardCharacterNo < 0 || rewardCharacterNo >= std::ssize(ladder.characterRewards)) return;
    auto& rung = ladder.characterRewards[rewardCharacterNo];
    ++rung.videosWatched;
    // Stored before the unlock and the menu calls, so the new count is already written when they
    // run.
    ladder.SaveData();
    ladder.CheckUnlocked();

    MenuCharacterSelect& screen = *NMenuManager::Manager->m_MenuCharacterSelect;
    screen.SetEquipText(rung.characterID, true);
    // Equality, not >=, announces the unlock once: with videosToWatch at 3, counts 1 and 2 return
    // here, 3 shows the message and 4 returns again.
    if (rung.videosWatched != rung.videosToWatch) return;
    screen.EquipOnPress(false);
    MessageBox::Show(kRewardTitle, "You've unlocked a new character!");
}
