#pragma once

#include <vector>

#include "menus/IMenu.h"
#include "metagame/BannerLift.h"

class Animator;
class UpgradeUI;

/// The screen on which the current house is built step by step, in front of its model. Every step adds one to the
/// score multiplier. It also leads a new player through the first step.
class UpgradeMenu : public IMenu {
public:
    /// The first step of the first house stands; until then nothing else can be built.
    static bool FirstStepBuilt();

    void Describe(Schema& schema) override;
    void Show() override;
    void Hide() override;
    void OnUpdate() override;
    void OnBackButtonPressed() override { BackButtonOnClick(); }

    void BackButtonOnClick();
    void CheckTutorial();
    void UpdateCoinGem();
    /// Both leave for the shop.
    void CoinsOnClick();
    void GemsOnClick() { CoinsOnClick(); }

    /// Moves the tutorial on after any press of a row's button.
    void NotePurchaseAttempt();
    /// Announces, two seconds later, the rise of the multiplier that a step has granted.
    void ShowMultiplierRise();
    /// Takes the list out of the way while the house's animation plays.
    void HideUIForBuild();

    Ref<UpgradeUI> upgradeUI;
    Ref<ui::Button> Back;
    Ref<ui::Text> HouseName, Highscore, Multiplier;
    Ref<Animator> HighscoreBox;
    Ref<SceneObject> UnlockedPopup;  ///< The screen stays while this shows.
    Ref<SceneObject> _Mask;          ///< The tutorial overlay on the first row.
    Ref<SceneObject> HomeMask;       ///< The tutorial overlay on the way back.
    Ref<SceneObject> bottomPanel;
    Ref<SceneObject> Celebration;  ///< Switched on anew by every step.

    int FirstBuild = 0;  ///< A step had been paid for when the screen was shown.
    bool changingMultiplier = false;
    bool wasShowingGlow = false;

private:
    void BeforeFirstFrame() override;

    Routine IncreaseMultiplierAfterTime();
    Routine HideUITimer();
    void ShowUIAgain();
    void CheckGuidedTutorial();
    void CheckShortTutorial();

    RoutineHandle m_Rise, m_HideUI;
    std::vector<Ref<Component>> m_HiddenGraphics;
    BannerLift m_BottomLift;
};
