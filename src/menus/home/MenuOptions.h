#pragma once

#include "menus/IMenu.h"

namespace ui {
class Toggle;
}

/// The settings page, shown over any screen and outside the menu stack.
class MenuOptions : public IMenu {
public:
    void Describe(Schema& schema) override;

    void Show() override;
    void StartCameraTransition() override;

    void CloseButtonClicked();
    void Music_OnToggle();
    void Sound_OnToggle();
    void FPS_OnToggle();
    void Notifications_OnToggle(bool isOn);
    void PrivacyOnClick();
    void TosOnClick();
    void ContactOnClick();
    void ConsentClick();
    void FacebookLoginOnClick();

    /// Blanks become "%20", which mail programs read, never "+".
    static std::string MyEscapeURL(const std::string& text);

    Ref<ui::Button> CloseButton, MusicToggle, SoundToggle, FPSToggle, PrivacyPolicyUI, TosUI, ConsentUI;
    /// The support mail's button, and the row that holds the privacy and terms buttons; both may be absent.
    Ref<ui::Button> ContactUI;
    Ref<SceneObject> Documents;
    /// Its state in the scene is the one that each launch starts with.
    Ref<ui::Toggle> NotificationsToggle;
    Ref<ui::Text> VersionNumberText, MusicDescription, SoundDescription, FPSDescription;
    Ref<ui::Image> music, sound, fps;
    /// `fpsMuted` is the picture for a frame-rate display that is on.
    TexturePtr musicMuted, musicNonMuted, soundMuted, soundNonMuted, fpsMuted, fpsNonMuted;
    /// The frame-rate display.
    Ref<SceneObject> FPS;
    /// The page has only just opened.
    bool m_Animating = false;

private:
    void BeforeFirstFrame() override;

    void ShowSwitches();
    void ShowLinks();
    Routine AnimatedShow();
};
