#pragma once

#include <string>
#include <string_view>

#include "core/Singleton.h"
#include "services/RewardType.h"

struct InterstitialsTextValues {
    static constexpr std::string_view VideoAdvert = "Video Advert";
    static constexpr std::string_view NoContentAvailable = "No Content Available";
    static constexpr std::string_view AnErrorHasOccurred = "An Error Has Occurred";
};

/// Where every screen asks for a rewarded video: plays it, pays the reward or tells the player why not.
/// It also keeps the time that spaces interstitials.
class VideoRewardHelper : public Singleton<VideoRewardHelper> {
public:
    void Describe(Schema& schema) override;

    void WatchVideo(RewardType reward);
    void WatchLastVideoAgain() { Play(lastVideoRewardType); }
    void RetryLastVideoAgain() { Play(lastRequestedVideo); }

    /// From the request until its reward or its failure.
    bool IsVideoPending() const { return m_VideoPending; }

    /// Pays `lastVideoRewardType`.
    void VideoWatched();
    void VideoFailed();

    /// The banner makes way for the loading screen and comes back after it.
    void SetVideoLoadingScreen();
    void DisableVideoLoadingScreen();
    void CloseVideoWatchedBox();
    void VideoIncomplete() { isLoadingVideo = false; }

    float IntersitialShowThreshold = 30;     ///< Game seconds that must pass before the next interstitial.
    float TimeBeforeInterstitialShows = 30;  ///< Game seconds since the last advert.
    RewardType lastVideoRewardType = RewardType::none;
    RewardType lastRequestedVideo = RewardType::none;  ///< Even if the request failed for want of a network.
    Ref<SceneObject> videoWatchedObject;
    Ref<SceneObject> videoLoadingScreen;
    std::string videoLoadingText;
    bool isLoadingVideo = false;
    int rewardCharacterNo = 0;  ///< The rung of MVCharacterRewards that a `Character` video counts towards.
    bool hasBanner = false;

private:
    void EveryFrame() override;
    void WhenFocused(bool focused) override;

    void Play(RewardType reward);
    void Award(RewardType reward);
    void AwardGems();
    void AwardCharacterVideo() const;

    bool m_VideoPending = false;
};
