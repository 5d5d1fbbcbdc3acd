/*
 * Keeps a rewarded video loaded, shows it on request and reports the outcome through the caller's
 * callbacks. The network's events mostly set flags: WaitForFinish polls adFinished, then starts
 * both the next load and IWaitForReward, which polls earnedRewarded and settles between completed
 * and failed. The routines run on the manager, and their handles let a newer request stop an older
 * one.
 */
#include "services/adverts/MVRewarded.h"

#include "core/GameData.h"
#include "platform/base/Log.h"
#include "platform/net/Network.h"
#include "services/adverts/MorvanixAdManager.h"
#include "services/rewards/VideoRewardHelper.h"

namespace {

// Separate from MorvanixAdManager::kRetrySeconds, which is 7 and serves the banner and the
// interstitial.
constexpr float kRetrySeconds = 1;
/// A network may report the reward after the close.
constexpr int kFramesForLateReward = 10;

/// The callback is a copy, because it may ask for another video.
void Call(MVRewarded::Callback callback) {
    if (callback) callback();
}

}  // namespace

void MVRewarded::Create(const std::string& unitId) {
    rewardedAd = Adverts::Provider().CreateRewarded(unitId);
    BindHandlers();
    MorvanixAdManager::RequestLoad(*rewardedAd, "REWARDED");
}

void MVRewarded::Show(RewardType reward, Callback completed, Callback failed) {
    rewardedAdCompleteCallback = std::move(completed);
    rewardedAdFailedCallback = std::move(failed);
    earnedRewarded = adFinished = false;
    // A wait left from the previous video would otherwise go on to call the callbacks that were
    // just replaced.
    m_IWaitForReward.Stop();
    VideoRewardHelper::Instance()->lastVideoRewardType = reward;
    if (!IsReady()) return VideoFailed();

    rewardedAd->Show();
    m_CloseWatch.Stop();
    m_CloseWatch = m_Manager.StartRoutine(WaitForFinish(rewardedAd));
}

void MVRewarded::Load(float delaySeconds) {
    // Stopping the earlier routine keeps at most one load pending, however many events ask for
    // one.
    m_ILoadRewardedAdvert.Stop();
    m_ILoadRewardedAdvert = m_Manager.StartRoutine(ILoad(delaySeconds));
}

void MVRewarded::VideoComplete() const {
    Call(rewardedAdCompleteCallback);
}

void MVRewarded::VideoFailed() const {
    Call(rewardedAdFailedCallback);
}

Routine MVRewarded::ILoad(float delaySeconds) {
    if (delaySeconds > 0) co_await WaitSeconds(delaySeconds);
    while (!Network::Reachable()) co_await GameData::waitFor1Second;
    Create(m_Manager.RewardedKey);
}

Routine MVRewarded::WaitForFinish(std::shared_ptr<Advert> shownAd) {
    while (!adFinished) co_await GameData::waitForEndOfFrame;
    // IWaitForReward suspends before its first test, so RewardedAdClosing runs ahead of either
    // outcome callback. The next load does not wait for the reward to be settled.
    m_IWaitForReward = m_Manager.StartRoutine(IWaitForReward(shownAd));
    Load();
    Call(RewardedAdClosing);
}

Routine MVRewarded::IWaitForReward([[maybe_unused]] std::shared_ptr<Advert> shownAd) {
    for (int frame = 0; frame < kFramesForLateReward; ++frame) {
        co_await GameData::waitForEndOfFrame;
        // Clearing the flag while reading it lets one reward pay once. A reward reported three
        // frames after the close is still found; after ten frames without one, the video counts as
        // failed.
        if (std::exchange(earnedRewarded, false)) co_return VideoComplete();
    }
    VideoFailed();
}

void MVRewarded::BindHandlers() {
    AdvertEvents& events = rewardedAd->events;
    events.loaded = [] { Log::Info("MV_ADVERT: the video has loaded"); };
    events.failedToLoad = [this](const std::string& error) {
        Log::Info("MV_ADVERT: the video failed to load: {}", error);
        Load(kRetrySeconds);
    };
    events.opened = [this] {
        Log::Info("MV_ADVERT: the video has opened");
        Call(RewardedAdOpening);
    };
    events.failedToShow = [this](const std::string& error) { HandleAdFailedToShow(error); };
    events.rewardEarned = [this](const std::string& type, int amount) {
        Log::Info("MV_ADVERT: the video earned {} {}", amount, type);
        earnedRewarded = true;
    };
    events.closed = [this] {
        Log::Info("MV_ADVERT: the video has closed");
        adFinished = true;
    };
}

void MVRewarded::HandleAdFailedToShow(const std::string& error) {
    Log::Info("MV_ADVERT: the video failed to show: {}", error);
    // An advert that never opened will not set adFinished, so the watch would keep polling. The
    // failure is reported directly instead.
    m_CloseWatch.Stop();
    Load();
    VideoFailed();
}
