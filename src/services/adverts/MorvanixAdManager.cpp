/*
 * Brings up the advertising network and then the three adverts. Create starts StaggeredCreation,
 * which idles until ConfigureForAge, run from the network's initialisation callback, raises
 * createAds. The static helpers give the adverts a shared way to request a load and to wait for a
 * connection.
 */
#include "services/adverts/MorvanixAdManager.h"

#include "platform/base/EnumNames.h"
#include "platform/base/Log.h"
#include "platform/config/Settings.h"
#include "platform/net/Network.h"
#include "platform/text/Strings.h"
#include "services/consent/AgeGate.h"
#include "services/consent/DWConsentForm.h"

MorvanixAdManager::MorvanixAdManager()
    : AppID(Settings::Text("adverts.appId")),
      BannerKey(Settings::Text("adverts.bannerUnit")),
      VideoInterstitialKey(Settings::Text("adverts.interstitialUnit")),
      RewardedKey(Settings::Text("adverts.rewardedUnit")) {}

void MorvanixAdManager::Create() {
    Log::Info("MV_ADVERT: creating the adverts");
    m_AdsCreated = CreationStatus::InProgress;
    // Consent is handed over before the network is initialised.
    Adverts::Provider().SetPartnerConsent(DWConsentForm::personalisedAdsAllowed());
    StartRoutine(StaggeredCreation());
    Adverts::Provider().Initialize([self = Ref(this)] {
        // The callback may arrive after this component has gone, hence the reference and its test.
        if (self) self->ConfigureForAge();
    });
}

AdvertContentRating MorvanixAdManager::SelectedAgeContentRating() {
    const int age = AgeGate::PlayersAge();
    // Tested from the highest age down, so the first match is the strongest rating allowed: 12
    // gives T, 11 gives PG, and 6 gives G.
    if (age >= 18) return AdvertContentRating::MA;
    if (age >= 12) return AdvertContentRating::T;
    if (age >= 7) return AdvertContentRating::PG;
    return AdvertContentRating::G;
}

void MorvanixAdManager::RequestLoad(Advert& advert, std::string_view kind) {
    const bool personalised = DWConsentForm::personalisedAdsAllowed();
    // The flag is inverted: "1" asks for non-personalised adverts.
    const char* npa = personalised ? "0" : "1";
    advert.Load({{{"npa", npa}}});
    Log::Info("MV_ADVERT {} -Consent = {} -NPA = {}", kind, Strings::FromBool(personalised), npa);
}

Routine MorvanixAdManager::WaitForNetwork() {
    // The first test is immediate, so an online device does not wait; an offline one is tested
    // every ten real seconds.
    constexpr WaitRealSeconds kBetweenTests(10);
    while (!Network::Reachable()) co_await kBetweenTests;
}

void MorvanixAdManager::ConfigureForAge() {
    const AdvertConfiguration configuration{SelectedAgeContentRating(), AgeGate::PlayersAge() < AgeGate::kAgeOfConsent};
    Adverts::Provider().Configure(configuration);
    Log::Info("MV_ADVERT -MaxContentAgeRating = {} -TagForChildDirectedTreatment = {}",
              EnumName(configuration.maxContentRating), Strings::FromBool(configuration.childDirected));
    // Set last, so that no advert is created or requested before the age limits are in place.
    createAds = true;
}

Routine MorvanixAdManager::StaggeredCreation() {
    // Spread out, so that no frame pays for all three.
    while (!createAds) co_await EndOfFrame{};
    m_Banner.Create(BannerKey);
    co_await WaitRealSeconds(1);
    m_Interstitial.Create(VideoInterstitialKey);
    co_await WaitRealSeconds(1);
    m_Rewarded.Create(RewardedKey);
    co_await WaitRealSeconds(0.5f);
    // Created means that all three requests have been made, not that any advert has loaded;
    // IsReady or bannerLoaded tells that.
    m_AdsCreated = CreationStatus::Created;
    Log::Info("MV_ADVERT: the adverts are created");
}
