/*
 * Checks chests from the draw of their cards to the window that sells, unlocks and opens them. The
 * weights are tested on a lone Chest; the rest goes through ChestManager, which holds the slots
 * and the unlock timer, and its window. Timer tests move the clock with Advance and then step, so
 * the screen catches up before it is read. A standard chest has to be in a slot and unlocking
 * before it is opened, which StartUnlocking arranges.
 */
#include <set>

#include "MetagameTest.h"
#include "metagame/chests/ChestManager.h"
#include "metagame/chests/MenuChests.h"
#include "platform/audio/AudioDevice.h"
#include "platform/ui/Button.h"

namespace {

using testing::ElementsAre;

TEST(ChestDrawTest, DrawnKindsPassTheirWeightOnEvenly) {
    using Kind = ChestReward::RewardType;
    Chest chest;
    chest.Rewards = {{Kind::Coins, 50, {}}, {Kind::Keys, 30, {}}, {Kind::Gems, 20, {}}};
    // Points into chest.Rewards, so the rewards must not be added to or moved while this list is
    // in use.
    const std::vector<const ChestReward*> drawn{&chest.Rewards[0], &chest.Rewards[2]};
    EXPECT_THAT(chest.Weights({}), ElementsAre(50, 30, 20));
    // The 50 of the drawn coins is split between the two kinds left: 30 + 25 and 20 + 25. With
    // gems drawn too, keys take the whole 100, so the sum never changes.
    EXPECT_THAT(chest.Weights(std::span(drawn).first(1)), ElementsAre(0, 55, 45));
    EXPECT_THAT(chest.Weights(drawn), ElementsAre(0, 100, 0));
}

class ChestTest : public MetagameTest {
protected:
    static ChestManager& Chests() { return *ChestManager::instance; }
    static MenuChests& Window() { return *Chests().ChestUI; }

    /// Answers how many presses the window took.
    int TapThrough() {
        int presses = 0;
        // The long first wait covers the opening, the short ones the gap between cards. The limit
        // of 10 ends the loop if the window won't close, and the count then fails the caller's
        // check.
        for (Wait(9); Window().ChestOpeningWindow->IsActive() && presses < 10; Wait(0.6f)) {
            // Invoke presses the button directly, so whether a player could press it is checked
            // separately.
            EXPECT_TRUE(Window().ClickToContinueButton->interactable);
            Window().ClickToContinueButton->Invoke();
            ++presses;
        }
        return presses;
    }

