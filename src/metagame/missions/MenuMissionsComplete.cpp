/*
 * Shows the mission tabs after a run and, on the back button, slides away to the death menu or,
 * after a high score, to the high score menu.
 */
#include "metagame/missions/MenuMissionsComplete.h"

#include "core/GameAudioController.h"
#include "core/GameData.h"
#include "menus/NMenuManager.h"
#include "metagame/Overlays.h"
#include "platform/scene/Schema.h"
#include "progression/Mission.h"

REGISTER_COMPONENT(MenuMissionsComplete);

void MenuMissionsComplete::Describe(Schema& schema) {
    MissionScreen::Describe(schema);
    FIELD(ContinueObject);
    OPERATION(OnBackButtonPressed);
    OPERATION(SetBarExternal);
}

void MenuMissionsComplete::Show() {
    IMenu::Show();
    // Settling and saving happen at once, so leaving early loses nothing.
    UpdateAllMissionTabs();
    StartRoutine(AnimatedShow());
}

void MenuMissionsComplete::SetBarExternal() {
    SetMultiplierText(Mission::CurrentRank);
}

void MenuMissionsComplete::OnBackButtonPressed() {
    // Both slides raise MissionsAnimating, so a second press cannot start another hide.
    if (MissionsAnimating || Overlays::CloseDialog()) return;
    GameAudioController::PlayMenuBack();
    StartRoutine(AnimatedHide([] {
        if (!GameData::HitHighscore) return NMenuManager::Manager->OnDeathMenuShow(false);
        NMenuManager::Manager->DisplayMenuHighScore(GameData::GotMysteryBoxThisRun || GameData::UnlockedSanta);
    }));
}
