/*
 * Checks the missions and achievements that a player works through, together with the ranks, stars
 * and coins that they bring. Mission keeps its slots and rank in static members and loads them
 * from PlayerData, so a test stores values, calls LoadAll, adds progress and then settles. Adding
 * progress can complete a mission, but the reward and the next mission for slot A come with
 * UpdateCurrentMissionSet. Achievements are stepped and stored in a similar way at the end.
 */
#include <set>

#include "core/GameData.h"
#include "core/PlayerData.h"
#include "progression/Achievements.h"
#include "progression/Mission.h"
#include "support/EngineTest.h"

namespace {

// These are indices into OneStarMissions, not goals: the mission at 3 needs 25 jumps at its first
// level.
constexpr int kJumpsInOneRun = 3;
constexpr int kScoreInOneRun = 4;
constexpr int kGrindWithoutLooping = 5;

class MissionTest : public EngineTest {
protected:
    // Stores the slot and the level before LoadAll, which reads them. The level is kept under the
    // mission's name, so it belongs to the mission and not to the slot. The reference is to the
    // entry in the shared table, so callers see later progress through it.
    static Mission& PutInSlotA(int index, int level = 0) {
        PlayerData::SetIntSecure("CurrentMissionA", index);
        PlayerData::SetIntSecure("TimesCompletedM" + Mission::OneStarMissions[index].Name(), level);
        Mission::LoadAll();
        return Mission::OneStarMissions[index];
    }

    static void CompleteAndSettleSlotA() {
        // The amount is far beyond the goals, and progress stops at the goal, so one call
        // completes the mission whatever its type or level.
        Mission::AddProgressToMissions(Mission::OneStarMissions[Mission::CurrentMissionA].Type(), 1e9f);
        Mission::UpdateCurrentMissionSet();
    }

