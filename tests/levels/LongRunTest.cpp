/*
 * Plays long seeded runs on the launched game, once with the autopilot steering through the themes
 * in turn and once with nobody steering. Drive advances the game frame by frame and notes the
 * segments, sub-themes and pickups of the cells it crosses. These sets keep growing from call to
 * call within a test, so variety is judged over the whole run so far.
 */
#include <gmock/gmock.h>

#include "autopilot/Autopilot.h"
#include "core/GameData.h"
#include "core/PlayerData.h"
#include "menus/NMenuManager.h"
#include "platform/base/Clock.h"
#include "platform/base/EnumNames.h"
#include "platform/math/Random.h"
#include "platform/storage/Preferences.h"
#include "run/csNurlaRun.h"
#include "run/player/GamePlayer.h"
#include "support/LaunchTest.h"
#include "track/level/DWTile.h"
#include "track/pickups/PowerUpObject.h"
#include "track/stCell.h"

namespace {

/// Whole runs on the shipped levels; the parameter is the seed.
class LongRunTest : public LaunchTest, public testing::WithParamInterface<int> {
protected:
    LongRunTest() {
        // Seeded before Launch, so that random choices made during the launch follow from the seed
        // too.
        Random::Seed(GetParam());
        Preferences::SetInt("HasSetAge", 1);
        PlayerData::SetCompletedTutorial(true);
        PlayerData::SetTimesDied(10);
        Launch();
        NMenuManager::Manager->PlayGame();
    }

    static bool IsAlive() { return GamePlayer::GamePlayerPlayerState() != PlayerState::Dead; }

    /// Stops at a crash.
    void Drive(float seconds) {
        // Returns early and without a word when the runner dies, so callers must ask IsAlive
        // afterwards.
        for (const float end = Clock::GameTime() + seconds; Clock::GameTime() < end && IsAlive();) {
            m_Autopilot.Drive();
            Step();
            const stCell& cell = *GameData::PlayerCurrentCell;
            // A cell may have no tile definition; its sub-theme and pickups still count.
            if (cell.TileDefinition) segments.insert(cell.TileDefinition->Segment);
            subThemes.insert(GameData::CurrentSubTheme);
            for (const auto& pickup : cell.PowerUps) pickups.insert(pickup->type);
        }
    }

    std::set<std::string> segments;
    std::set<enCellSubTheme> subThemes;
    std::set<PowerUpType> pickups;

private:
    Autopilot m_Autopilot;
};

TEST_P(LongRunTest, TheAutopilotLastsTenMinutesThroughEveryEnvironmentAndMeetsVariety) {
    for (enCellTheme theme : EnumValues<enCellTheme>()) {
        GamePlayer::m_GamePlayer->TravelTo(theme);
        // At 75 seconds a theme, five minutes are four drives.
        Drive(75);
        ASSERT_TRUE(IsAlive()) << "crashed in " << GameData::PlayerCurrentCell->TileName();
        if (theme != enCellTheme::Subway) continue;
        // Five minutes in.
        EXPECT_GE(segments.size(), 15u);
        EXPECT_GE(subThemes.size(), 2u);
        EXPECT_THAT(pickups, testing::IsSupersetOf({PowerUpType::DailyTaskLetter, PowerUpType::ChestCard}));
        EXPECT_GE(GameData::PowerupsCollected, 3);
    }
}

TEST_P(LongRunTest, APlayerWhoNeverSwipesCrashesSoonButNotAtOnce) {
    // Steps without Drive, so no input is given. The crash must come later than 4 seconds after
    // the start and within about 30.
    const float start = Clock::GameTime();
    while (IsAlive() && Clock::GameTime() < start + 30) Step();
    EXPECT_FALSE(IsAlive());
    EXPECT_GT(Clock::GameTime(), start + 4);
}

// Range leaves out its end, so the seeds are 1 to 20.
INSTANTIATE_TEST_SUITE_P(Seed, LongRunTest, testing::Range(1, 21), testing::PrintToStringParamName());

}  // namespace