    void StartUnlocking() {
        Chests().AddChest(ChestManager::kStandard);
        Window().OpenChestsWindow();
        Window().ButtonOpenChest();
        Step();
    }
};

TEST_F(ChestTest, EveryChestDrawsDistinctCardsAndItsWindowCloses) {
    for (const auto& [chest, cards] : {std::pair{Chests().FreeChest, 2},
                                       {Chests().PremiumChest, 4},
                                       {Chests().TutorialChest, 3},
                                       {Chests().RateMeChest, 0},
                                       {Chests().StandardChest, 3}}) {
        SCOPED_TRACE(chest->Name());
        // The draw is random, so it is repeated. A set drops repeats, and a draw with two cards of
        // one kind comes out short.
        for (int opening = 0; opening < 200; ++opening) {
            std::set<ChestReward::SubReward::SubRewardType> kinds;
            for (const auto& card : chest->DrawCards()) kinds.insert(card.thisReward);
            ASSERT_EQ(std::ssize(kinds), cards);
        }
        if (chest == Chests().StandardChest) StartUnlocking();
        Window().OpenChest(chest.Get());
        // A chest without cards still takes one press to close its window.
        EXPECT_EQ(TapThrough(), std::max(cards, 1));
    }
    // Five windows were opened; the thousand bare draws above are not counted as openings.
    EXPECT_EQ(PlayerData::ChestsOpened(), 5);
    EXPECT_EQ(Preferences::GetInt("OpenedFirstChest"), 1);
}

TEST_F(ChestTest, OpeningOtherChestsLeavesTheTimerRunning) {
    StartUnlocking();
    for (Chest* other : {Chests().FreeChest, Chests().TutorialChest}) {
        Window().OpenChest(other);
        TapThrough();
    }
    DateTime::Advance(TimeSpan::FromMinutes(120));
    Step(2);
    // Halfway through the unlock the price is half of the 40 that a fresh one costs. Had opening
    // another chest reset or ended the timer, it would differ.
    EXPECT_EQ(Window().EarlyUnlockCost, 20);
    EXPECT_FALSE(Chests().readyToOpen);

    DateTime::Advance(TimeSpan::FromMinutes(180));
    Step(2);
    EXPECT_TRUE(Chests().readyToOpen);
    EXPECT_EQ(Window().EarlyUnlockCost, 0);
}

TEST_F(ChestTest, TheNextChestDoesNotInheritAFinishedTimer) {
    StartUnlocking();
    Chests().AddChest(ChestManager::kStandard);
    DateTime::Advance(TimeSpan::FromHours(5));
    Step();
    Window().ButtonOpenChest();
    TapThrough();
    EXPECT_EQ(Chests().curChests.size(), 1u);
    // The five hours finished the first chest's timer. The one left behind must ask to be started,
    // not appear ready.
    EXPECT_SHOWN("START OPENING!");
}

TEST_F(ChestTest, SlotsKeepTheirOrderAndRefuseAFifthChest) {
    // The 9 matches no chest and is dropped without using a slot. Then 2, 2, 4 and 2 fill the four
    // slots in that order, and the last 4 finds no room.
    for (const int rarity : {2, 2, 9, 4, 2, 4}) Chests().AddChest(rarity);
    // Equal to the fallback price of a standard chest, so the refusal is about space and not about
    // coins.
    Hold(Goods::Coins, 10000);
    Window().OpenChestsWindow();
    Window().BuyStandardChest(0);
    EXPECT_EQ(TakeDialog(), "NOT ENOUGH SPACE");
    EXPECT_EQ(PlayerData::Coins(), 10000);

    Restart();
    Launch();
    // Fetched after the relaunch, because the objects of the earlier launch are gone.
    const Chest* standard = Chests().StandardChest;
    EXPECT_THAT(Chests().curChests, ElementsAre(standard, standard, Chests().TutorialChest.Get(), standard));
}

TEST_F(ChestTest, AWaitingChestCallsThePlayerOnlyOnItsScreen) {
    // The clip list keeps growing, so calls are compared with the count taken before.
    const auto calls = [] { return std::ranges::count(AudioDevice::Current().StartedClips(), "PowerupPickup"); };
    Hold(Goods::Coins, 30000);
    const auto before = calls();
    Window().OpenChestsWindow();
    Window().BuyStandardChest(0);
    EXPECT_EQ(calls(), before + 1);
    // Starts the first chest, so the second one bought no longer calls: an unlock is already
    // running.
    Window().ButtonOpenChest();
    Window().BuyStandardChest(0);
    EXPECT_EQ(calls(), before + 1);
    Window().BackButtonPressed(false);
    // Takes out the chest being unlocked, so that chests do wait again; with the window closed
    // there must still be no call.
    Chests().RemoveChest(*Chests().curChests.front());
    Chests().AddChest(ChestManager::kStandard);
    EXPECT_EQ(calls(), before + 1);
}

TEST_F(ChestTest, BadRemoteAndStoredValuesFallBack) {
    // Brackets and spaces are accepted, and a second price of -5 is read as 5. A missing,
    // unreadable or negative first price, or a lone number, brings back both defaults together, so
    // "12" doesn't give 12 and 90.
    for (const auto& [text, coins, keys] : {std::tuple{"[ 500,-5 ]", 500, 5},
                                            {"", 10000, 90},
                                            {"12", 10000, 90},
                                            {"x,y", 10000, 90},
                                            {"-7,3", 10000, 90}}) {
        RemoteConfig::Override("ChestPrices", text);
        Window().Show();
        EXPECT_EQ(Window().StandardChestPrice, coins) << text;
        EXPECT_EQ(Window().UltimateChestPrice, keys) << text;
    }
    // No chest is being unlocked, so nothing may open.
    Chests().OpenCurrentChest();
    EXPECT_FALSE(Window().ChestOpeningWindow->IsActive());

    // An unlock time of zero is not used: the price is the full 40, as with the normal length.
    RemoteConfig::Override("ChestOpenTime", "0");
    StartUnlocking();
    EXPECT_EQ(Window().EarlyUnlockCost, 40);

    // Month 13 makes no date. The error is logged and the chest counts as ready, so the player
    // isn't left waiting for an end that can't come.
    Preferences::SetInt("endMonth", 13);
    Chests().LoadChests();
    EXPECT_TRUE(TookError("\"endYear\" and its parts make no date"));
    Step(2);
    EXPECT_TRUE(Chests().readyToOpen);
}

TEST_F(ChestTest, TheFourthFreeChestStartsABlockThatRunsOut) {
    Window().OpenChestsWindow();
    for (int chest = 1; chest <= 4; ++chest) {
        Window().AwardFreeChest();
        Window().CloseWindow();
        Step();
        // Three free chests leave the button usable; the fourth starts the block of five hours.
        EXPECT_EQ(Window().FreeChestBttn->interactable, chest < 4);
    }
    EXPECT_SHOWN("04:59:59");
    DateTime::Advance(TimeSpan::FromHours(5));
    Step();
    EXPECT_EQ(TakeDialog(), "FREE CHESTS");
    EXPECT_TRUE(Window().FreeChestBttn->interactable);
}

}  // namespace
