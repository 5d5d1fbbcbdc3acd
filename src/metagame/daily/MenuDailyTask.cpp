/*
 * Runs the daily screen, with its word hunt letters, its current task and a countdown to midnight,
 * and also keeps the calendar popup's copies of the letters and clock current. `Show` redraws the
 * whole screen, while `EveryFrame` handles what changes later, as long as the panel or the popup
 * is visible. Word and streak state live in `DailyTaskManager`, and task state lives in `Mission`.
 * Replacing the word goes through `DiscardLetters`, which marks the tiles stale so that they are
 * rebuilt when next seen.
 */
#include "metagame/daily/MenuDailyTask.h"

#include "core/GameAudioController.h"
#include "core/GameData.h"
#include "core/Inventory.h"
#include "core/PlayerData.h"
#include "metagame/ClockText.h"
#include "metagame/CurrencyBars.h"
#include "metagame/Overlays.h"
#include "metagame/chests/MenuChests.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Schema.h"
#include "platform/text/Strings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Text.h"
#include "progression/DailyTaskManager.h"
#include "progression/Mission.h"
#include "run/csNurlaRun.h"

REGISTER_COMPONENT(MenuDailyTask);

namespace {

constexpr int kResumeStreakGems = 15;

// The strips, in canvas units and days.
constexpr float kDayWidth = 105;
constexpr int kDaysBeforeScrolling = 3;
constexpr int kLastScrolledDay = 27;

// Looks the task up afresh on each call, so a change of `CurrentMissionA` takes effect at once.
Mission& Task() {
    return Mission::OneStarMissions.at(Mission::CurrentMissionA);
}

// Slides the strip left by one day width for each day beyond the third. Day 5 hides two days and
// gives x = -210; days up to 3 give 0, and from day 27 on the strip rests at -2520.
void ScrollToToday(SceneObject& strip) {
    const int today = DailyTaskManager::Manager->TotalDaysPlayed;
    const int daysHidden = std::clamp(today, kDaysBeforeScrolling, kLastScrolledDay) - kDaysBeforeScrolling;
    strip.SetLocalPosition({-kDayWidth * daysHidden, strip.LocalPosition().y, 0});
}

}  // namespace

void MenuDailyTask::Describe(Schema& schema) {
    IMenu::Describe(schema);
    FIELD(BackButton);
    FIELD(StatsMenuButton);
    FIELD(chestsMenu);
    FIELD(WordHuntButton);
    FIELD(CompleteTaskBttn);
    FIELD(WoDBack);
    FIELD(WoDFront);
    FIELD(PopupWoDBack);
    FIELD(PopupWoDFront);
    FIELD(LetterPrefab);
    FIELD(WoDBackColour);
    FIELD(WoDFrontColour);
    FIELD(CompletedText);
    FIELD(PopupCompletedText);
    FIELD(ClaimedText);
    FIELD(MissionTab);
    FIELD(TimeRemainingLabel);
    FIELD(PopupTimeRemainingLabel);
    FIELD(ResumePopup);
    FIELD(ResumeButton);
    FIELD(bottomPanel);
    FIELD(PanelObject);
    FIELD(AchievementsObject);
    FIELD(BackButtonObject);
    FIELD(YOffscreenOffset);
    OPERATION(ReturnToMainMenu);
    OPERATION(MissionsButtonOnClick);
    OPERATION(CompleteTaskOnClick);
    OPERATION(ResetDailyWordOnClick);
    OPERATION(ShowResumePopup);
    OPERATION(ResumeStreak);
    OPERATION(DontResumeStreak);
}

void MenuDailyTask::BeforeFirstFrame() {
    Mission::LoadAll();
    BackButton->onClick.Add(this, &MenuDailyTask::ReturnToMainMenu);
    StatsMenuButton->onClick.Add(this, &MenuDailyTask::OpenStatsOnClick);
    chestsMenu->onClick.Add(this, &MenuDailyTask::ChestsBtnClick);
    // Remembers the resting place before `AnimatedShow` moves the panel, since that method
    // calculates its offset from it.
    initialPanelPosition = PanelObject->LocalPosition();
    m_BottomLift.Attach(bottomPanel);
}

void MenuDailyTask::WhenQuitting() {
    Mission::SaveAll();
}

void MenuDailyTask::Show() {
    IMenu::Show();
    ShowLetters();
    WordHuntButton->interactable = false;
    // A finished task waits for its button, so that the player sees it paid.
    if (!Task().IsComplete()) Mission::UpdateCurrentMissionSet();
    RefreshTask();
    PlayerData::SetShowingNewDailyMissionTag(false);
    ScrollToToday(*DailyTaskManager::Manager->PageDayParent);
    CurrencyBars().UpdateTopBar(TopBarPosition::WordHunt);
}

