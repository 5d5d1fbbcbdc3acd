/*
 * Checks that the player's record keeps its values across a restart, starts with the right
 * defaults and notices changes made behind its back. Values go in through PlayerData, and
 * Preferences is used directly to look at the raw keys or to tamper with them. A restart in the
 * middle of a test makes the later reads come from what was saved. The scrambling of keys and the
 * clamped level tables are tested without the engine.
 */
#include <set>

#include "core/PlayerData.h"
#include "core/helpers/DWUtility.h"
#include "platform/storage/Preferences.h"
#include "support/EngineTest.h"

namespace {

using PlayerDataTest = EngineTest;

TEST_F(PlayerDataTest, EveryFormOfValueSurvivesARestart) {
    PlayerData::SetCoins(31);
    PlayerData::SetGems(-7);
    // Scores are given as floats: the total comes back as its whole part, 123, while the best
    // score must not shrink to a small or negative number although 1e12 is far beyond int.
    PlayerData::SetTotalScore(123.9f);
    PlayerData::SetBestScore(1e12f);
    PlayerData::SetGrindingTime(2.5f);
    PlayerData::SetShouldShowBannerAds(false);
    PlayerData::SetTimesRanChar(33, 4);
    // Character 33 has a run counter and 34 has none, so the second call must leave no key behind.
    PlayerData::SetTimesRanChar(34, 4);
    Restart();

    EXPECT_EQ(PlayerData::Coins(), 31);
    EXPECT_EQ(PlayerData::Gems(), -7);
    EXPECT_EQ(PlayerData::TotalScore(), 123);
    EXPECT_GT(PlayerData::BestScore(), 2e9f);
    EXPECT_EQ(PlayerData::GrindingTime(), 2.5f);
    EXPECT_FALSE(PlayerData::ShouldShowBannerAds());
    EXPECT_EQ(Preferences::GetInt("Char33Runs"), 4);
    EXPECT_FALSE(Preferences::HasKey("Char34Runs"));
}

TEST_F(PlayerDataTest, AFreshRecordStartsWithTheGamesDefaults) {
    EXPECT_EQ(PlayerData::Coins(), 200);
    EXPECT_EQ(PlayerData::Helmet(), 6);
    EXPECT_EQ(PlayerData::Sensitivity(), 0.5f);
    EXPECT_EQ(PlayerData::Music(), 1);
    EXPECT_EQ(PlayerData::Sound(), 1);
    EXPECT_TRUE(PlayerData::ShowingNewMissionTag());
    EXPECT_TRUE(PlayerData::ShowingNewDailyMissionTag());
    EXPECT_TRUE(PlayerData::ShouldShowBannerAds());
    EXPECT_FALSE(PlayerData::CompletedTutorial());
    EXPECT_EQ(PlayerData::ShownMonthlyPopup(), 1) << "while the game's version is unknown";
    EXPECT_EQ(PlayerData::CharacterSelected(), 0);
    EXPECT_FALSE(Preferences::HasKey("CharacterSelected")) << "a read stores nothing";

    PlayerData::SetTotalScore(-5.5f);
    EXPECT_EQ(PlayerData::TotalScore(), -5) << "the whole part is kept, toward zero";
}

TEST_F(PlayerDataTest, ATamperedValueReadsAsItsDefault) {
    EXPECT_EQ(PlayerData::GetIntSecure("Stars", 5), 5);
    // A stored zero counts as a value; it must not be mistaken for an absent one and replaced by
    // 5.
    PlayerData::SetIntSecure("Stars", 0);
    EXPECT_EQ(PlayerData::GetIntSecure("Stars", 5), 0);

    // A secure value is kept twice: as a number under the scrambled key and as scrambled text
    // under the plain key. Changing just the number breaks the match and gives the default 5; once
    // the text also says 999, the pair agrees and is accepted.
    Preferences::SetInt(DWUtility::ScrambleStringFlip("Stars"), 999);
    EXPECT_EQ(PlayerData::GetIntSecure("Stars", 5), 5);
    Preferences::SetString("Stars", DWUtility::ScrambleStringFlip("999"));
    EXPECT_EQ(PlayerData::GetIntSecure("Stars", 5), 999);

    Preferences::SetInt(DWUtility::ScrambleStringFlip("Seen"), 2);
    EXPECT_FALSE(PlayerData::GetBoolSecure("Seen", true));
}

TEST_F(PlayerDataTest, ASecureValueWrittenAgainAfterAFlushIsSavedAgain) {
    // As in a run that saves a count now and then.
    PlayerData::SetIntSecure("Stars", 7654321);
    // The flush saves the first value, so the second must count as a new change or the restart
    // would lose it.
    ASSERT_TRUE(Preferences::Flush());
    PlayerData::SetIntSecure("Stars", 1234567);
    Restart();
    EXPECT_EQ(PlayerData::GetIntSecure("Stars", 5), 1234567);
}

TEST(Scrambler, NeverChangesAndKeepsKeysApart) {
    // If this fails, no installed game can read its saves.
    EXPECT_EQ(DWUtility::ScrambleStringFlip("GemValue"), "fmWfJpdx");

    std::set<std::string> scrambled;
    std::size_t keys = 0;
    // The range from space to z has 91 characters, which makes 91 * 91 = 8281 keys. The set drops
    // equal results, so a smaller set means that two keys collided.
    for (char first = ' '; first <= 'z'; ++first) {
        for (char second = ' '; second <= 'z'; ++second, ++keys) {
            scrambled.insert(DWUtility::ScrambleStringFlip(std::string{first, second}));
        }
    }
    EXPECT_EQ(scrambled.size(), keys);
}

TEST_F(PlayerDataTest, EachKindOfPowerUpCountsOnceInALifetime) {
    PlayerData::SetPickedUpMagnet(true);
    // Clearing the flag must not clear the memory of the first pick-up, or the magnet would be
    // counted again after the restart.
    PlayerData::SetPickedUpMagnet(false);
    Restart();
    PlayerData::SetPickedUpMagnet(true);
    EXPECT_EQ(PlayerData::NumDiffPowerupsUsed(), 1);
    PlayerData::SetPickedUpJetpack(true);
    EXPECT_EQ(PlayerData::NumDiffPowerupsUsed(), 2);
}

TEST(LevelTables, ALevelOutsideTheTableReadsTheNearestEntry) {
    // An index below zero takes the first entry and one past the end takes the last, so a bad
    // level never reads outside the table.
    EXPECT_EQ(PlayerData::GliderLengths[-3], 3);
    EXPECT_EQ(PlayerData::GliderLengths[8], 20.5f);
    EXPECT_EQ(PlayerData::MagnetPrices[1000], 75000);
}

}  // namespace
