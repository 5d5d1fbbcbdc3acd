#pragma once

#include "menus/MenuFwd.h"

/// A full-screen menu. The component sits on an object that stays active; only its `Panel` is switched.
class IMenu : public Component {
public:
    enum class BannerPosition { Top, Bottom };

    // Seconds.
    static constexpr float TWEEN_POSITION_TIME = 0.4f;
    static constexpr float TWEEN_SCALE_TIME = 0.35f;

    void Describe(Schema& schema) override;

    /// Shows or hides the advert banner as `showBanner` says, and switches the panel on.
    virtual void Show();
    virtual void Hide();
    /// Every frame while this is the top of the menu stack.
    virtual void OnUpdate();
    virtual void OnBackButtonPressed();
    virtual void StartCameraTransition() {}

    /// The panel's own flag.
    bool IsPanelShowing() const;

    bool showBanner = false;
    BannerPosition bannerPosition = BannerPosition::Top;
    /// False mutes the music when the manager shows this menu.
    bool ShouldPlayMusic = true;
    Ref<SceneObject> Panel;
    /// Optional strips that take the banner's height, to keep a layout clear of it.
    Ref<ui::Rect> BannerTop, BannerBottom;

    // Hints about a screen's look that nothing acts on.
    bool RequiresAudioFilter = false;
    bool RequiresShadowBackground = false;
    bool RequiresPaintSplat = false;
    int IPadCurrentCoinsOffset = 0;
};
