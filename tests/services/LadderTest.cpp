/*
 * Exercises three rewards that grow with time or use: a ladder paid rung by rung through
 * GiveReward, a ladder paid for playing time, and a run that fills as the clock moves. The ladder
 * tests write preferences or set the clock first and then call Launch, since the stored rung and
 * dates are taken up there; a value written later would not be seen. The last test needs no launch
 * and builds its object from markup instead.
 */
#include "ServicesTest.h"
#include "core/Inventory.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "services/rewards/MVAdRewards.h"
#include "services/rewards/MVCollectableRun.h"
#include "services/rewards/MVCollectableUI.h"
#include "services/rewards/MVTimedRewards.h"

namespace {

using Morvanix::Rewards::MVTimedRewards;

using AdvertLadder = ServicesTest;

// With n rewards, n - 1 payments reach the last rung, the next one goes back to index 6, and the
// two extra ones end at 8, whatever n is.
TEST_F(AdvertLadder, GoesOnFromItsSeventhRungAndStartsAgainAtTwoInTheNight) {
    Launch(DateTime(2026, 3, 10, 1, 59));
    MVAdRewards& ladder = *Menus().m_MenuMain2->mvAdRewards;
    for (std::size_t paid = 0; paid < ladder.rewards.size() + 2; ++paid) ladder.GiveReward();
    EXPECT_EQ(ladder.adNumber, 8);
    // Shows that the icon has moved on, so that the comparison after the reset proves a change.
    EXPECT_NE(ladder.adBtnIcon->sprite, ladder.rewards[0].icon);

    // 01:59 plus 90 seconds is 02:00:30, just past the hour of the reset; the Step gives the
    // running game a frame in which to notice it.
    DateTime::Advance(TimeSpan::FromSeconds(90));
    Step();
    EXPECT_EQ(ladder.adNumber, 0);
    EXPECT_EQ(ladder.adBtnIcon->sprite, ladder.rewards[0].icon);
}

TEST_F(AdvertLadder, ResumesFromTheStoredRungUnlessTheGameWasLeftBeforeThree) {
    struct Start {
        const char* left;
        int stored;
        int rung;
    };
    // Rung 4 survives leaving at 03:10 but not at 01:45. A date that cannot be read, and a stored
    // rung of 99 or -1, start at rung 0 as well.
    for (const Start& start :
         {Start{"09/03/2026 03:10:00", 4, 4}, Start{"09/03/2026 01:45:00", 4, 0}, Start{"no date", 4, 0},
          // Left while the clock was ahead: no time away.
          Start{"11/03/2026 01:45:00", 4, 4}, Start{"09/03/2026 03:10:00", 99, 0},
          Start{"09/03/2026 03:10:00", -1, 0}}) {
        Preferences::SetString("TimeOfLastResetCheckReward", start.left);
        Preferences::SetInt("MVAdRewardsAdNumber", start.stored);
        Launch();
        EXPECT_EQ(Menus().m_MenuMain2->mvAdRewards->adNumber, start.rung) << start.left << ' ' << start.stored;
    }
    EXPECT_TRUE(TookError("\"MVAdRewardsAdNumber\" holds 99"));
}

class PlayTimeLadder : public ServicesTest {
protected:
    // Writes all five preferences, so that nothing from an earlier turn of a loop leaks into the
    // next launch.
    static void Store(int rung, float timer, DateTime left) {
        Preferences::SetInt("CurrentReward", rung);
        Preferences::SetFloat("TimedRewardsTimer", timer);
        Preferences::SetFloat("TimedRewardsResetTimer", 0);
        Preferences::SetString("TimeOfLastResetCheckReward", left.ToString());
        Preferences::SetString("TimeOfLastCheckReward", left.ToString());
    }
};

TEST_F(PlayTimeLadder, CountsOnlyRunningAndPaysTheRungThatARestartInterrupted) {
    // More than the first rung takes: stored just as it fell due.
    Store(0, 1000, FirstDay());
    Launch();
    MVTimedRewards& ladder = *MVTimedRewards::Instance;
    const int keys = PlayerData::CurrencyThree();
    // A second in the menu pays nothing although the timer is long past due: the ladder moves only
    // during a run.
    Wait(1);
    EXPECT_EQ(ladder.currentReward, 0);

    Menus().m_MenuMain2->TapToPlayOnClick();
    Wait(1);
    EXPECT_EQ(ladder.currentReward, 1);
    EXPECT_EQ(PlayerData::CurrencyThree(), keys + ladder.timedRewards[0].amount);
    EXPECT_EQ(Preferences::GetInt("CurrentReward"), 1) << "a kill would have the rung paid again";
    // Losing focus stores the timer. It holds about the one second of the run, so the 1000 stored
    // before was dropped with the payment and not carried to the next rung.
    engine->SetFocus(false);
    EXPECT_NEAR(Preferences::GetFloat("TimedRewardsTimer"), 1, 0.1f);
}

TEST_F(PlayTimeLadder, StartsAgainAfterFourHoursOfRestOrOnANewDay) {
    struct Start {
        int stored;
        double hoursAway;
        int rung;
    };
    // Rung 4 falls to 0 between 3.9 and 4.1 hours away, while rung 2 outlasts 5 hours and falls at
    // 13. Rungs -3 and 77 are refused, and negative hours mean a departure later than now, which
    // keeps the rung.
    for (const Start& start : {Start{4, 3.9, 4}, Start{4, 4.1, 0}, Start{2, 5, 2}, Start{2, 13, 0}, Start{-3, 0, 0},
                               Start{77, 0, 0}, Start{4, -2, 4}, Start{2, -24, 2}}) {
        Store(start.stored, 0, FirstDay().AddHours(-start.hoursAway));
        Launch();
        EXPECT_EQ(MVTimedRewards::Instance->currentReward, start.rung) << start.stored << ' ' << start.hoursAway;
        EXPECT_GE(MVTimedRewards::Instance->resetTimer, 0) << "a clock set back must not lengthen the rest";
    }
    EXPECT_TRUE(TookError("\"CurrentReward\" holds -3"));
}

using CollectableRun = ServicesTest;

TEST_F(CollectableRun, FillsWithTimeAndPaysOnlyWhenFull) {
    DateTime::Substitute(FirstDay());
    // Two updates of 2 are needed to fill the 4, and the two components share one object, button
    // and text.
    SceneObject& object = Spawn(R"(<object><Button/><Text/>
        <MVCollectableRun RunsToDo="4" RunsPerUpdate="2" Reward="50"/>
        <MVCollectableUI CollectableRun="." Collect="." RunsToDo="." AmountNeeded="."/></object>)");
    MVCollectableRun& run = *object.Get<MVCollectableRun>();
    object.Get<MVCollectableUI>()->UpdateInfo();
    run.Start();
    std::vector<int> paid;
    // First the clock put back by a year, which must not hold the filling back for a year.
    for (const int seconds : {-31'536'000, 61, 30, 31, 0}) {
        DateTime::Advance(TimeSpan::FromSeconds(seconds));
        run.CheckUpdate();
        const int before = Inventory::Balance(Goods::Coins);
        object.Get<ui::Button>()->Invoke();
        paid.push_back(Inventory::Balance(Goods::Coins) - before);
    }
    EXPECT_THAT(paid, testing::ElementsAre(0, 0, 0, 50, 0));
}

}  // namespace
