/*
 * Checks how goods move between the player's stored record, the spendable copy and the copy a run
 * uses. The tests first bring a balance to a known amount, then award, pay or use goods through
 * Inventory and read the result back from PlayerData and GameData. Those two hold state that
 * outlives a single call, so the order of calls within a test matters. Refusals are seen through
 * the logged error, and currency events through the analytics history.
 */
#include <algorithm>

#include "core/GameData.h"
#include "core/Inventory.h"
#include "core/PlayerData.h"
#include "platform/analytics/Analytics.h"
#include "support/EngineTest.h"

namespace {

class InventoryTest : public EngineTest {
protected:
    // Reaches the amount by awarding or paying the difference, whatever the balance was. From 200
    // to 10 the change is -190, so it pays 190; the sign has to be turned because Pay refuses a
    // negative price.
    static void Hold(Goods goods, int amount) {
        const int change = amount - Inventory::Balance(goods);
        change < 0 ? Inventory::Pay(goods, -change) : Inventory::Add(goods, change);
    }
    // Counts over the whole history, so a test compares with a count taken beforehand, not with
    // zero.
    static auto EventCount(std::string_view name) {
        return std::ranges::count(Analytics::History(), name, &Analytics::Event::name);
    }
};

TEST_F(InventoryTest, EachScreenPicksItsOwnRuleForAPrice) {
    Hold(Goods::Coins, 500);
    EXPECT_TRUE(Inventory::Covers(Goods::Coins, 500, Cover::Reaching));
    EXPECT_FALSE(Inventory::Covers(Goods::Coins, 500, Cover::Exceeding));
    EXPECT_TRUE(Inventory::Covers(Goods::Coins, 499, Cover::Exceeding));
    // The refused payment must leave all 500 coins in place, or the payment after it could not
    // succeed.
    EXPECT_FALSE(Inventory::TryPay(Goods::Coins, 500, Cover::Exceeding));
    EXPECT_TRUE(Inventory::TryPay(Goods::Coins, 500, Cover::Reaching));
    EXPECT_EQ(PlayerData::Coins(), 0);
    EXPECT_EQ(GameData::CoinsToSpend(), 0);
}

TEST_F(InventoryTest, ACurrencyGrowsFromItsStoredBalanceAndOnlyACurrencyEarnsAnEvent) {
    PlayerData::SetCoins(300);  // as at start-up, before the spendable copy is loaded
    const auto earns = EventCount("earn_virtual_currency");
    Inventory::Earn(Goods::Coins, 200);
    EXPECT_EQ(PlayerData::Coins(), 500);
    EXPECT_EQ(GameData::CoinsToSpend(), 500);
    EXPECT_EQ(EventCount("earn_virtual_currency"), earns + 1);
    // Neither an earned non-currency nor a currency given through Add may raise the count.
    Inventory::Earn(Goods::Hoverboards, 2);
    Inventory::Add(Goods::Gems, 2);
    EXPECT_EQ(EventCount("earn_virtual_currency"), earns + 1);
}

TEST_F(InventoryTest, ANegativeAwardOrPriceIsRefusedAndSaidSo) {
    Hold(Goods::Gems, 10);
    Hold(Goods::Keys, 10);
    Inventory::Add(Goods::Gems, -5);
    EXPECT_TRUE(TookError("Inventory: refused a negative award of -5 Gems"));
    Inventory::Earn(Goods::Gems, -5);
    EXPECT_TRUE(TookError("Inventory: refused a negative award of -5 Gems"));
    Inventory::Pay(Goods::Keys, -3);
    EXPECT_TRUE(TookError("Inventory: refused a negative price of -3 Keys"));
    EXPECT_FALSE(Inventory::TryPay(Goods::Keys, -3));
    EXPECT_TRUE(TookError("Inventory: refused a negative price of -3 Keys"));
    EXPECT_EQ(PlayerData::Gems(), 10);
    EXPECT_EQ(PlayerData::CurrencyThree(), 10);
    EXPECT_EQ(GameData::CurrencyThree, 10);
}

TEST_F(InventoryTest, TheRunsOwnUseChangesOnlyItsCopyUntilTheRunIsStored) {
    Hold(Goods::Hoverboards, 3);
    Inventory::UseInRun(Goods::Hoverboards);
    EXPECT_EQ(Inventory::Balance(Goods::Hoverboards), 2);
    EXPECT_EQ(PlayerData::Helmet(), 3);
    EXPECT_TRUE(PlayerData::HelmetUsed()) << "the copy's setter counts the use";
    // The award starts from the run's copy: 2 left plus 1 gives a stored 3. Starting from the
    // stored 3 would give 4.
    Inventory::Add(Goods::Hoverboards, 1);
    EXPECT_EQ(PlayerData::Helmet(), 3) << "an award in the run comes on top of what the run has used";
    // The run's copy goes from 3 to 0 and back to 1 by the loan, while the record stays at 3 until
    // the copies are stored.
    Inventory::UseInRun(Goods::Hoverboards, 3);
    Inventory::LendInRun(Goods::Hoverboards);
    EXPECT_EQ(PlayerData::Helmet(), 3);
    Inventory::StoreRunCopies();
    EXPECT_EQ(PlayerData::Helmet(), 1);
}

}  // namespace
