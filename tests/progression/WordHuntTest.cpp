/*
 * Plays the daily word hunt over days by moving the clock, and checks its streak, its reward
 * calendar and its stored state. A day goes as in the game: the letters are awarded until the word
 * is complete, the day's reward is claimed, and the day check then notices that the date has
 * changed. Stored values are set before Launch, because the manager reads them as it starts. The
 * calendar itself comes from DayRewards, which the last test feeds with remote lists.
 */
#include "core/PlayerData.h"
#include "metagame/characters/CharacterData.h"
#include "metagame/daily/RewardDay.h"
#include "platform/config/RemoteConfig.h"
#include "platform/notifications/Notifications.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Button.h"
#include "progression/DailyTaskManager.h"
#include "progression/DayRewards.h"
#include "support/LaunchTest.h"

namespace {

class WordHuntTest : public LaunchTest {
protected:
    static DailyTaskManager& Hunt() { return *DailyTaskManager::Manager; }

    // The assertion comes first because the loop would do nothing, and the caller would go on
    // unaware, if no word were being hunted. Awarding the last letter clears SpawningLetters and
    // so ends the loop.
    void CompleteTheWord() {
        ASSERT_TRUE(DailyTaskManager::SpawningLetters);
        while (DailyTaskManager::SpawningLetters) Hunt().AwardLetter();
        Step();
    }

