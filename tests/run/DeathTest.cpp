/*
 * Checks what a crash or the end of a run leaves behind: the analytics events, the distance, the
 * best score and the state of the shield. The crashes come from running through a laid cell with
 * an obstacle in it, or from calling the runner directly. Events are read from the analytics
 * history, which grows during a test, so the tests compare counts or take the latest entry.
 */
#include "menus/hud/MenuPlay.h"
#include "platform/analytics/Analytics.h"
#include "support/RunTest.h"

namespace {

class DeathTest : public RunTest {
protected:
    static int Count(std::string_view event) {
        return static_cast<int>(std::ranges::count(Analytics::History(), event, &Analytics::Event::name));
    }
    // Searches from the newest entry backwards. The event must have been logged before, because
    // the result of the search is dereferenced as it is.
    static const Analytics::Event& Latest(std::string_view event) {
        const auto& history = Analytics::History();
        return *std::ranges::find(history.rbegin(), history.rend(), event, &Analytics::Event::name);
    }
};

TEST_F(DeathTest, ACrashIsReportedWithItsPlaceAndCountsTheWholeMetresRunInItsCell) {
    StartRun();
    const std::shared_ptr<stCell> cell =
        Lay({.Name = "Bus Stop.2", .Obstacles = {{QNObstacleType::AVOID1, {{0, 0, 5}}}}});
    RunThrough(*cell);
    ASSERT_EQ(Runner().currentPlayerState, PlayerState::Dead);
    const Analytics::Event& died = Latest("Died");
    ASSERT_EQ(died.parameters.size(), 1u);
    EXPECT_EQ(died.parameters[0].name, "deathtile");
    // The space and the dot of the cell's name become underscores, and the obstacle's type follows
    // in lower case.
    EXPECT_EQ(died.parameters[0].value.AsText(), "Bus_Stop_2_avoid1");

    // Without a hit object there is nothing to report, and the part of a cell counts in whole metres.
    Wait(1.7f);
    ASSERT_TRUE(Runner().m_IsInResurrectionMenu);
    Runner().OnMenuResurrect();
    NMenuManager::Manager->PopMenu();
    Wait(0.6f);
    const int deaths = Count("Died");
    const int metres = GameData::DistanceThisRun;
    // Puts the runner just short of the cell's end. That is worth 24 whole metres, and the
    // fraction is dropped.
    GameData::PlayerTimer = 0.99f;
    Runner().KillPlayer(false, nullptr, false);
    EXPECT_EQ(GameData::DistanceThisRun, metres + 24);
    EXPECT_EQ(Count("Died"), deaths);
}

TEST_F(DeathTest, OnlyAHigherScoreIsANewBest) {
    PlayerData::SetBestScore(1000);
    StartRun();
    // The first score only equals the best and must not count. The second beats it by half a
    // point, which is lost when the best is stored as a whole number.
    for (const auto& [score, best] : {std::pair(1000.f, false), std::pair(1000.5f, true)}) {
        GameData::ScoreThisRun = score;
        Runner().SendToDeathMenu();
        EXPECT_EQ(GameData::HitHighscore, best) << score;
        NMenuManager::Manager->RestartGame();
        Wait(1.1f);
    }
    EXPECT_EQ(Count("new_highscore"), 1);
    EXPECT_EQ(GameData::BestScore, 1000);
}

TEST_F(DeathTest, AShieldThatTakesAHitIsSpentAndCoolsDownOnce) {
    StartRun();
    GameData::SetHelmetQuantity(1);
    // Waits for running power-ups to end before the shield goes on. The limit of 600 frames keeps
    // the loop from hanging the test.
    for (int frame = 0; frame < 600 && NMenuManager::Manager->m_MenuPlay->PowerupsActive(); ++frame) Step();
    Runner().ActivateHoverboard();
    ASSERT_TRUE(Runner().ShieldIsOn());
    // The same kind of obstacle killed the runner in the first test; here the shield takes the hit
    // and the run goes on.
    RunThrough(*Lay({.Obstacles = {{QNObstacleType::AVOID1, {{0, 0, 5}}}}}));
    ASSERT_EQ(Runner().currentPlayerState, PlayerState::Running);
    EXPECT_FALSE(Runner().ShieldIsOn());
    EXPECT_TRUE(Runner().cooldownActive);

    // The shield's own time ended with the hit, so it cannot run out later and start a second cool-down.
    Wait(11);
    EXPECT_FALSE(Runner().cooldownActive);
    Wait(16);
    EXPECT_FALSE(Runner().cooldownActive);
}

}  // namespace
