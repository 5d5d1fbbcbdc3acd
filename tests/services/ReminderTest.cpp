/*
 * Sets the game's clock, takes the focus away and reads back which reminders were scheduled and
 * for when. LeaveAt does this for one channel at a time, so a test changes the state of the
 * calendars or chests and then leaves again. The last fixture looks at the other direction, where
 * the game learns on gaining focus which reminder opened it.
 */
#include "ServicesTest.h"
#include "metagame/chests/ChestManager.h"
#include "metagame/daily/RewardDay.h"
#include "platform/config/Settings.h"
#include "platform/notifications/Notifications.h"
#include "progression/DailyTaskManager.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class Reminders : public ServicesTest {
protected:
    void SetUp() override { Launch(); }

    /// Leaves the game at that time of the 10th, and gives the channel's reminders as "dd HH:mm", with " late" for an
    /// id of the given parity.
    std::vector<std::string> LeaveAt(int hour, int minute, std::string_view channel, int morningParity = -1) {
        DateTime::Substitute(DateTime(2026, 3, 10, hour, minute));
        // Gaining the focus first makes every call a full gain and loss, however the previous call
        // ended.
        engine->SetFocus(true);
        engine->SetFocus(false);
        std::vector<std::string> times;
        for (const Notification& reminder : Notifications::Scheduled()) {
            if (reminder.channel != channel) continue;
            // With a morningParity of 1, an id of 7 gives 7 % 2 == 1 and the text ends in " late".
            // The default of -1 matches no id from zero up, so those calls give plain times.
            times.push_back(
                reminder.fireTime.ToString(reminder.id % 2 == morningParity ? "dd HH:mm late" : "dd HH:mm"));
        }
        return times;
    }
};

TEST_F(Reminders, EachLossOfFocusReplacesTheFourComeBackMornings) {
    EXPECT_THAT(Notifications::Channels(), SizeIs(5));
    for (int draws = 0; draws < 10; ++draws) {
        EXPECT_THAT(LeaveAt(12, 0, "ComeBack"), ElementsAre("11 08:45", "12 08:45", "13 08:45", "14 08:45"));
    }
    engine->SetFocus(true);
    // Four mornings and one reminder of another channel: gaining the focus does not clear what the
    // last loss scheduled.
    EXPECT_THAT(Notifications::Scheduled(), SizeIs(5));
}

TEST_F(Reminders, TheDailyWordIsRecalledAtFourUntilBothCalendarsHaveItClaimed) {
    // At 16:00 exactly the hour is no longer ahead, so nothing is scheduled; a minute earlier it
    // still is.
    EXPECT_THAT(LeaveAt(16, 0, "DailyWord"), IsEmpty());
    DailyTaskManager::Manager->DaysOnMainPage[0]->Claimed = true;
    EXPECT_THAT(LeaveAt(15, 59, "DailyWord"), ElementsAre("10 16:00"));
    DailyTaskManager::Manager->DaysOnPopup[0]->Claimed = true;
    EXPECT_THAT(LeaveAt(15, 59, "DailyWord"), IsEmpty());
}

TEST_F(Reminders, ChestRemindersThatFallInTheNightWaitForTheMorning) {
    ChestManager& chests = *ChestManager::instance;
    EXPECT_THAT(LeaveAt(12, 0, "FreeChest"), IsEmpty());
    // An hour after 19:59 is 20:59, which is kept. An hour after 20:00 is 21:00, which moves to
    // 10:00 the next morning under an odd id.
    chests.nextFreeChestTimeRemaining = TimeSpan::FromHours(1);
    EXPECT_THAT(LeaveAt(19, 59, "FreeChest", 1), ElementsAre("10 20:59"));
    EXPECT_THAT(LeaveAt(20, 0, "FreeChest", 1), ElementsAre("11 10:00 late"));
    EXPECT_THAT(LeaveAt(9, 30, "FreeChest", 1), ElementsAre("11 10:00 late"));

    // With a chest in hand and none opening, the reminder comes three hours after leaving: 1:00
    // gives 04:00, while 19:00 would give 22:00 and moves to 09:00 the next day. Moved reminders
    // of the chest channels have even ids.
    chests.CurrentOpeningChest = nullptr;
    chests.curChests = {chests.StandardChest};
    EXPECT_THAT(LeaveAt(19, 0, "ChestReadyToOpen", 0), ElementsAre("11 09:00 late"));
    EXPECT_THAT(LeaveAt(1, 0, "ChestReadyToOpen", 0), ElementsAre("10 04:00"));

    // Once a chest is opening, the reminder to open one goes away and the end of the opening takes
    // its place. An end at 15:00 is kept; one at 2:00 on the 11th waits until 09:00 of that same
    // day.
    chests.CurrentOpeningChest = chests.StandardChest;
    chests.isOpening = true;
    chests.thisEndTime = DateTime(2026, 3, 10, 15);
    EXPECT_THAT(LeaveAt(12, 0, "ChestReadyToOpen"), IsEmpty());
    EXPECT_THAT(LeaveAt(12, 0, "ChestUnlocked", 0), ElementsAre("10 15:00"));
    chests.thisEndTime = DateTime(2026, 3, 11, 2);
    EXPECT_THAT(LeaveAt(12, 0, "ChestUnlocked", 0), ElementsAre("11 09:00 late"));
}

// Has no SetUp that launches, since the channel must be overridden before Launch for the start-up
// reading to find it.
class LaunchChannel : public ServicesTest {};

TEST_F(LaunchChannel, IsReadAtStartUpAndAtEveryGainOfFocus) {
    Settings::Override("notifications.launchChannel", "FreeChest");
    Launch();
    EXPECT_TRUE(Logged("the game was opened from a FreeChest reminder"));

    engine->SetFocus(false);
    // A copy, so that the comparison below is with the schedule as it was before the focus came
    // back.
    const std::vector<Notification> scheduled = Notifications::Scheduled();
    Settings::Override("notifications.launchChannel", "DailyWord");
    // The setting has changed but the focus has not come back, so the new channel must not have
    // been read yet.
    EXPECT_FALSE(Logged("opened from a DailyWord reminder"));
    engine->SetFocus(true);
    EXPECT_TRUE(Logged("the game was opened from a DailyWord reminder"));
    EXPECT_EQ(Notifications::Scheduled().size(), scheduled.size()) << "a gain of focus leaves the schedule";

    Settings::Override("notifications.launchChannel", "Somewhere");
    engine->SetFocus(true);
    EXPECT_FALSE(Logged("opened from a Somewhere reminder"));
}

}  // namespace
