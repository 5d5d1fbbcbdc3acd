#pragma once

#include <functional>
#include <vector>

#include "menus/IMenu.h"
#include "metagame/BannerLift.h"
#include "metagame/missions/MissionTabObject.h"

/// The word of the day, the reward calendar and the day's task, which is the mission of slot A. It also keeps the word
/// and the countdown of the calendar popup up to date.
class MenuDailyTask : public IMenu {
public:
    void Describe(Schema& schema) override;
    void Show() override;
    void Hide() override;
    void OnBackButtonPressed() override;
    void StartCameraTransition() override;

    /// Builds the word's rows if need be: the back row spells it and the front row covers the letters collected.
    void ShowLetters();
    /// For a word that has been completed or replaced.
    void DiscardLetters();

    void BackButtonOnClick();
    void ReturnToMainMenu();
    void OpenStatsOnClick();
    void ChestsBtnClick();
    void MissionsButtonOnClick();
    /// Settles the finished task.
    void CompleteTaskOnClick();
    void ResetDailyWordOnClick();
    void ShowResumePopup();
    void ResumeStreak();
    void DontResumeStreak();
    /// Puts the sliding parts at their starting places, for a clip or a tween to bring in.
    Routine AnimatedShow();
    Routine AnimatedHide(std::function<void()> finishAction);

    Ref<ui::Button> BackButton, StatsMenuButton, chestsMenu, WordHuntButton, CompleteTaskBttn;
    Ref<SceneObject> WoDBack, WoDFront, PopupWoDBack, PopupWoDFront, LetterPrefab;
    Color WoDBackColour, WoDFrontColour;
    Ref<SceneObject> CompletedText, PopupCompletedText, ClaimedText;
    MissionTabObject MissionTab;
    Ref<ui::Text> TimeRemainingLabel, PopupTimeRemainingLabel;
    Ref<SceneObject> ResumePopup;
    Ref<ui::Button> ResumeButton;
    Ref<SceneObject> bottomPanel, PanelObject, AchievementsObject, BackButtonObject;
    float YOffscreenOffset = 10;
    bool AnimatingMenu = false;

private:
    void BeforeFirstFrame() override;
    void EveryFrame() override;
    void WhenQuitting() override;

    void BuildLetters();
    void RefreshTask();
    void RefreshCountdown();
    void StartWordAfresh();

    std::vector<Ref<SceneObject>> lettersBack, lettersFront, PopupLettersBack, PopupLettersFront;
    int m_PreviousSecond = -1;
    bool m_PopupWasShowing = false;
    bool m_LettersStale = true;
    Vec3 initialPanelPosition;
    BannerLift m_BottomLift;
};
