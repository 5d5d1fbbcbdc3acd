/*
 * Checks the events menu: a ladder of thirty reward tiers, paid for by tokens, that is kept in the
 * preferences and starts again with each event. Tests launch the game, set a token balance, claim
 * tiers, and compare what the tiers and texts say with what is stored. Others move the substituted
 * date to begin a new event or to fall between events.
 */
#include "MenusTest.h"
#include "menus/home/MenuEvents.h"
#include "services/RewardType.h"
#include "track/events/EventObject.h"
#include "track/events/EventTheme.h"

namespace {

class EventsTest : public MenusTest {
protected:
    static MenuEvents& Events() { return *Manager().m_EventsMenu; }
    // Tiers are numbered from 1 as the player sees them, while the list and the stored keys count
    // from 0: Tier(30) is entry 29. at() throws for a number outside the ladder.
    static EventObject& Tier(int number) { return *Events()._challenges.at(number - 1); }

    static void HoldTokens(int tokens) {
        // The balance alone does not bring the menu up to date; UpdateHUD does, so that the texts
        // read next match it.
        PlayerData::SetTokens(tokens);
        Events().UpdateHUD();
    }
};

TEST_F(EventsTest, TheLadderRisesToItsThreePrizes) {
    Launch();
    const std::map<int, RewardType> kinds{{1, RewardType::EventCoins},           {2, RewardType::EventGems},
                                          {10, RewardType::EventChest},          {15, RewardType::EventCoins},
                                          {20, RewardType::EventHoverboardSkin}, {26, RewardType::EventGems},
                                          {30, RewardType::EventCharacterSkin}};
    for (const auto& [number, kind] : kinds) EXPECT_EQ(Tier(number).RewardType(), kind) << number;
    // Some tiers may differ from one ladder to another, so any of the permitted values will do.
    EXPECT_THAT(Tier(28).RewardType(), testing::AnyOf(RewardType::EventHoverboard, RewardType::EventBoost));
    EXPECT_EQ(Tier(1).RewardValue(), 300);
    EXPECT_THAT(Tier(3).RewardValue(), testing::AnyOf(375, 400, 425));
    EXPECT_EQ(Tier(6).CoinsRequired(), 35);
    EXPECT_EQ(Tier(30).CoinsRequired(), 275);
}

TEST_F(EventsTest, EachTierIsStoredUnderItsDisplayText) {
    Launch();
    EXPECT_EQ(Preferences::GetInt("Tier (EventObject): CoinsRequired - 0"), 5);
    EXPECT_EQ(Preferences::GetInt("Tier (EventObject): Reward Type - 1"), static_cast<int>(RewardType::EventGems));
    EXPECT_EQ(Preferences::GetInt("Tier (EventObject): Reward Value - 0"), 300);
    EXPECT_FALSE(Preferences::HasKey("Tier: CoinsRequired - 0"));
    // Five tokens are exactly what tier 1 requires, so a claim must succeed at the limit itself.
    HoldTokens(5);
    Tier(1).ClaimButtonOnClick();
    EXPECT_TRUE(PlayerData::GetBoolSecure("Tier (EventObject): 0 Unlocked"));
    EXPECT_TRUE(PlayerData::GetBoolSecure("Events (MenuEvents): Weekly Challenge Initialised"));
    // A tier moved to another place reads that place's values.
    Tier(1).ID = 29;
    // 275 is the requirement of tier 30, so the values are looked up by the current ID and not
    // held from the launch.
    EXPECT_EQ(Tier(1).CoinsRequired(), 275);
    Tier(1).ID = 0;
    EXPECT_EQ(Tier(1).CoinsRequired(), 5);

    // A stored requirement or reward out of its range reads as nothing, with a line for its key.
    Preferences::SetInt("Tier (EventObject): Reward Value - 2", -50);
    Preferences::SetInt("Tier (EventObject): CoinsRequired - 2", -1);
    EXPECT_EQ(Tier(3).RewardValue(), 0);
    EXPECT_EQ(Tier(3).CoinsRequired(), 0);
    EXPECT_TRUE(TookError("\"Tier (EventObject): Reward Value - 2\" holds -50"));
    EXPECT_TRUE(TookError("\"Tier (EventObject): CoinsRequired - 2\" holds -1"));
}

TEST_F(EventsTest, ALadderStoredUnderTheBareNameMovesToTheDisplayText) {
    Launch();
    // As an older game left the ladder of the event under way.
    for (int id = 0; id < 30; ++id) {
        // The launch has already stored a ladder under the display text; it must go, so that only
        // the bare keys are left to read.
        for (const char* value : {"CoinsRequired", "Reward Type", "Reward Value"}) {
            Preferences::DeleteKey(fmt::format("Tier (EventObject): {} - {}", value, id));
        }
        // These values differ from a fresh ladder's, which tells a move from a new start: tier 1
        // requires 2 and not 5, tier 30 requires 2 * 30 = 60 and not 275, and its reward is 100 +
        // 29 = 129.
        Preferences::SetInt(fmt::format("Tier: CoinsRequired - {}", id), 2 * (id + 1));
        Preferences::SetInt(fmt::format("Tier: Reward Type - {}", id), static_cast<int>(RewardType::EventCoins));
        Preferences::SetInt(fmt::format("Tier: Reward Value - {}", id), 100 + id);
    }
    // Only tier 1 was claimed, so the move must carry over its flag and leave tier 2 locked.
    PlayerData::SetBoolSecure("Tier: 0 Unlocked", true);
    Events().UpdateHUD();
    EXPECT_EQ(Tier(1).CoinsRequired(), 2);
    EXPECT_TRUE(Tier(1).Unlocked());
    EXPECT_FALSE(Tier(2).Unlocked());
    EXPECT_EQ(Tier(30).CoinsRequired(), 60);
    EXPECT_EQ(Tier(30).RewardValue(), 129);
    EXPECT_FALSE(Preferences::HasKey("Tier: CoinsRequired - 29"));
    EXPECT_EQ(Preferences::GetInt("Tier (EventObject): CoinsRequired - 29"), 60);
}

TEST_F(EventsTest, TheNextTierIsTheFirstOutOfReach) {
    Launch();
    HoldTokens(12);
    Tier(2).ClaimButtonOnClick();
    Events().UpdateHUD();
    // Claiming a tier does not spend tokens.
    EXPECT_EQ(PlayerData::Tokens(), 12);
    EXPECT_EQ(Events().nextTargetID->text, "3");
    // Progress is counted within the step to the next tier, not from zero: a balance of 12 reads
    // as 2 of 5.
    EXPECT_EQ(Hud().tokenText->text, "2/5");

    // Enough for the last tier, so no tier is left to aim for.
    HoldTokens(275);
    EXPECT_TRUE(Events().isComplete);
    EXPECT_EQ(Events().coinCollectText->text, "Event Completed");
}

TEST_F(EventsTest, ANewEventStartsAFreshLadder) {
    Launch();
    HoldTokens(7);
    Tier(1).ClaimButtonOnClick();
    DateTime::Substitute(DateTime(2026, 8, 14, 21, 30));
    // Showing the main menu and waiting lets the game notice the new date, which clears the tokens
    // and the claim made before it.
    Manager().m_MenuMain2->Show();
    Wait(1.1f);
    EXPECT_EQ(PlayerData::Tokens(), 0);
    EXPECT_FALSE(Tier(1).Unlocked());
    EXPECT_TRUE(Tier(1).number->IsActive());
    EXPECT_TRUE(Reads("2 Hours"));
}

TEST_F(EventsTest, BetweenEventsThereIsNoButtonAndNoTokens) {
    // Set before the launch, so that the launch itself has to clear them.
    PlayerData::SetTokens(9);
    Launch(DateTime(2026, 5, 20));
    EXPECT_FALSE(ui::FindButton("Event"));
    EXPECT_EQ(PlayerData::Tokens(), 0);

    for (EventTheme* theme : Events().eventThemes) {
        // The start date carries no year, so a later year can be added to it; a theme must already
        // be active on its first day.
        DateTime::Substitute(DateTime::Parse(theme->startDate + "/2027"));
        EXPECT_TRUE(theme->CheckIfActive()) << theme->Object().Name();
    }
}

}  // namespace
