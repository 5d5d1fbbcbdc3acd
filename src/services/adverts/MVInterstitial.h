#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/adverts/Adverts.h"
#include "platform/scene/Routine.h"

class MorvanixAdManager;

/// The full-screen advert that stands between a declined resurrection and the results.
class MVInterstitial {
public:
    explicit MVInterstitial(MorvanixAdManager& manager) : m_Manager(manager) {}

    void Create(const std::string& unitId);
    bool IsReady() const { return interstitial && interstitial->IsLoaded(); }
    /// Shows a loaded advert and, however it ends, finishes the run afterwards. Does nothing when none is ready.
    void Show();
    /// Once online, loads again after `waitSeconds`, or with `destroy` makes a new advert. Start it on the manager.
    Routine Load(bool destroy, float waitSeconds);

    bool IsOpen() const { return m_IsOpen; }
    void SetIsOpen(bool open) { m_IsOpen = open; }

    std::function<void()> OnInterstitialClosed;

private:
    Routine CloseInter();
    void HandleOnInterFailed(const std::string& error);
    void HandleOnInterClosed();

    MorvanixAdManager& m_Manager;
    std::unique_ptr<Advert> interstitial;
    bool m_IsOpen = false;
    bool failed = false;
};
