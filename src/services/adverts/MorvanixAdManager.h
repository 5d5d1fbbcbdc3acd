#pragma once

#include <string>
#include <string_view>

#include "platform/scene/Component.h"
#include "services/adverts/MVBanner.h"
#include "services/adverts/MVInterstitial.h"
#include "services/adverts/MVRewarded.h"

/// Starts the advertising network and owns the three adverts, whose routines run on it.
/// Reached through PluginInterface::AdsInstance().
class MorvanixAdManager : public Component {
public:
    enum class CreationStatus { NotCreated, InProgress, Created };

    MorvanixAdManager();

    /// Call it once, when the player's age and consent are settled. The adverts follow over the next 2.5 seconds.
    void Create();
    CreationStatus AdsCreated() const { return m_AdsCreated; }
    void SetAdsCreated(CreationStatus status) { m_AdsCreated = status; }

    MVBanner& Banner() { return m_Banner; }
    MVInterstitial& Interstitial() { return m_Interstitial; }
    MVRewarded& Rewarded() { return m_Rewarded; }

    /// The most that suits the player's age.
    static AdvertContentRating SelectedAgeContentRating();

    // For the three adverts.
    /// Loads with a request that carries the consent given at this moment. `kind` names the advert in the log.
    static void RequestLoad(Advert& advert, std::string_view kind);
    static Routine WaitForNetwork();
    /// Real seconds between the wish for a new advert and its creation.
    static constexpr float kRecreateSeconds = 2;
    /// Real seconds before a failed banner or interstitial is loaded again.
    static constexpr float kRetrySeconds = 7;

    // Ids at the advertising network, from the settings.
    std::string AppID;
    std::string BannerKey;
    std::string VideoInterstitialKey;
    std::string RewardedKey;

private:
    void ConfigureForAge();
    Routine StaggeredCreation();

    CreationStatus m_AdsCreated = CreationStatus::NotCreated;
    MVInterstitial m_Interstitial{*this};
    MVBanner m_Banner{*this};
    MVRewarded m_Rewarded{*this};
    bool createAds = false;  ///< The network has reported that it is ready.
};
