/*
 * Tests how track cells are linked to each other and how a cell gives up its coins, on cells built
 * by hand without a running game. The coins come from a pool spawned for the test, so what a cell
 * lets go of can be counted there.
 */
#include "core/GameData.h"
#include "support/EngineTest.h"
#include "track/coins/GameCoinManager.h"
#include "track/stCell.h"

namespace {

using CellTest = EngineTest;

std::shared_ptr<stCell> Cell(enCellDir direction, Vec3 position = Vec3(0)) {
    return std::make_shared<stCell>(position, direction, enCellType::RunA, nullptr);
}

TEST_F(CellTest, NeighboursFollowTheDirectionOfTheTrack) {
    using enum enCellDir;
    // Pairs a direction with the side on which the following cell keeps the one before it: on
    // track going north, that is its southern neighbour.
    const std::pair<enCellDir, std::weak_ptr<stCell> stCell::*> cases[]{{North, &stCell::NeighbourS},
                                                                        {East, &stCell::NeighbourW},
                                                                        {West, &stCell::NeighbourE},
                                                                        {South, &stCell::NeighbourN}};
    for (const auto& [direction, behind] : cases) {
        const auto before = Cell(direction), after = Cell(direction);
        stCell::Link(before, after);
        EXPECT_EQ(before->GetNextCell(), after) << static_cast<int>(direction);
        EXPECT_EQ(((*after).*behind).lock(), before) << static_cast<int>(direction);
        EXPECT_EQ(after->Previous(), before) << static_cast<int>(direction);
    }
    // A cell without a direction has no side to look on, so both lookups give null.
    const auto nowhere = Cell(None);
    EXPECT_EQ(nowhere->GetNextCell(), nullptr);
    EXPECT_EQ(nowhere->Previous(), nullptr);
}

TEST_F(CellTest, CoinsTakenAwayCountAsMissedAndReleaseEmptiesTheCell) {
    GameCoinManager& pool =
        *Spawn(R"(<object><GameCoinManager CoinPrefab="@Props/Coin"/></object>)").Get<GameCoinManager>();
    GameData::PlayerPosition = Vec3(0);
    GameData::CoinsMissed = 0;
    const auto cell = Cell(enCellDir::North, {0, 0, 20});
    for (const float z : {5.f, 15.f, 25.f, 60.f}) cell->m_Coins.emplace_back(pool.SpawnCoin({0, 0, z}));
    for (const float z : {10.f, 50.f}) cell->m_FlyingCoins.emplace_back(pool.SpawnCoin({0, 3, z}));
    cell->HasInitialized = cell->HasInitializedObstacles = cell->HasInitializedPowerups = true;

    // With the runner at 0, the coins at 5 and 15 and the flying one at 10 go, which makes 3
    // missed; those at 25, 60 and 50 stay.
    cell->RemoveObstaclesIfNear(20);
    EXPECT_EQ(GameData::CoinsMissed, 3);
    EXPECT_EQ(cell->m_Coins.size(), 2);
    ASSERT_EQ(cell->m_FlyingCoins.size(), 1);
    EXPECT_EQ(cell->m_FlyingCoins.front()->Position.z, 50);

    cell->Release();
    // The 3 coins left on the cell count as missed too, on top of the first 3.
    EXPECT_EQ(GameData::CoinsMissed, 6);
    EXPECT_TRUE(cell->m_Coins.empty() && cell->m_FlyingCoins.empty() && pool.Coins.empty());
    EXPECT_EQ(pool.InactiveCoins.size(), 6);
    EXPECT_FALSE(cell->HasInitialized || cell->HasInitializedObstacles);
    // Release clears the other two flags but leaves this one set.
    EXPECT_TRUE(cell->HasInitializedPowerups);
}

}  // namespace