    // Tells whether slot A holds something other than the five listed types, which a draw must not
    // give the player.
    static bool SlotACanBePlayed() {
        using enum MissionType;
        const std::set skipOnly{GoThroughTunnel, CrossBrokenBridge, HitMegaRamp, PurchaseAndUseSuperBoost,
                                PurchaseAndUseDeathRocket};
        return !skipOnly.contains(Mission::OneStarMissions[Mission::CurrentMissionA].Type());
    }
};

TEST_F(MissionTest, ANewPlayerStartsWithAMissionThatCanBePlayedAndNoCredit) {
    // A stored 0 is the placeholder, for which LoadAll draws a mission. One draw would say little
    // about what can be drawn, so it is repeated. Indices 1 and 2 are taken by slots B and C,
    // hence the lower bound of 3.
    for (int player = 0; player < 200; ++player) {
        PlayerData::SetIntSecure("CurrentMissionA", 0);
        Mission::LoadAll();
        ASSERT_GT(Mission::CurrentMissionA, 2);
        ASSERT_TRUE(SlotACanBePlayed());
    }
    EXPECT_EQ(Mission::CurrentMissionB, 1);
    EXPECT_EQ(Mission::CurrentMissionC, 2);
    EXPECT_FALSE(Mission::CompletedAMission);
    EXPECT_EQ(PlayerData::GetIntSecure("AchievMission Possible"), 0);
}

TEST_F(MissionTest, OnlySlotATakesProgressAndOneRunProgressEndsWithTheRun) {
    const Mission& jumps = PutInSlotA(kJumpsInOneRun);
    Mission::AddProgressToMissions(MissionType::ChangeLanes, 5);
    Mission::AddProgressToMissions(MissionType::Jumps, 12.7f);
    EXPECT_EQ(Mission::OneStarMissions[Mission::CurrentMissionB].Progress(), 0);
    // Saving and loading keeps whole numbers, so 12.7 comes back as 12.
    Mission::SaveAll();
    Mission::LoadAll();
    EXPECT_EQ(jumps.Progress(), 12);

    Mission::ResetOneRunMissions();
    // Saves after the reset, so the load that follows shows that the stored progress was cleared
    // as well.
    Mission::SaveAll();
    Mission::LoadAll();
    EXPECT_EQ(jumps.Progress(), 0);

    // 40 jumps are cut to the goal of 25. The reset then leaves them alone, because a completed
    // mission has to last until it is settled.
    Mission::AddProgressToMissions(MissionType::Jumps, 40);
    Mission::ResetOneRunMissions();
    EXPECT_EQ(jumps.Progress(), 25);
    EXPECT_TRUE(jumps.IsComplete());
}

TEST_F(MissionTest, StarsCarryOverIntoTheNextRankWhichRaisesScoreGoals) {
    PlayerData::SetIntSecure("StarsInRank", 2);
    const Mission& threeStars = PutInSlotA(kJumpsInOneRun, 2);
    CompleteAndSettleSlotA();

    // The 2 stored stars and the 3 earned make 5. The first rank takes 3 of them, and 2 are left
    // for the next.
    EXPECT_EQ(PlayerData::GetIntSecure("CurrentRank"), 1);
    EXPECT_EQ(PlayerData::GetIntSecure("StarsInRank"), 2);
    EXPECT_EQ(PlayerData::Coins(), 400) << "the reward comes on top of the stored balance, loaded or not";
    EXPECT_EQ(GameData::CoinsToSpend(), 400);
    EXPECT_EQ(threeStars.Stars(), 4);
    EXPECT_FALSE(threeStars.IsComplete());
    EXPECT_NE(Mission::CurrentMissionA, kJumpsInOneRun);
    // The same mission asks for 5,000 points in the first rank, so the goal has grown with the
    // rank.
    EXPECT_EQ(Mission::GenerateDescriptionFromMission(Mission::OneStarMissions[kScoreInOneRun]),
              "Score 10,000 points in one run.");
}

TEST_F(MissionTest, AScoreGoalThatMovesNeitherBlocksTheMissionNorUndoesIt) {
    const Mission& score = PutInSlotA(kScoreInOneRun);
    // The larger multiplier puts the goal above 6,000. Back at 1 the goal is 5,000, which the
    // progress has already passed, so one more point is enough to complete the mission.
    GameData::InnerScoreMultiplier = 21;
    Mission::AddProgressToMissions(MissionType::GainPoints, 6000);
    ASSERT_FALSE(score.IsComplete());
    GameData::InnerScoreMultiplier = 1;
    Mission::AddProgressToMissions(MissionType::GainPoints, 1);
    EXPECT_TRUE(score.IsComplete());

    // Raises the goal again after completion. If completion were judged afresh, the reset would
    // clear the 5,000.
    ++Mission::CurrentMultiplier;
    Mission::ResetOneRunMissions();
    EXPECT_EQ(score.Progress(), 5000);
}

TEST_F(MissionTest, ACareerClimbsEveryRankAndNeverRunsOutOfMissions) {
    Mission::LoadAll();
    // Each pass completes and settles one mission. The checks inside are ASSERTs, so a bad draw
    // ends the test at once.
    while (Mission::CurrentRank < Mission::RankCount - 1) {
        CompleteAndSettleSlotA();
        ASSERT_GT(Mission::CurrentMissionA, 2) << "neither the placeholder nor another slot's mission";
        ASSERT_TRUE(SlotACanBePlayed());
        if (Mission::CurrentRank < 5) {
            ASSERT_EQ(Mission::OneStarMissions[Mission::CurrentMissionA].Stars(), 1);
        }
    }
    EXPECT_EQ(Mission::CurrentMultiplier, 35);
    // Starts from the new player's 200 coins; the total is 124,000.
    EXPECT_EQ(PlayerData::Coins(), 200 + 29300 + 63 * 1500);
    EXPECT_EQ(Mission::OneStarMissions[kGrindWithoutLooping].TimesCompleted(), 3) << "its last level is never drawn";
    EXPECT_TRUE(Achievements::AchievementsArray.back().isComplete);

    const int coins = PlayerData::Coins();
    // Leaves the last rank about to be filled. There is no rank after it, so filling it pays coins
    // and CurrentRank stays within the table.
    Mission::StarsInRank = 29;
    CompleteAndSettleSlotA();
    EXPECT_EQ(PlayerData::Coins(), coins + 9999);
    EXPECT_EQ(Mission::CurrentRank, Mission::RankCount - 1);
}

TEST_F(MissionTest, StoredValuesBeyondTheTablesAreBroughtBack) {
    PlayerData::SetIntSecure("CurrentRank", 500);
    PlayerData::SetIntSecure("CurrentMissionB", -4);
    // Level 77 is beyond the mission's last, so the last level's goal of 100 applies.
    EXPECT_EQ(PutInSlotA(kJumpsInOneRun, 77).Goal(), 100);
    EXPECT_EQ(Mission::CurrentRank, Mission::RankCount - 1);
    EXPECT_EQ(Mission::CurrentMissionB, 1);
}

TEST_F(MissionTest, AchievementsCompleteOnceAndOneRunOnesStartAgain) {
    ASSERT_EQ(Achievements::AchievementList.size(), Achievements::Count);
    EXPECT_EQ(Achievements::AchievementList.back(), &Achievements::AchievementsArray.back());
    Achievements::AddExactProgressToAchievements(AchievementType::CollectExactCoins, 434);
    Achievements::AddProgressToAchievements(AchievementType::ScorePoints, 200000);
    Achievements::AddProgressToAchievements(AchievementType::Crash, 29.9f);
    // Comes before SaveAll, so what is loaded below is the state after a run's end. The completed
    // score stays at its goal of 100000, and 29.9 crashes are stored as 29.
    Achievements::ResetOneRunAchievements();
    Achievements::SaveAll();

    std::map<std::string, float> progress;
    for (Achievements& achievement : Achievements::AchievementsArray) {
        achievement.Load();
        if (achievement.Progress() > 0) progress[achievement.m_Name] = achievement.Progress();
    }
    // The map holds just the achievements with progress, so an extra one that kept some would fail
    // the comparison too.
    EXPECT_EQ(progress,
              (decltype(progress){{"Best Since Day One", 434}, {"Point Horde", 100000}, {"Crash Test Dummy", 29}}));
    EXPECT_TRUE(PlayerData::GetBoolSecure("CompletedAchievePoint Horde"));
}

}  // namespace
