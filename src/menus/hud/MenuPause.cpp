/*
 * Runs the pause screen over a run. Show freezes the game state and the sounds and fills in the
 * chest pictures; from there the run goes on through BackButtonOnClick, which asks for a
 * countdown, or ends in MainMenuButtonOnClick. Resuming restores neither state nor sound here:
 * MenuPlay::WaitForPauseResume does that once its count is over.
 */
#include "menus/hud/MenuPause.h"

#include "core/AudioManager.h"
#include "core/GameAudioController.h"
#include "core/GameData.h"
#include "core/PlayerData.h"
#include "menus/MenuHelpers.h"
#include "menus/NMenuManager.h"
#include "menus/hud/MenuPlay.h"
#include "metagame/chests/Chest.h"
#include "metagame/chests/ChestManager.h"
#include "metagame/houses/UpgradeGO.h"
#include "metagame/missions/MissionTabObject.h"
#include "platform/analytics/Analytics.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Schema.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "progression/Mission.h"
#include "run/csNurlaRun.h"
#include "run/player/GamePlayer.h"

using namespace Menus;

REGISTER_COMPONENT(MenuPause);

MenuPause::MenuPause() = default;
MenuPause::~MenuPause() = default;

void MenuPause::Describe(Schema& schema) {
    IMenu::Describe(schema);
    FIELD(ResumeButton);
    FIELD(HomeButton);
    FIELD(ShopButton);
    FIELD(FirstChest);
    FIELD(SecondChest);
    FIELD(ThirdChest);
    FIELD(FourthChest);
    FIELD(MissionTabs);
    OPERATION(SettingsButtonOnClick);
    OPERATION(ShopButtonOnClick);
    OPERATION(UpdateAllMissionTabs);
    OPERATION(UpdateMissionTabA);
}

void MenuPause::BeforeFirstFrame() {
    ResumeButton->onClick.Add(this, &MenuPause::BackButtonOnClick);
    HomeButton->onClick.Add(this, &MenuPause::MainMenuButtonOnClick);
    m_PlayerObject = Scene::FindComponent<GamePlayer>();
}

void MenuPause::Show() {
    Manager().m_MenuPlay->PauseShowLetters();
    IMenu::Show();
    Analytics::ScreenView("Pause", "MenuPause");
    GameData::GameState = GameState::Pause;
    AudioManager::Manager->PauseAll();
    csNurlaRun::Instance->PauseObstacleAudio(true);
    SetShown(ShopButton, PlayerData::TimesDied() > ChestTutorialDeath());

    const auto& held = ChestManager::instance->curChests;
    const std::array<ui::Image*, 4> pictures{FirstChest, SecondChest, ThirdChest, FourthChest};
    // With two chests held, the first two pictures get their sprites and the other two are hidden.
    // The size test has to guard the sprite line as well, since held[i] does not exist past the
    // end. Chests after the fourth have no picture.
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        SetShown(pictures[i], i < held.size());
        if (i < held.size()) pictures[i]->sprite = held[i]->thisChest;
    }
}

void MenuPause::OnBackButtonPressed() {
    if (!Manager().CloseOverlay()) BackButtonOnClick();
}

void MenuPause::BackButtonOnClick() {
    // Without this, a press that comes while the panel is off screen would pop another menu and
    // ask for a second countdown.
    if (!IsOnScreen(Panel)) return;
    GameAudioController::PlayMenuBack();
    Manager().PopMenu();
    Manager().SetPlayResumeCountdown();
}

void MenuPause::MainMenuButtonOnClick() {
    NMenuManager& manager = Manager();
    m_PlayerObject->KillPlayer(true, nullptr, false);
    // Paused channels would stay taken, and the boost would pass to the next run.
    AudioManager::Manager->StopAll();
    // Together these undo MenuPlay::ScoreBoostButtonOnClick. That handler returns at once while
    // the flag is true, so a leftover flag would also make it refuse the boost in the next run.
    GameData::IsScoreBoosting = false;
    GameData::InnerScoreMultiplier = 1;

    SetShown(csNurlaRun::Instance->upgradeObjectClone, true);
    manager.EndGame();
    manager.PopMenu(false);
    manager.PopMenu();
    // Set last, so that the runner ends idle whatever state the calls above leave.
    m_PlayerObject->currentPlayerState = PlayerState::Idle;
}

void MenuPause::SettingsButtonOnClick() {
    if (m_Animating) return;
    Manager().DisplaySettingsMenu();
    GameAudioController::PlayMenuForward();
}

void MenuPause::ShopButtonOnClick() {
    if (m_Animating) return;
    Manager().CloseResurrectionWhiteBack();
    Manager().DisplayShopMenu(NMenuManager::neither, "Pause");
    GameAudioController::PlayMenuForward();
}

void MenuPause::UpdateMissionTabA() {
    // Calling front() on an empty vector is undefined, so a screen without tabs stops here.
    if (MissionTabs.empty()) return;
    MissionTabs.front().UpdateWithMission(Mission::OneStarMissions.at(Mission::CurrentMissionA), true);
}
