#pragma once

#include <memory>
#include <string>

#include "platform/adverts/Adverts.h"
#include "platform/scene/Routine.h"

class MorvanixAdManager;

/// The strip of advertising that menus show along the top or the bottom of the screen.
class MVBanner {
public:
    explicit MVBanner(MorvanixAdManager& manager) : m_Manager(manager) {}

    /// Makes and loads the banner, hidden.
    void Create(const std::string& unitId);
    /// Does nothing while it shows already, has not loaded, or banners are switched off for this device.
    void Show(AdvertPosition position);
    void Hide();
    /// Once online, loads again after `waitSeconds`, or with `destroy` makes a new banner. Start it on the manager.
    Routine Reload(bool destroy, float waitSeconds);

    /// In pixels; 0 while there is no banner.
    float GetBannerHeight() const { return bannerView ? bannerView->Height() : 0; }
    float GetBannerWidth() const { return bannerView ? bannerView->Width() : 0; }

    bool isShowing = false;
    bool bannerLoaded = false;

private:
    void HandleOnBannerFailedToLoad(const std::string& error);

    MorvanixAdManager& m_Manager;
    std::unique_ptr<BannerAdvert> bannerView;
};
