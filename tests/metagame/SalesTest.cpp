/*
 * Sets the clock by hand to check when weekend sales begin and end, and how a timed offer runs out
 * and comes back.
 */
#include "metagame/sales/SaleManager.h"
#include "metagame/sales/SalesSystem.h"
#include "support/EngineTest.h"

namespace {

using SalesTest = EngineTest;

// Sales cover Saturday and Sunday. On Sunday at 23:00 one hour is left and the next Saturday is 5
// days and 1 hour away; on a Saturday the next sale is the following one, 7 days on.
TEST_F(SalesTest, CountsDownToTheWeekendAndToItsEnd) {
    // The 14th is a Saturday.
    for (const auto& [now, isSale, untilEnd, untilNext] :
         {std::tuple{DateTime(2026, 3, 15, 23), true, "0 DAYS 01:00:00", "5 DAYS 01:00:00"},
          {DateTime(2026, 3, 14), true, "2 DAYS 00:00:00", "7 DAYS 00:00:00"},
          {DateTime(2026, 3, 16, 19, 54, 51), false, "6 DAYS 04:05:09", "4 DAYS 04:05:09"}}) {
        DateTime::Substitute(now);
        EXPECT_EQ(SaleManager::IsSaleDay(), isSale);
        EXPECT_EQ(SaleManager::TimeUntilSaleEnd(), untilEnd);
        EXPECT_EQ(SaleManager::TimeUntilNextSale(), untilNext);
    }
}

// One day and two hours from the 10th end on the 11th at 02:00. After 27 hours the offer is over:
// one frame clears it and the next starts another, 26 hours from about 03:00.
TEST_F(SalesTest, AnOfferIsRenewedWhenItEndsAndAnEmptyListHasNone) {
    DateTime::Substitute(DateTime(2026, 3, 10));
    const SalesSystem& sales =
        *Spawn(R"(<object><SalesSystem SaleCurrencies="."/><SaleCurrency Days="1" Hours="2"/></object>)")
             .Get<SalesSystem>();
    Step(2);
    EXPECT_FALSE(sales.CurrentSaleCharacter);
    EXPECT_EQ(sales.CurrencyEndTime.ToString(), "11/03/2026 02:00:00");
    DateTime::Advance(TimeSpan::FromHours(25));
    Step();
    EXPECT_EQ(sales.CurrencySaleTimeLeftInspector(), "00:59:59");
    DateTime::Advance(TimeSpan::FromHours(2));
    Step();
    EXPECT_FALSE(sales.CurrentSaleCurrency);
    Step();
    EXPECT_TRUE(sales.CurrentSaleCurrency);
    EXPECT_EQ(sales.CurrencyEndTime.ToString(), "12/03/2026 05:00:00");
}

}  // namespace
