/*
 * Shows a full-screen advert and returns the player to the game afterwards. The events only log or
 * set m_IsOpen and failed; CloseInter, a routine on the manager, polls m_IsOpen each frame and
 * does the follow-up work once it drops.
 */
#include "services/adverts/MVInterstitial.h"

#include "menus/NMenuManager.h"
#include "menus/hud/MenuResurrection.h"
#include "platform/base/Log.h"
#include "services/adverts/MorvanixAdManager.h"

void MVInterstitial::Create(const std::string& unitId) {
    interstitial = Adverts::Provider().CreateInterstitial(unitId);
    interstitial->events.loaded = [] { Log::Info("MV_ADVERT: the interstitial has loaded"); };
    interstitial->events.opened = [] { Log::Info("MV_ADVERT: the interstitial has opened"); };
    interstitial->events.failedToLoad = [this](const std::string& error) { HandleOnInterFailed(error); };
    interstitial->events.failedToShow = interstitial->events.failedToLoad;
    interstitial->events.closed = [this] { HandleOnInterClosed(); };
    MorvanixAdManager::RequestLoad(*interstitial, "INTERSTITIAL");
}

void MVInterstitial::Show() {
    if (!IsReady()) return;
    interstitial->Show();
    m_IsOpen = true;
    m_Manager.StartRoutine(CloseInter());
}

Routine MVInterstitial::Load(bool destroy, float waitSeconds) {
    co_await MorvanixAdManager::WaitForNetwork();
    // Without an earlier Create there is nothing to renew, even when destroy is set.
    if (!interstitial) co_return;
    co_await WaitRealSeconds(destroy ? MorvanixAdManager::kRecreateSeconds : waitSeconds);
    destroy ? Create(m_Manager.VideoInterstitialKey) : MorvanixAdManager::RequestLoad(*interstitial, "INTERSTITIAL");
}

Routine MVInterstitial::CloseInter() {
    while (m_IsOpen) co_await NextFrame{};
    // After a normal close the used advert is replaced by a new one, 2 seconds later. After a
    // failure the same object is asked to load again, 7 seconds later.
    m_Manager.StartRoutine(Load(!failed, MorvanixAdManager::kRetrySeconds));
    // The callback follows a real close only, while FinishInterstitial below runs after a failure
    // too, so that the run is not left waiting for an advert.
    if (!failed && OnInterstitialClosed) OnInterstitialClosed();
    if (NMenuManager::Manager) NMenuManager::Manager->m_MenuResurrection->FinishInterstitial();
}

void MVInterstitial::HandleOnInterFailed(const std::string& error) {
    Log::Info("MV_ADVERT: the interstitial failed: {}", error);
    m_IsOpen = false;
    failed = true;
}

void MVInterstitial::HandleOnInterClosed() {
    Log::Info("MV_ADVERT: the interstitial has closed");
    m_IsOpen = false;
    failed = false;
}
