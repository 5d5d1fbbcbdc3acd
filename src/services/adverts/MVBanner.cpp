/*
 * Takes one banner from request to display and back. Its events set bannerLoaded, which Show
 * tests, and a failed load starts Reload on the manager, so attempts go on for as long as loading
 * fails and banners are allowed.
 */
#include "services/adverts/MVBanner.h"

#include "core/PlayerData.h"
#include "platform/base/Log.h"
#include "services/adverts/MorvanixAdManager.h"

void MVBanner::Create(const std::string& unitId) {
    bannerView = Adverts::Provider().CreateBanner(unitId, AdvertPosition::Bottom);
    bannerView->events.loaded = [this] {
        Log::Info("MV_ADVERT: the banner has loaded");
        bannerLoaded = true;
    };
    bannerView->events.opened = [] { Log::Info("MV_ADVERT: the banner was tapped"); };
    bannerView->events.failedToLoad = [this](const std::string& error) { HandleOnBannerFailedToLoad(error); };
    bannerView->events.closed = [this] {
        Log::Info("MV_ADVERT: the player is back from the banner");
        // Show refuses from here until another loaded event arrives; isShowing is untouched, so
        // Hide still works.
        bannerLoaded = false;
    };
    bannerView->Hide();
    isShowing = bannerLoaded = false;
    MorvanixAdManager::RequestLoad(*bannerView, "BANNER");
}

void MVBanner::Show(AdvertPosition position) {
    if (isShowing || !bannerLoaded || !PlayerData::ShouldShowBannerAds()) return;
    bannerView->SetPosition(position);
    bannerView->Show();
    isShowing = true;
}

void MVBanner::Hide() {
    if (!isShowing) return;
    bannerView->Hide();
    isShowing = false;
}

Routine MVBanner::Reload(bool destroy, float waitSeconds) {
    co_await MorvanixAdManager::WaitForNetwork();
    // A banner that was never created, or was dropped earlier, is not brought back here; that
    // takes Create.
    if (!bannerView) co_return;
    co_await WaitRealSeconds(destroy ? MorvanixAdManager::kRecreateSeconds : waitSeconds);

    if (destroy) {
        bannerView.reset();
        // Both flags described the banner just dropped. Left set, they would let Show and Hide act
        // on a null view.
        isShowing = bannerLoaded = false;
    }
    if (!PlayerData::ShouldShowBannerAds()) co_return;
    // The view is null here only after the destroy branch, which therefore gets a new banner;
    // otherwise the existing one is asked to load again.
    bannerView ? MorvanixAdManager::RequestLoad(*bannerView, "BANNER") : Create(m_Manager.BannerKey);
}

void MVBanner::HandleOnBannerFailedToLoad(const std::string& error) {
    Log::Info("MV_ADVERT: the banner failed to load: {}", error);
    bannerLoaded = false;
    m_Manager.StartRoutine(Reload(false, MorvanixAdManager::kRetrySeconds));
}
