#include "support/RunTest.h"
#include "track/coins/CoinCircleGenerator.h"
#include "track/coins/CoinCurveGenerator.h"
#include "track/coins/GameCoinManager.h"

namespace {

using CoinTest = RunTest;

TEST_F(CoinTest, AnArcHasMoreCoinsAtSpeedAndTheShapeOfItsJump) {
    GameCoinManager& pool =
        *Spawn(R"(<object><GameCoinManager CoinPrefab="@Props/Coin"/></object>)").Get<GameCoinManager>();
    const auto arc = [&](float speed, int least, int most, CoinJumpType type, bool centred) {
        GameData::PlayerRunSpeed = speed;
        stCell cell(Vec3(0), enCellDir::North, enCellType::RunA, nullptr);
        CoinCurveGenerator::GenerateCurve({0, 0, 100}, 10, cell, pool, least, most, type, centred, 1);
        std::vector<Vec3> places;
        for (const Coin* coin : cell.m_Coins) places.push_back(coin->Position);
        return places;
    };
    EXPECT_EQ(arc(0.375f, 6, 10, CoinJumpType::STANDARD, false).size(), 6);
    EXPECT_EQ(arc(0.6f, 6, 10, CoinJumpType::STANDARD, false).size(), 10);
    EXPECT_EQ(arc(0.375f, 1, 1, CoinJumpType::STANDARD, true), std::vector{Vec3(0, 0, 95)});
    EXPECT_LE(arc(0.6f, -2'000'000'000, 2'000'000'000, CoinJumpType::STANDARD, false).size(), 200);

    const std::vector<Vec3> spring = arc(0.375f, 3, 3, CoinJumpType::SPRING, false);
    EXPECT_NEAR(spring.at(0).z, 105, 0.1f);
    EXPECT_NEAR(spring.at(1).y, 4, 0.1f);
    EXPECT_NEAR(spring.at(2).z, 120, 0.2f);
}

TEST_F(CoinTest, ARingPaysForEachCoinOnceAndLeavesThePoolWhole) {
    StartRun();
    GameCoinManager& pool = *World().m_CoinManager;
    const std::shared_ptr<stCell> cell = Lay(DWTile{});
    // In the opposite lane, from which a ring is reached but its single coins are not.
    Runner().OnSwipeReceived(Swipe::SwipeDirection::Right);
    cell->m_CoinCircles.push_back(std::make_unique<CoinCircleGenerator>());
    cell->m_CoinCircles.back()->OnStart(*cell, pool, 12, cell->CellPosition + Vec3(-1.5f, 0.5f, 0));

    RunThrough(*cell);
    EXPECT_EQ(GameData::CoinsCollectedOnRun, 12);
    Wait(3);
    EXPECT_TRUE(pool.Coins.empty());
    EXPECT_FALSE(Logged("Inactive coins already has this coin!"));
    EXPECT_TRUE(std::ranges::all_of(pool.InactiveCoins, [](const Coin* coin) { return coin != nullptr; }));
}

// How long a release takes for a cell of many coins is measured by the bench's test run over a tile of 100,000 coins;
// here, that a release of a full cell beside a full pool gives back its own coins, and only those.
TEST_F(CoinTest, ReleasingACellGivesBackItsOwnCoinsAndLeavesTheOthersInPlay) {
    StartRun();
    GameCoinManager& pool = *World().m_CoinManager;
    constexpr int kCoinsElsewhere = 5000;
    constexpr int kCoinsOnCell = 1000;
    const std::size_t inPlay = pool.Coins.size() + kCoinsElsewhere;
    for (int i = 0; i < kCoinsElsewhere; ++i) pool.SpawnCoin({0, 0, -1000});
    // Half of them ride on obstacles.
    DWTile tile;
    for (int i = 0; i < kCoinsOnCell / 2; ++i) {
        const float z = -19 + 38.f * static_cast<float>(i) / static_cast<float>(kCoinsOnCell);
        tile.CoinLocations.emplace_back(1.5f, 0.6f, z);
        tile.Obstacles.push_back({.PositionNodes = {{-1.5f, 0, z}}, .CoinLocations = {{0, 2, 0}}});
    }
    World().eventSpawnTime = 0;  // or a token could take a coin's place
    const std::shared_ptr<stCell> cell = Lay(std::move(tile));
    ASSERT_EQ(cell->m_Coins.size(), kCoinsOnCell);
    const std::size_t free = pool.InactiveCoins.size();

    cell->Release();
    EXPECT_TRUE(cell->m_Coins.empty() && cell->m_ObstacleList.empty());
    EXPECT_EQ(pool.Coins.size(), inPlay);
    EXPECT_EQ(pool.InactiveCoins.size(), free + kCoinsOnCell);
    EXPECT_TRUE(std::ranges::all_of(pool.Coins, [](const Coin* coin) { return coin && coin->IsActive; }));
    EXPECT_TRUE(std::ranges::none_of(pool.InactiveCoins, [](const Coin* coin) { return coin && coin->IsActive; }));
    EXPECT_FALSE(Logged("Inactive coins already has this coin!"));
}

}  // namespace
