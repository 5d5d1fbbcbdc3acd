// A device clock that was wrong for a while and is then put right.

#include "MetagameTest.h"
#include "metagame/chests/ChestManager.h"
#include "metagame/chests/MenuChests.h"
#include "platform/ui/Text.h"
#include "progression/DailyTaskManager.h"
#include "services/promotion/DWHouseAdManager.h"

namespace {

// The part shared by the messages about corrected moments, so counting it covers them together
// whichever moment was meant.
constexpr const char* kCorrected = "A moment lay ahead of the clock";

class ClockBackTest : public MetagameTest {
protected:
    static ChestManager& Chests() { return *ChestManager::instance; }
    static MenuChests& Window() { return *Chests().ChestUI; }
    static DailyTaskManager& Hunt() { return *DailyTaskManager::Manager; }

    /// Begins a standard chest's unlock and the free chests' block.
    void StartTimers() {
        Chests().AddChest(ChestManager::kStandard);
        Window().OpenChestsWindow();
        Window().ButtonOpenChest();
        // The fourth free chest is the one that starts the block.
        for (int chest = 0; chest < 4; ++chest) {
            Window().AwardFreeChest();
            Window().CloseWindow();
        }
        Step();
    }

    /// The screen's timers, which must never run backwards or show more than a whole length.
    void ExpectTimersWithin(std::string_view unlock, std::string_view block) {
        Window().OpenChestsWindow();
        Step();
        // Texts of the form 00:00:00 have equal width, so comparing them as strings orders them as
        // times. A minus sign sorts before 0 and fails the lower bound, and a text starting with a
        // number of days fails the upper one.
        EXPECT_LE(Window().OpenEarlyNonPupupText->text, unlock);
        EXPECT_LE(Window().FreeChestBttnText->text, block);
        EXPECT_GE(Window().OpenEarlyNonPupupText->text, "00:00:00");
        EXPECT_LE(Window().EarlyUnlockCost, RemoteConfig::GetInt("ChestSkipCost"));
        // Only moments have passed since the timer began again, so the price may have dropped by 1
        // at most.
        EXPECT_GE(Window().EarlyUnlockCost, RemoteConfig::GetInt("ChestSkipCost") - 1);
        Window().BackButtonPressed(false);
    }
};

struct Fast {
    const char* name;
    // How far the clock runs ahead while the timers are started.
    TimeSpan by;
    // Whether the clock is put right between two launches or in the middle of one.
    bool relaunched;
};

class ClockPutRight : public ClockBackTest, public testing::WithParamInterface<Fast> {};

TEST_P(ClockPutRight, WhatRanFromOrToAMomentOfTheFastClockRunsAgainWithinADay) {
    const DateTime right = FirstDay().AddMinutes(1);
    Restart();
    // Three million days are more than eight thousand years, so that case is held at the last
    // second of year 9999.
    Launch(std::min(right + GetParam().by, DateTime(9999, 12, 31, 23, 59, 59)));
    StartTimers();
    // Gives the word hunt time to make its check under the fast clock; that moment is one of the
    // three corrected below.
    Wait(12);

    if (GetParam().relaunched) {
        Restart();
        Launch(right);
    } else {
        DateTime::Substitute(right);
        Step();
    }
    ExpectTimersWithin("04:00:00", "05:00:00");
    // One message for each moment, however many frames read it afterwards.
    for (const char* moment : {"the chest's unlock end", "the free chests' block end", "the word hunt's last check"}) {
        EXPECT_EQ(CountLogged(moment), 1) << moment;
    }
    const int corrections = CountLogged(kCorrected);

    const std::string word = Hunt().GetCurrentWord();
    const int day = Hunt().TotalDaysPlayed;
    // Cleared so that the new day further down can be seen to set it again.
    Hunt().isFirstSpin = false;
    Wait(12);
    EXPECT_EQ(Hunt().TotalDaysPlayed, day) << "the correction is no new day";
    // A day outlasts both the unlock of four hours and the block of five, so everything that was
    // corrected must now be due.
    DateTime::Advance(TimeSpan(24, 0, 0));
    Wait(12);
    EXPECT_EQ(Hunt().TotalDaysPlayed, day + 1);
    EXPECT_NE(Hunt().GetCurrentWord(), word);
    EXPECT_TRUE(Hunt().isFirstSpin);
    EXPECT_TRUE(Chests().readyToOpen);
    EXPECT_FALSE(Chests().freeBlock);
    EXPECT_EQ(CountLogged(kCorrected), corrections) << "once a correction";
}

// The 30 s case is the finest: an unlock begun that far ahead would show 04:00:30 once the clock
// is right, just over the limit. The names become part of the test names and so hold letters and
// digits alone.
INSTANTIATE_TEST_SUITE_P(ClockBack, ClockPutRight,
                         testing::Values(Fast{"ThirtySecondsInALaunch", TimeSpan(0, 0, 30), false},
                                         Fast{"ADay", TimeSpan(24, 0, 0), true},
                                         Fast{"AYear", TimeSpan::FromDays(365), true},
                                         Fast{"AYearInALaunch", TimeSpan::FromDays(365), false},
                                         Fast{"ToTheCalendarsEnd", TimeSpan::FromDays(3'000'000), true}),
                         [](const testing::TestParamInfo<Fast>& fast) { return std::string(fast.param.name); });

TEST_F(ClockBackTest, AStreakThatStartsOnALaterDayStartsAgainToday) {
    // A year on the same day of the month, or a day a few days before it, matches a day of a streak begun this year.
    for (const int daysAhead : {365, 363, 368, 1}) {
        DailyTaskManager::SpawningLetters = true;
        // Any value but 0 will do, so that the reset can be seen.
        Hunt().CurrentDay = 3;
        Hunt().DateOfStartingTaskStreak = DateTime::Now().AddDays(daysAhead);
        Hunt().CheckForStreakReset();
        EXPECT_EQ(Hunt().CurrentDay, 0) << daysAhead;
        EXPECT_EQ(Hunt().DateOfStartingTaskStreak, DateTime::Now()) << daysAhead;
        EXPECT_TRUE(DailyTaskManager::SpawningLetters) << "today's letters are out";
    }
}

TEST_F(ClockBackTest, ATimerOfADayOrMoreShowsItsDays) {
    RemoteConfig::Override("ChestVideoDelay", "3000");
    Window().OpenChestsWindow();
    for (int chest = 0; chest < 4; ++chest) {
        Window().AwardFreeChest();
        Window().CloseWindow();
    }
    Step();
    Window().OpenChestsWindow();
    // A delay of 3000 minutes is 50 hours, or 2 days and 2 hours, less the moment already gone.
    // After 26 more hours less than a day is left, and the day part disappears.
    EXPECT_EQ(Window().FreeChestBttnText->text, "2 DAYS 01:59:59");
    DateTime::Advance(TimeSpan(26, 0, 0));
    Step();
    EXPECT_EQ(Window().FreeChestBttnText->text, "23:59:59");
}

TEST_F(ClockBackTest, AMomentCountedFromReadsAsNowAndIsDueAfterItsLengthFromThen) {
    struct Case {
        // Also the wording looked for in the log when the moment is corrected.
        const char* what;
        // Stores the current time as the moment counted from.
        void (*set)();
        // Answers whether the length has passed. For the friends' update, asking when it is due
        // also stores a new moment.
        bool (*due)();
        TimeSpan length;
    };
    const auto storeAdvertUpdate = [] { Preferences::SetString("TimeOfLastAdvertUpdate", DateTime::Now().ToString()); };
    // Past 2038, when the count of seconds outgrows an integer.
    const DateTime late(2040, 6, 1, 12);
    for (const Case& moment : {Case{"the gem video's last showing", PlayerData::GemVideoWatched,
                                    PlayerData::CanShowGemVideo, TimeSpan(24, 0, 1)},
                               Case{"the friends' last update", [] { PlayerData::TimeForFriendUpdate(); },
                                    PlayerData::TimeForFriendUpdate, TimeSpan(0, 1, 40)},
                               Case{"the house adverts' last refresh", storeAdvertUpdate,
                                    DWHouseAdManager::RequiresXmlUpdate, TimeSpan(1, 0, 0)}}) {
        SCOPED_TRACE(moment.what);
        for (const DateTime now : {FirstDay(), late}) {
            DateTime::Substitute(now);
            moment.set();
            EXPECT_FALSE(moment.due());
            DateTime::Advance(moment.length);
            EXPECT_TRUE(moment.due()) << now.ToString();
        }
        // Set while the clock was ahead, and read once it is right.
        DateTime::Substitute(late + moment.length + moment.length);
        // Two lengths past the late date are needed for the friends' update: the check above
        // stored a moment one length past it, so this call is due again and stores its own.
        moment.set();
        DateTime::Substitute(FirstDay());
        // The moment lies years ahead. It must read as now, which means not yet due, and be due
        // one length later instead of after those years.
        EXPECT_FALSE(moment.due());
        EXPECT_EQ(CountLogged(moment.what), 1);
        DateTime::Advance(moment.length);
        EXPECT_TRUE(moment.due());
        // Still one message, so the corrected moment was stored and not corrected anew at the
        // second reading.
        EXPECT_EQ(CountLogged(moment.what), 1);
    }
}

}  // namespace
