/*
 * Tests the houses that a player builds with coins, in a launched game, and the rules for token
 * rewards and dated events, on the engine alone. The house tests change a house through its own
 * methods or the menu, then compare prices, the JSON record and the pieces its model shows. Those
 * values are taken before a change wherever the test must show that something survived it.
 */
#include "menus/NMenuManager.h"
#include "menus/home/MenuMain2.h"
#include "metagame/houses/UpgradeGO.h"
#include "platform/config/RemoteConfig.h"
#include "platform/render/Renderer.h"
#include "platform/text/JsonNode.h"
#include "support/RunTest.h"
#include "track/environments/ZubboRunEnvironment.h"
#include "track/events/EventTheme.h"
#include "track/houses/ZubboRunHouses.h"
#include "track/pickups/TokenRewards.h"

namespace {

using HousesTest = RunTest;

// Gives copies, one inner list for each upgrade, which stay valid after the model is gone.
std::vector<std::vector<bool>> ShownPieces(const UpgradeGO& model) {
    std::vector<std::vector<bool>> pieces;
    for (const UpgradeGO::Upgrades& upgrade : model.m_Upgrades) pieces.push_back(upgrade.CurrentlyActive);
    return pieces;
}

std::size_t MeshCount(const UpgradeGO& model) {
    return model.Object().GetAllInChildren<MeshRenderer>(true).size();
}

// A list takes as many items as the upgrade has steps, whatever the length of the default: the house, which knows its
// steps, checks the count. A list too short leaves the prices as they were, with the house's line; an item that is no
// number makes the remote configuration use the default list.
TEST_F(HousesTest, AnUpgradeTakesOnePriceForEachOfItsStepsFromTheRemoteList) {
    Launch();
    ZubboRunHouses& house = *World().houses.at(0);
    HouseUpgrade& upgrade = house.upgrades.at(0);
    // A price found in none of the lists, so prices left alone can be told from prices read.
    constexpr int kBefore = 42;
    // A minus sign is dropped, brackets are optional and surplus items are ignored: "8,9" for one
    // step gives 8. An "x" anywhere brings the default, 100 for one step and 100 to 500 for five.
    const struct {
        int steps;
        std::string_view list;
        std::vector<int> prices;
        bool tooShort = false;
    } cases[]{
        {1, "-5", {5}},
        {1, "[ 7 ]", {7}},
        {1, "8,9", {8}},
        {1, "x", {100}},
        {3, "1,2,3", {1, 2, 3}},
        {5, "-5,-10,-15,-20,-25", {5, 10, 15, 20, 25}},
        {5, "[ 1,2,3,4,5 ]", {1, 2, 3, 4, 5}},
        {5, "[60,7,8,9,10]", {60, 7, 8, 9, 10}},
        {5, "1,2,3", {kBefore, kBefore, kBefore, kBefore, kBefore}, true},
        {5, "1,2,x,4,5", {100, 200, 300, 400, 500}},
    };
    constexpr std::string_view kRefused = "ZRHouses: ParkHouseUpgrade_1 is not a list of";
    for (const auto& [steps, list, expected, tooShort] : cases) {
        SCOPED_TRACE(fmt::format("{} steps, \"{}\"", steps, list));
        upgrade.maxSteps = steps;
        // Prices and built flags are both resized to the step count, and built anew so that no
        // case sees the prices of the one before.
        upgrade.upgradeCosts.assign(steps, UpgradePaymentType{.cost = kBefore});
        upgrade.currentlyActive.assign(steps, false);
        // Taken before SetUp, because earlier cases may have logged the same line; only the rise
        // counts.
        const int lines = CountLogged(kRefused);
        RemoteConfig::Override("ParkHouseUpgrade_1", list);
        house.SetUp();
        std::vector<int> prices;
        for (const UpgradePaymentType& step : upgrade.upgradeCosts) prices.push_back(step.cost);
        EXPECT_EQ(prices, expected);
        EXPECT_EQ(CountLogged(kRefused), lines + (tooShort ? 1 : 0));
    }
}

TEST_F(HousesTest, BuildingStopsAtTheLastStepAndShowsInTheRecord) {
    Launch();
    ZubboRunHouses& house = *World().currentHouse;
    // Seven calls on an upgrade of five steps: the last two must change nothing, so the record
    // still says step 5.
    for (int step = 0; step < 7; ++step) house.UpgradeHouse(0);
    // One step of the second upgrade leaves it unfinished, so the record counts 1 complete
    // upgrade, not 2.
    house.UpgradeHouse(1);

    const JsonNode record = JsonNode::Parse(house.ConstructJSONString()).value();
    EXPECT_EQ(record["upgradesComplete"].AsInt(), 1);
    EXPECT_EQ(record["Upgrades"][0]["complete"].AsText(), "True");
    EXPECT_EQ(record["Upgrades"][0]["upgradeStep"].AsInt(), 5);
    EXPECT_EQ(record["Upgrades"][1]["Currently Active"][0].ToString(), R"({"Upgrade 0":"True"})");

    // What is built already cannot be afforded again.
    const int nextPrice = house.upgrades.at(1).upgradeCosts.at(1).cost;
    // One coin below the price of the second step, as the first is built; the exact price is then
    // enough.
    GameData::localCoinsToSpend = nextPrice - 1;
    EXPECT_FALSE(World().CanAffordCurrentHouse());
    GameData::localCoinsToSpend = nextPrice;
    EXPECT_TRUE(World().CanAffordCurrentHouse());
}

// Only the house in view holds its model. One out of view lets go of it, keeping which pieces are built, also when a
// step is restored meanwhile, and reads it again when viewed, looking as it did.
TEST_F(HousesTest, AHouseOutOfViewLetsGoOfItsModelAndIsReadAgainWhenViewed) {
    Launch();
    MenuMain2& menu = *NMenuManager::Manager->m_MenuMain2;
    ZubboRunHouses& first = *World().houses.at(0);
    ZubboRunHouses& second = *World().houses.at(1);
    ASSERT_EQ(World().currentHouse, &first);
    // The second house has not been viewed yet, so it holds no model.
    EXPECT_EQ(second.upgradeGO.Get(), nullptr);

    first.UpgradeHouse(0);
    first.UpgradeHouse(0);
    const std::string record = first.ConstructJSONString();
    std::vector<std::vector<bool>> shown = ShownPieces(*first.upgradeGO);
    const std::size_t meshes = MeshCount(*World().upgradeObjectClone);
    // A weak pointer does not keep the mesh alive, so its expiry below proves that the last owner
    // has let go.
    const std::weak_ptr<Mesh> geometry = first.upgradeGO->Object().GetAllInChildren<MeshRenderer>(true).at(0)->mesh;

    menu.HouseRightOnClick();
    Step();
    ASSERT_EQ(World().currentHouse, &second);
    EXPECT_EQ(first.upgradeGO.Get(), nullptr);
    EXPECT_TRUE(geometry.expired());
    ASSERT_TRUE(World().upgradeObjectClone);
    // The record comes out the same with no model loaded, so it does not depend on one.
    EXPECT_EQ(first.ConstructJSONString(), record);

    // Restored while the model is away; the expected pieces gain the first one of the second
    // upgrade to match.
    first.RestoreStep(1);
    shown.at(1).at(0) = true;
    menu.HouseLeftOnClick();
    Step();
    ASSERT_EQ(World().currentHouse, &first);
    EXPECT_EQ(second.upgradeGO.Get(), nullptr);
    EXPECT_EQ(ShownPieces(*World().upgradeObjectClone), shown);
    // The model read again has as many meshes as the one let go.
    EXPECT_EQ(MeshCount(*World().upgradeObjectClone), meshes);
}

using PrizesTest = EngineTest;

TEST_F(PrizesTest, AFullTokenCounterIsNoLongerOffered) {
    const TokenRewards reward(std::make_shared<CoreyToken>(), 3);
    reward.token->SetCurrentTokens(1);
    EXPECT_EQ(reward.Chance(), 3);
    // Set through the shared instance, not through the reward's own token, yet the reward's chance
    // drops from 3 to 0: both see the same count.
    CoreyToken::Instance().SetCurrentTokens(2);
    EXPECT_EQ(reward.Chance(), 0);
    // A full counter of one kind does not close off another.
    EXPECT_TRUE(EricaToken::Instance().CanReceive());
}

TEST_F(PrizesTest, AnEventRunsFromItsFirstDayToTheEveOfItsEnd) {
    DateTime::Substitute(DateTime(2026, 3, 10, 23));
    // Today is 10 March 2026. The year in a date is ignored, so the range from 2021 is active. The
    // first day counts and the last does not: 01/03 to 10/03 is over. A range across the new year,
    // 01/12 to 01/04, is inactive, and so is one with an unreadable date.
    const std::tuple<const char*, const char*, bool> cases[]{
        {"10/03/2021", "11/03/2021", true}, {"01/02", "01/04", true},  {"01/03", "10/03", false},
        {"11/03", "01/04", false},          {"01/12", "01/04", false}, {"soon", "01/04", false},
    };
    // One event serves all the cases, so CheckIfActive must read the dates afresh at each call.
    EventTheme event;
    for (const auto& [start, end, active] : cases) {
        event.startDate = start;
        event.endDate = end;
        EXPECT_EQ(event.CheckIfActive(), active) << start << " to " << end;
    }
}

}  // namespace
