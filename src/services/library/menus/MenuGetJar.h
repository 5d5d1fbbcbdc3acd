#pragma once

#include "menus/IMenu.h"

class ButtonEventHandler;

/// An offers screen that shows the player's coins and gems. Its offers are whatever its scene file holds.
class MenuGetJar : public IMenu {
public:
    static constexpr float TWEEN_COLOR_TIME = 0.4f;  ///< Seconds.

    void Describe(Schema& schema) override;
    void Show() override;
    void Hide() override;
    void OnBackButtonPressed() override { BackButtonOnClick(); }

    void BackButtonOnClick();
    void UpdateCoins();

    Ref<ButtonEventHandler> BackButton;
    Ref<ui::Text> CurrentCoinsLabel;
    Ref<ui::Text> CurrentGemsLabel;
    Ref<ui::Image> BackgroundSprite;
    /// These two slide in from their edges.
    Ref<SceneObject> TopAnchorOffsetObject;
    Ref<SceneObject> BottomAnchorOffsetObject;

private:
    void BeforeFirstFrame() override;
    void PutAway();
    void Slide(bool in);
    Routine AnimatedHide();

    RoutineHandle m_Hiding;
};
