/*
 * Checks the arithmetic and bookkeeping of a run's shared state: coins, multipliers, resets and
 * the achievements fed by them. The tests write to the static members of GameData, PlayerData and
 * Mission, call one operation, and read the results back from the same places.
 */
#include "core/GameData.h"
#include "core/PlayerData.h"
#include "progression/Achievements.h"
#include "progression/Mission.h"
#include "support/EngineTest.h"

namespace {

using GameDataTest = EngineTest;

const Achievements& Achievement(std::string_view name) {
    // The name must match an entry's m_Name exactly, because the iterator is dereferenced
    // directly.
    return *std::ranges::find(Achievements::AchievementsArray, name, &Achievements::m_Name);
}

TEST_F(GameDataTest, CoinsAreMultipliedBeforeTheyAreCounted) {
    Mission::CurrentMissionA = 10;
    const Mission& withMagnet = Mission::OneStarMissions[10];
    ASSERT_EQ(withMagnet.Type(), MissionType::PickupWithMagnet);
    PlayerData::SetCoinDoubler(1);
    // The reset comes before the multiplier and theme are set, so it cannot overwrite them.
    GameData::ResetData();
    GameData::CoinMultiplier = 2;
    GameData::CurrentTheme = enCellTheme::Arctic;

    GameData::AddCoinsToRun(1);
    // Switched on between the two pickups, so that only the second counts for the magnet mission.
    GameData::MagnetTimeRemaining = 1;
    GameData::AddCoinsToRun(2);

    // The doubler and the multiplier of 2 together make four: 1 coin counts as 4 and 2 coins as 8,
    // which gives 12 for the run and the theme, and 8 for the mission.
    EXPECT_EQ(GameData::CoinsCollectedOnRun, 12);
    EXPECT_EQ(PlayerData::ArcticCoinsCollected(), 12);
    EXPECT_EQ(PlayerData::CityCoinsCollected(), 0);
    EXPECT_EQ(withMagnet.Progress(), 8);
}

TEST_F(GameDataTest, ANewRunResetsItsCountersAndLeavesThePowerUpsToTheirOwners) {
    GameData::GameState = GameState::Playing;
    // Every value starts away from its reset value, so one that the reset forgot would show.
    GameData::InCutscene = GameData::HitHighscore = GameData::UnlockedSanta = GameData::SpawnBoostTiles = true;
    GameData::ScoreThisRun = 50;
    GameData::CoinsCollectedOnRun = GameData::DistanceThisRun = GameData::PowerupsCollected = 7;
    GameData::PlayerRunSpeed = GameData::PlayerSpawnSpeed = 0.6f;
    GameData::CoinHUDString = "7";
    GameData::MagnetTimeRemaining = 3;
    GameData::PickupMultipier = 2;
    GameData::BoughtResurrectionsThisRun = 1;
    PlayerData::SetBestScore(1234.9f);

    GameData::ResetData();
    EXPECT_FALSE(GameData::InCutscene || GameData::HitHighscore || GameData::UnlockedSanta ||
                 GameData::SpawnBoostTiles);
    EXPECT_EQ(GameData::ScoreThisRun, 0);
    EXPECT_EQ(GameData::CoinsCollectedOnRun + GameData::DistanceThisRun + GameData::PowerupsCollected, 0);
    // Comparing floats exactly works here because 0.375 is three eighths, which binary holds
    // without rounding.
    EXPECT_EQ(GameData::PlayerRunSpeed, 0.375f);
    EXPECT_EQ(GameData::PlayerSpawnSpeed, 0.375f);
    EXPECT_EQ(GameData::CoinHUDString, "0");
    EXPECT_EQ(GameData::ResurrectionCooldownLeft, 4);
    // The fraction is cut off, not rounded: 1234.9 becomes 1234.
    EXPECT_EQ(GameData::BestScore, 1234);

    // From here on the values must be those set above, since the reset does not own them.
    EXPECT_EQ(GameData::GameState, GameState::Playing);
    EXPECT_EQ(GameData::MagnetTimeRemaining, 3);
    EXPECT_EQ(GameData::PickupMultipier, 2);
    EXPECT_EQ(GameData::BoughtResurrectionsThisRun, 1);
}

TEST_F(GameDataTest, TheScoreMultiplierCombinesRankBoostAndPowerUp) {
    Mission::CurrentMultiplier = 3;
    GameData::PickupMultipier = 2;
    GameData::IsScoreBoosting = true;
    EXPECT_EQ(GameData::ScoreMultiplier(), 28);
    EXPECT_EQ(GameData::ScoreMultipluerNoDouble(), 4);
}

TEST_F(GameDataTest, TheCoinBalanceFeedsItsAchievements) {
    GameData::SetCoinsToSpend(9000);
    // Falling from 9000 to 8500 counts as 500 spent. Having had exactly 9000 earns nothing towards
    // the other achievement, which needs 9001.
    GameData::SetCoinsToSpend(8500);
    EXPECT_EQ(Achievement("Make It Rain").Progress(), 500);
    EXPECT_EQ(Achievement("It's Over 9000").Progress(), 0);
    GameData::SetCoinsToSpend(9001);
    EXPECT_TRUE(Achievement("It's Over 9000").isComplete);
}

TEST_F(GameDataTest, UsingEveryKindOfConsumableIsAnAchievement) {
    PlayerData::SetSuperBoost(2);
    PlayerData::SetDeathRocket(1);
    // The stored quantities have to be loaded first, so that the setters below have 2 boosts and 1
    // rocket to count down from.
    GameData::LoadSavedData();
    EXPECT_FALSE(PlayerData::HelmetUsed());

    GameData::SetHelmetQuantity(5);
    GameData::SetSuperBoostQuantity(1);
    GameData::SetSuperBoostQuantity(0);
    EXPECT_FALSE(Achievement("Feed Me More").isComplete);
    // Checked just before and just after, so it is the last rocket that completes the achievement.
    GameData::SetDeathRocketQuantity(0);
    EXPECT_TRUE(Achievement("Feed Me More").isComplete);
    EXPECT_EQ(PlayerData::NumDiffConsumablesUsed(), 4);
}

}  // namespace