    /// And the seconds that the day check waits for.
    void PassHours(double hours) {
        DateTime::Advance(TimeSpan::FromHours(hours) + TimeSpan::FromSeconds(11));
        Step();
    }
};

TEST(ReturnBonus, GrowsFromTheFifthDayToTheThirteenth) {
    // The pairs 4 and 5, and 12 and 13, lie on both sides of a change. A negative number of days
    // brings nothing, and 200 days bring no more than 13.
    for (const auto& [days, coins] : {std::pair(-9, 0), {4, 0}, {5, 750}, {12, 2500}, {13, 3000}, {200, 3000}}) {
        EXPECT_EQ(DailyTaskManager::ReturnBonus(days), coins) << days;
    }
}

TEST_F(WordHuntTest, AStreakLastsTenDays) {
    Launch();
    // CurrentDay counts from 0 and TotalDaysPlayed from 1. After ten days the streak is back at 0
    // while the total stands at 11.
    for (int day = 0; day < 10; ++day) {
        EXPECT_EQ(Hunt().CurrentDay, day);
        CompleteTheWord();
        PassHours(24);
    }
    EXPECT_EQ(Hunt().CurrentDay, 0);
    EXPECT_EQ(Hunt().TotalDaysPlayed, 11);
    EXPECT_EQ(PlayerData::DailyWordsCompleted(), 10);
}

TEST_F(WordHuntTest, WhatIsGivenOnceADayReturnsWithTheDayAndNotWithTheWord) {
    Launch();
    Hunt().hasClaimedPromoChestToday = true;
    Hunt().ClaimRewards();
    EXPECT_EQ(PlayerData::Gems(), 0) << "the word comes first";
    CompleteTheWord();
    Hunt().ClaimRewards();
    // The second claim of the same day must add nothing to the 10 gems.
    Hunt().ClaimRewards();
    EXPECT_EQ(PlayerData::Gems(), 10);
    EXPECT_TRUE(Hunt().hasClaimedPromoChestToday);

    PassHours(17.9);
    EXPECT_FALSE(Hunt().hasClaimedPromoChestToday);
    EXPECT_FALSE(Hunt().isFirstSpin) << "a day that is noticed before six brings no spin";
    // 24.2 hours, with the added seconds, bring the next day's check a little over 12 minutes
    // later by the clock than the last one, which takes it past six.
    PassHours(24.2);
    EXPECT_TRUE(Hunt().isFirstSpin);
}

TEST_F(WordHuntTest, TheCalendarOpensOnTheStoredDayAndStartsAgainAfterItsLast) {
    Preferences::SetInt("TotalDaysPlayed", 30);
    Launch();
    ASSERT_EQ(Hunt().DaysOnPopup.size(), 30u);
    // Index 28 is day 29. No claim was stored for it, yet it shows as claimed because the stored
    // day is already past it.
    EXPECT_TRUE(Hunt().DaysOnPopup[28]->Claimed);
    EXPECT_FALSE(Hunt().DaysOnPopup[29]->Claimed);

    DateTime::Advance(TimeSpan::FromHours(24));
    Step();
    EXPECT_EQ(Hunt().TotalDaysPlayed, 30) << "the day check waits for the seconds part of the time since it last ran";
    // Zero hours still move the clock by 11 seconds, which is enough for the check to run and to
    // notice the day that passed above.
    PassHours(0);
    EXPECT_EQ(Hunt().TotalDaysPlayed, 1);
    EXPECT_FALSE(Hunt().DaysOnPopup[28]->Claimed);
}

/// A claim stored by a day of a longer calendar, which the remote list may have held in that cycle, is cleared with the
/// others; what the cycle paid stays.
TEST_F(WordHuntTest, EveryCycleOfTheCalendarPays) {
    Preferences::SetInt("Day 45Claimed", 1);
    Launch();
    // Gaining and losing focus makes the game schedule its notifications afresh. The result is
    // true for exactly one reminder of the word, so a doubled one fails as well.
    const auto remindsOfTheWord = [this] {
        engine->SetFocus(true);
        engine->SetFocus(false);
        return std::ranges::count(Notifications::Scheduled(), "DailyWord", &Notification::channel) == 1;
    };
    for (int day = 1; day <= 30; ++day) {
        ASSERT_EQ(Hunt().TotalDaysPlayed, day);
        CompleteTheWord();
        Hunt().ClaimRewards();
        // Days count from 1 and the list from 0, so day 30 is at index 29.
        ASSERT_TRUE(Hunt().DaysOnMainPage[day - 1]->Claimed) << day;
        EXPECT_FALSE(remindsOfTheWord()) << day;
        PassHours(24);
    }

    EXPECT_EQ(Hunt().TotalDaysPlayed, 1);
    // The claims are cleared with the new cycle. If they stayed, the first day could not pay its
    // 10 gems again below.
    EXPECT_FALSE(Hunt().DaysOnMainPage[0]->Claimed);
    EXPECT_FALSE(Hunt().DaysOnPopup[0]->Claimed);
    EXPECT_TRUE(remindsOfTheWord());
    EXPECT_FALSE(Preferences::HasKey("Day 45Claimed"));
    EXPECT_TRUE(CharacterData::GetDataForName("Zudur the Dino")->IsUnlocked());

    const int gems = PlayerData::Gems();
    CompleteTheWord();
    EXPECT_TRUE(Hunt().ClaimTodaysRewardsMainPage->interactable);
    Hunt().ClaimRewards();
    EXPECT_EQ(PlayerData::Gems(), gems + 10);
    Step();
    EXPECT_TRUE(Hunt().DaysOnPopup[0]->Claimed);
    EXPECT_FALSE(Hunt().ClaimTodaysRewardsMainPage->interactable);
    PassHours(24);
    EXPECT_EQ(Hunt().TotalDaysPlayed, 2);
    EXPECT_FALSE(Hunt().DaysOnMainPage[1]->Claimed) << "the day after is not claimed either";
}

TEST_F(WordHuntTest, DamagedSavesStartANewWord) {
    Preferences::SetString("TimeOfLastCheck", "yesterday");
    Preferences::SetString("StartingDate", "31/02/2026 00:00:00");
    Preferences::SetString("CurrentWord", "cat");
    // Three letters found would complete "cat", so a word that is still being hunted can have at
    // most 2. That is why the reported range ends there.
    Preferences::SetInt("NumLetters", 7);
    Preferences::SetInt("CurrentDay", -4);
    Preferences::SetInt("TotalDaysPlayed", -3);
    Launch();
    EXPECT_EQ(Hunt().GetCurrentProgress(), "");
    EXPECT_EQ(std::ranges::count(DailyTaskManager::Words, Hunt().GetCurrentWord()), 1);
    EXPECT_EQ(Hunt().TotalDaysPlayed, 1);
    EXPECT_TRUE(TookError("\"TotalDaysPlayed\" holds -3, out of its range 1 to 30"));
    EXPECT_TRUE(TookError("\"NumLetters\" holds 7, out of its range 0 to 2"));
    EXPECT_TRUE(TookError("\"CurrentDay\" holds -4, out of its range 0 to 1000000000"));
    EXPECT_TRUE(TookError("\"TimeOfLastCheck\" holds no date"));
    EXPECT_TRUE(TookError("\"StartingDate\" holds no date"));
    // The unreadable dates must not pass for a long absence, which would add a return bonus to the
    // starting 200 coins.
    EXPECT_EQ(PlayerData::Coins(), 200);
}

TEST_F(WordHuntTest, ARemoteCalendarIsUsedOnlyIfAllOfItCanBeRead) {
    // A minus stands for gems, a plus for keys, a bare number for coins, and a name for a
    // character. Brackets and the space after a comma are ignored, even where the brackets do not
    // pair up.
    RemoteConfig::Override("WordHuntDayRewards", "[-7,+2],150, Zudur the Dino]");
    Launch();
    ASSERT_EQ(Hunt().DaysOnMainPage.size(), 4u);
    using enum DailyReward::CurrentType;
    for (const auto& [day, currency, amount] : {std::tuple(0, Gems, 7), {1, Keys, 2}, {2, Coins, 150}}) {
        EXPECT_EQ(Hunt().DaysOnMainPage[day]->rewards.at(0).CurrencyType, currency);
        EXPECT_EQ(Hunt().DaysOnMainPage[day]->rewards.at(0).Amount, amount);
    }

    // One entry that cannot be read rejects the whole list, and Current() gives the 30 days again,
    // not the readable part. Numbers alone, as in "5,6", are refused too.
    for (const char* broken : {"", "5,Nobody", "5,6", "5x,Zudur the Dino", "5,,Zudur the Dino", "--5,Zudur the Dino"}) {
        RemoteConfig::Override("WordHuntDayRewards", broken);
        EXPECT_EQ(DayRewards::Current().size(), 30u) << broken;
    }
}

}  // namespace
