// The game runs once in a process and keeps some of what it learns in statics, which a new engine does not touch. A
// test program runs many launches, so before each test this puts those statics back as a new launch finds them.

#include <gtest/gtest.h>

#include "core/EditorTestRun.h"
#include "core/GameData.h"
#include "core/PlayerData.h"
#include "core/library/storage/Prefs.h"
#include "menus/library/MenuMain.h"
#include "menus/library/ScreenOrientationHandler.h"
#include "progression/Mission.h"
#include "services/NotificationsManager.h"
#include "services/consent/DWConsentForm.h"
#include "services/library/web/InternetConnectionHandler.h"
#include "services/library/web/WebRequest.h"
#include "services/rewards/VideoRewardHelper.h"
#include "track/LogOnce.h"

namespace {

void ForgetTheEditorsTestRun() {
    EditorTestRun::IsInTestingMode = false;
    EditorTestRun::TestingSpeed = GameConstants::MinSpeed;
    EditorTestRun::IsIncrementingSpeed = false;
    EditorTestRun::testEnvironment = {};
    EditorTestRun::testSubTheme = enCellSubTheme::InnerCity;
    EditorTestRun::Gridstep = EditorTestRun::GridStepDefault;
}

/// Each singleton stops making itself once its engine has quit.
void ForgetThatTheAppQuit() {
    ScreenOrientationHandler::SetQuitting(false);
    DWPlugins::NotificationsManager::SetQuitting(false);
    InternetConnectionHandler::SetQuitting(false);
    DWUtils::WebRequest::SetQuitting(false);
    VideoRewardHelper::SetQuitting(false);
}

/// The runner starts at the origin, on no cell, at the starting speed, with no power-up running. A new run resets
/// the rest of its counters.
void ForgetTheLastRun() {
    GameData::GameState = GameState::MainMenu;
    GameData::PlayerCurrentCell.reset();
    GameData::PlayerPosition = Vec3(0);
    GameData::PlayerTimer = 0;
    GameData::PlayerRunSpeed = GameData::PlayerSpawnSpeed = GameConstants::MinSpeed;
    GameData::InnerScoreMultiplier = GameData::PickupMultipier = GameData::CoinMultiplier = 1;
    GameData::MagnetTimeRemaining = GameData::CoinMultiplierTimeRemaining = -10000;
    GameData::ScoreMultiplierTimeRemaining = -10000;
    GameData::DoubleJumpTimeRemaining = -1000;
    GameData::BoostingTimeRemaining = -100;
    GameData::CoinsCollectedOnRun = 0;
    GameData::RunCoinsBanked = false;
}

/// The missions' slots and the player's rank, as the program starts with them.
void ForgetTheMissions() {
    Mission::CurrentMissionA = Mission::CurrentMissionB = Mission::CurrentMissionC = Mission::DefaultMission;
    Mission::CurrentRank = Mission::StarsInRank = Mission::CurrentMultiplier = 0;
    Mission::M_IsRankDirty = Mission::CompletedAMission = false;
}

class FreshLaunch : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        ForgetTheEditorsTestRun();
        ForgetThatTheAppQuit();
        ForgetTheLastRun();
        ForgetTheMissions();
        PlayerData::ForgetCachedReads();
        Prefs::m_KeysSaved = 0;
        MenuMain::ShownMenuBefore = MenuMain::loading = false;
        DWConsentForm::isInEEAOrUnknown = DWConsentForm::downloadedEEALocation = false;
        DWConsentForm::downloadingJSON = DWConsentForm::showing = false;
        reportedContentFaults.clear();
    }
};

// The list of listeners owns what it is given.
const bool kListening = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new FreshLaunch);
    return true;
}();

}  // namespace
