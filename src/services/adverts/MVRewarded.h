#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/adverts/Adverts.h"
#include "platform/scene/Routine.h"
#include "services/RewardType.h"

class MorvanixAdManager;

/// The video that a player chooses to watch. It keeps one loaded; screens ask for it through VideoRewardHelper.
class MVRewarded {
public:
    using Callback = std::function<void()>;

    explicit MVRewarded(MorvanixAdManager& manager) : m_Manager(manager) {}

    /// Replaces the advert by a new one and loads it.
    void Create(const std::string& unitId);
    bool IsReady() const { return rewardedAd && rewardedAd->IsLoaded(); }
    /// Exactly one of the two callbacks follows; `failed` at once when no advert is ready.
    void Show(RewardType reward, Callback completed, Callback failed);
    /// Makes a new advert after that many game seconds, as soon as the network is reachable.
    void Load(float delaySeconds = 0);

    void VideoComplete() const;
    void VideoFailed() const;

    Callback RewardedAdOpening;
    Callback RewardedAdClosing;

private:
    Routine ILoad(float delaySeconds);
    // These two hold the shown advert, so that its events still arrive after a new one has taken its place.
    Routine WaitForFinish(std::shared_ptr<Advert> shownAd);
    Routine IWaitForReward(std::shared_ptr<Advert> shownAd);
    void BindHandlers();
    void HandleAdFailedToShow(const std::string& error);

    MorvanixAdManager& m_Manager;
    std::shared_ptr<Advert> rewardedAd;
    RoutineHandle m_ILoadRewardedAdvert;
    RoutineHandle m_IWaitForReward;
    RoutineHandle m_CloseWatch;
    Callback rewardedAdCompleteCallback;
    Callback rewardedAdFailedCallback;
    bool earnedRewarded = false;
    bool adFinished = false;
};
