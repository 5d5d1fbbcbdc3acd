#pragma once

#include <memory>

#include "platform/adverts/Adverts.h"

class Texture;

/// What the local adverts look like: the pictures in resources/Adverts, shown in turn.
class PosterScreen {
public:
    /// In pixels.
    static float BannerHeight();
    void DrawBanner(AdvertPosition position);

    void NextPoster();
    /// Fills the screen. `progress` runs from 0 to 1; `paysReward` puts a gift at the end of its bar.
    void DrawPoster(float progress, bool paysReward);
    /// Whether the player used the close button or the back key in this frame.
    bool AsksToClose();

private:
    int m_PosterNumber = 0;
    bool m_ClosePressed = false;
    std::shared_ptr<Texture> m_Poster;
    std::shared_ptr<Texture> m_Banner;
    std::shared_ptr<Texture> m_Mark;
    std::shared_ptr<Texture> m_Close;
    std::shared_ptr<Texture> m_Gift;
};