void MenuDailyTask::Hide() {
    Mission::SaveAll();
    IMenu::Hide();
}

void MenuDailyTask::StartCameraTransition() {
    csNurlaRun::Instance->ApplyCameraTransform(csNurlaRun::Instance->MenuCamTransforms.Missions);
}

void MenuDailyTask::EveryFrame() {
    const bool popupShowing = DailyTaskManager::Manager->CalendarPopup->IsActiveInScene();
    // True only in the frame in which the popup appears: the exchange returns the previous state
    // and stores the new one. It stands above the early return so that a popup closing over a
    // hidden panel is noted too.
    const bool popupOpened = !std::exchange(m_PopupWasShowing, popupShowing) && popupShowing;
    if (!popupShowing && !Panel->IsActiveInScene()) return;
    if (popupOpened) ScrollToToday(*DailyTaskManager::Manager->PopupDayParent);
    // Stale letters wait for this point, so tiles are rebuilt only once something shows them.
    if (popupOpened || m_LettersStale) ShowLetters();
    m_BottomLift.Update();
    RefreshCountdown();
}

void MenuDailyTask::ShowLetters() {
    m_LettersStale = false;
    const bool hunting = DailyTaskManager::SpawningLetters;
    CompletedText->SetActive(!hunting);
    PopupCompletedText->SetActive(!hunting);
    for (SceneObject* row : {WoDBack, WoDFront, PopupWoDBack, PopupWoDFront}) row->SetActive(hunting);
    if (!hunting) return;

    // Empty vectors mean that no tiles exist yet, or that `DiscardLetters` has dropped them for a
    // new word.
    if (lettersFront.empty()) BuildLetters();
    // A letter still to be found keeps its room in the row, so that the others stay over their tiles.
    for (int i = 0; i < std::ssize(lettersFront); ++i) {
        // The index counts the letters found so far, in order: at 2 in a four-letter word, the
        // first two show and the last two stay hidden.
        const bool collected = i < DailyTaskManager::Manager->m_WordLetterIndex;
        for (SceneObject* letter : {lettersFront[i], PopupLettersFront[i]})
            letter->Children().front()->SetActive(collected);
    }
}

// Adds one tile per letter to each of the four rows, in the same order, so one index finds the
// same letter in all four vectors. `ShowLetters` depends on that.
void MenuDailyTask::BuildLetters() {
    for (const char letter : Strings::ToUpper(DailyTaskManager::Manager->m_CurrentWord)) {
        const auto make = [&](SceneObject& row, Color colour) {
            SceneObject& tile = Scene::Instantiate(*LetterPrefab, row);
            tile.GetInChildren<ui::Text>()->text = std::string(1, letter);
            // Multiplying tints the prefab's own colours instead of replacing them, so shading
            // between its parts survives.
            for (ui::Graphic* graphic : tile.GetAllInChildren<ui::Graphic>()) graphic->color = graphic->color * colour;
            return &tile;
        };
        lettersBack.push_back(make(*WoDBack, WoDBackColour));
        lettersFront.push_back(make(*WoDFront, WoDFrontColour));
        PopupLettersBack.push_back(make(*PopupWoDBack, WoDBackColour));
        PopupLettersFront.push_back(make(*PopupWoDFront, WoDFrontColour));
    }
}

void MenuDailyTask::DiscardLetters() {
    for (auto* letters : {&lettersBack, &lettersFront, &PopupLettersBack, &PopupLettersFront}) {
        // The exchange empties the vector before its tiles are destroyed, so no pointer to a
        // destroyed tile stays behind, and the empty vector later triggers `BuildLetters`.
        for (SceneObject* letter : std::exchange(*letters, {})) Scene::Destroy(letter);
    }
    m_LettersStale = true;
}

void MenuDailyTask::RefreshTask() {
    if (Mission::CurrentMissionA == Mission::DefaultMission) return;
    MissionTab.UpdateWithMission(Task(), true);
    // A finished but unclaimed task shows its button in place of the label; otherwise the label is
    // shown.
    const bool collectable = Task().IsComplete() && !Task().IsClaimed;
    CompleteTaskBttn->Object().SetActive(collectable);
    TimeRemainingLabel->Object().SetActive(!collectable);
    // This text lasts for a claimed task. For an unfinished one, `RefreshCountdown` replaces it
    // with the clock.
    TimeRemainingLabel->text = "NEW TASK TOMORROW!";
    // No real seconds value is -1, so the next countdown refresh is certain to rewrite its texts.
    m_PreviousSecond = -1;
}

