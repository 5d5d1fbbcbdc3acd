#pragma once

#include <functional>

#include "menus/IMenu.h"

class Animation;

/// A first screen on which a new player picks the girl or the boy and runs at once. Nothing opens it: push it.
class MenuMain : public IMenu {
public:
    /// The loading pause has been shown since the game started.
    static inline bool ShownMenuBefore = false;
    static inline bool loading = false;

    void Describe(Schema& schema) override;

    void Show() override;
    void Hide() override;
    void OnBackButtonPressed() override;
    void StartCameraTransition() override;

    void TapToPlayOnClick(bool isGirl);
    void SettingsButtonOnClick();
    void OnLogoClick();
    void CreateCharacterModels();
    /// Switches the girl on, who comes a moment after the boy.
    void Activate();
    void MoveBottomButtons(Vec3 target);

    /// The three groups that move in.
    Ref<SceneObject> TapToPlayObject, TitleObject, SettingsObject;
    Ref<SceneObject> Preloader, LoadingText;
    Ref<Animation> wobbleTween;
    Ref<SceneObject> m_GirlObject, m_BoyObject;
    float modelScale = 1;

    bool createdCharacter = false;
    bool selectedChar = false;
    bool m_Animating = false;
    bool movingButtons = false;

private:
    void BeforeFirstFrame() override;

    void DestroyModels();
    void ShowLoading(bool shown);
    void AnimatedShow();
    Routine FakeLoading();
    Routine AnimatedHide(std::function<void()> finishAction);
    Routine PlayTap();
    Routine ActivateSoon();
    Routine BlockMoves();
};