void MenuDailyTask::RefreshCountdown() {
    ClaimedText->SetActive(Task().IsComplete() && Task().IsClaimed);
    const DateTime now = DateTime::Now();
    // Uses a single reading of the clock, so the span cannot straddle midnight. At 23:58:30 it is
    // 90 seconds, and at midnight exactly it is a full day, not zero.
    const TimeSpan untilMidnight = now.Date().AddDays(1) - now;
    // Skips the text work until the seconds figure changes, which limits it to about once a
    // second. `ClaimedText` is set above this and so follows the task on every frame.
    if (std::exchange(m_PreviousSecond, untilMidnight.Seconds()) == untilMidnight.Seconds()) return;
    if (!Task().IsComplete() && !Task().IsClaimed) TimeRemainingLabel->text = ClockText(untilMidnight);
    PopupTimeRemainingLabel->text = "NEXT  " + ClockText(untilMidnight);
}

// Carries out the mission update that `Show` holds back for a finished task, and saves the result
// before the animation starts, so leaving midway loses nothing.
void MenuDailyTask::CompleteTaskOnClick() {
    GameAudioController::PlayStar();
    Mission::UpdateCurrentMissionSet();
    Mission::SaveRank();
    PlayerData::SaveAll();
    CompleteTaskBttn->Object().SetActive(false);
    TimeRemainingLabel->Object().SetActive(true);
    MissionTab.AnimateComplete(Task());
    CurrencyBars().UpdateTopBar(TopBarPosition::WordHunt);
}

void MenuDailyTask::OnBackButtonPressed() {
    BackButtonOnClick();
    Mission::SaveAll();
}

void MenuDailyTask::BackButtonOnClick() {
    // Stops at the first overlay that closes, so the menu is popped only by a press that finds
    // nothing on top of it.
    if (!Panel->IsActiveInScene() || Overlays::CloseAny() || Overlays::CloseCalendar()) return;
    GameAudioController::PlayMenuBack();
    NMenuManager::Manager->PopMenu();
}

void MenuDailyTask::ReturnToMainMenu() {
    GameAudioController::PlayMenuBack();
    NMenuManager::Manager->DisplayMainMenu();
}

void MenuDailyTask::OpenStatsOnClick() {
    NMenuManager::Manager->PopMenu();
    NMenuManager::Manager->DisplayStats();
}

// The chests screen stays outside the menu stack, so this menu is popped first; `OpenChestsWindow`
// then switches off the main menu's panel itself.
void MenuDailyTask::ChestsBtnClick() {
    NMenuManager::Manager->PopMenu();
    NMenuManager::Manager->m_ChestMenu->OpenChestsWindow();
}

void MenuDailyTask::MissionsButtonOnClick() {
    NMenuManager::Manager->PopMenu();
    NMenuManager::Manager->DisplayMissionsMenu();
}

void MenuDailyTask::ResetDailyWordOnClick() {
    DailyTaskManager::Manager->ResetWord();
    Show();
}

void MenuDailyTask::ShowResumePopup() {
    ResumePopup->SetActive(true);
    ResumeButton->interactable = PlayerData::Gems() > kResumeStreakGems;
}

void MenuDailyTask::ResumeStreak() {
    // Checked here as well as on the popup's button, because the method is also registered as an
    // operation of its own.
    if (!Inventory::Covers(Goods::Gems, kResumeStreakGems)) return;
    Inventory::Pay(Goods::Gems, kResumeStreakGems);
    DailyTaskManager& hunt = *DailyTaskManager::Manager;
    // Lowers the day count by one and uses the result for both fields: 6 days since the start
    // become 5, and `CurrentDay` becomes 5 too.
    hunt.CurrentDay = --hunt.DaysSinceStarting;
    StartWordAfresh();
}

void MenuDailyTask::DontResumeStreak() {
    DailyTaskManager::Manager->DateOfStartingTaskStreak = DateTime::Now();
    DailyTaskManager::Manager->CurrentDay = 0;
    StartWordAfresh();
}

Routine MenuDailyTask::AnimatedShow() {
    PanelObject->SetLocalPosition(initialPanelPosition + Axis::Up * YOffscreenOffset);
    for (SceneObject* object : {BackButtonObject, AchievementsObject}) {
        if (object) object->SetLocalPosition(-Axis::Up * YOffscreenOffset);
    }
    return AnimatedHide([] {});
}

// `finishAction` is taken by value because the routine outlives the call and runs it after the
// wait. It must hold something callable, as an empty `std::function` throws when invoked.
Routine MenuDailyTask::AnimatedHide(std::function<void()> finishAction) {
    AnimatingMenu = true;
    co_await GameData::waitForEndOfFrame;
    AnimatingMenu = false;
    finishAction();
}

// The common end of both answers to the resume popup. The claim is cleared before `RefreshTask`,
// which reads it to choose between the button and the label.
void MenuDailyTask::StartWordAfresh() {
    ResumePopup->SetActive(false);
    PlayerData::hadFreeDailySpin = false;
    Task().IsClaimed = false;
    DailyTaskManager::Manager->ResetWord();
    RefreshTask();
}
