/*
 * Lays tiles in the running game and checks which pick-ups appear on them and what taking them
 * does. The usual path is to set the waiting timers, lay a tile made by the fixture, compare the
 * cell's list of types, run through the cell and read the counters in the game and player data.
 * Timers have to be set before the tile is laid, because placing is decided then. Some tests go
 * round that path: they push objects straight into a cell, or hand a coin to the coin manager, to
 * get a situation that laying would not give.
 */
#include <array>
#include <optional>
#include <set>

#include "core/PoolingManager.h"
#include "platform/config/RemoteConfig.h"
#include "platform/render/ParticleEffect.h"
#include "progression/DailyTaskManager.h"
#include "progression/Mission.h"
#include "support/RunTest.h"
#include "track/coins/Coin.h"
#include "track/coins/GameCoinManager.h"
#include "track/pickups/PowerUpObject.h"
#include "track/pickups/Tokens.h"

namespace {

using enum PowerUpType;
using Types = std::vector<PowerUpType>;

// Longer than the waits tried in the placing table, the highest of which is 26, so with this value
// waiting is not what holds a pick-up back.
constexpr float kLongAgo = 1000;

class PickupsTest : public RunTest {
protected:
    PickupsTest() { StartRun(); }

    // The tile has a single power-up point in the middle lane, z being measured from the cell's
    // centre. The default chance of 100 takes luck out of the result.
    static std::shared_ptr<DWTile> TileWith(PowerUpType type, float chance = 100, float z = 0) {
        return std::make_shared<DWTile>(DWTile{.Powerups = {{type, {0, 0.6f, z}, chance, false}}});
    }

    // Keeps the order of the cell's list, so a comparison with the result checks order and number
    // as well as kind.
    static Types PlacedOn(const std::shared_ptr<stCell>& cell) {
        Types types;
        for (const auto& powerup : cell->PowerUps) types.push_back(powerup->type);
        return types;
    }
};

// Three cards collected within one frame must give three copies side by side, not one that is
// started again; two seconds later none may be left among the runner's children.
TEST_F(PickupsTest, AChestCardsConfettiIsShownUnderTheRunnerAndGoneOnceItHasPlayed) {
    const auto copies = [] {
        return std::ranges::count(Runner().PlayerTransform->Children(), "CollectablePopParticle", &SceneObject::Name);
    };
    for (const int cards : {1, 3}) {
        for (int card = 0; card < cards; ++card) Runner().ChestCardCollected();
        Step();
        EXPECT_EQ(copies(), cards);
        Wait(2);
        EXPECT_EQ(copies(), 0);
    }
}

TEST_F(PickupsTest, APowerupNeedsAWaitAndThenLuckOrALongerWait) {
    // The magnet rows bracket two limits. With a chance of 100 it is missing after 8.9 and placed
    // after 9.1; with -1, which no roll can meet, it is missing after 24 and placed after 26. The
    // last three types stay away even with full chance and a wait of 26.
    const std::tuple<PowerUpType, float, float, Types> cases[]{
        {Magnet, 100, 8.9f, {}},   {Magnet, 100, 9.1f, {Magnet}}, {Magnet, -1, 24, {}},     {Magnet, -1, 26, {Magnet}},
        {MysteryBox, 100, 26, {}}, {Boost, 100, 26, {}},          {ChestCard, 100, 26, {}},
    };
    for (const auto& [type, chance, waited, expected] : cases) {
        World().timeSincePowerupSpawned = waited;
        EXPECT_EQ(PlacedOn(Lay(TileWith(type, chance))), expected) << chance << "% after " << waited;
    }
    // The remote chance overrules both ways in: the tile still offers 100 and the wait is far
    // beyond 26, yet nothing is placed.
    RemoteConfig::Override("GlobalPowerupChance", "0");
    World().timeSincePowerupSpawned = kLongAgo;
    EXPECT_EQ(PlacedOn(Lay(TileWith(Magnet))), Types{});
}

TEST_F(PickupsTest, ALetterOrCardBorrowsAPointAndComesAgainWhenItWasCleared) {
    const std::shared_ptr<DWTile> tile = TileWith(Magnet);
    for (const auto& [timer, type] : {std::pair(&Runner().dailyLetterTimePlayed, DailyTaskLetter),
                                      std::pair(&Runner().globalTimePlayed, ChestCard)}) {
        *timer = kLongAgo;
        // The timer is set once, but the tile is laid three times. Both ways of clearing a cell
        // must therefore make the item due again, or the third cell would lack it.
        Lay(tile)->RemoveObstacles();
        Lay(tile)->RemoveObstaclesIfNear(500);
        const std::shared_ptr<stCell> cell = Lay(tile);
        EXPECT_EQ(PlacedOn(cell), Types{type});
        RunThrough(*cell);
    }
    EXPECT_EQ(DailyTaskManager::Manager->m_WordLetterIndex, 1);
    EXPECT_EQ(PlayerData::CurrentChestCards(), 1);

    World().timeSincePowerupSpawned = kLongAgo;
    // With the letter and the card both collected, neither is due, and the point yields the magnet
    // it was made for.
    EXPECT_EQ(PlacedOn(Lay(tile)), Types{Magnet});
}

TEST_F(PickupsTest, ALetterAtTheVeryStartOfItsCellIsCollected) {
    Runner().dailyLetterTimePlayed = kLongAgo;
    // A cell is 39.95 long around its centre and so begins at -19.975; the point at -19.5 lies
    // less than half a unit behind that edge, where a check that starts late would miss it.
    RunThrough(*Lay(TileWith(Magnet, 100, -19.5f)));
    EXPECT_EQ(DailyTaskManager::Manager->m_WordLetterIndex, 1);
}

TEST_F(PickupsTest, EveryPickupOfACellIsCollected) {
    World().timeSincePowerupSpawned = World().eventSpawnTime = kLongAgo;
    const std::shared_ptr<DWTile> tile = TileWith(Magnet);
    tile->CoinLocations = {{0, 0.6f, 0}, {0, 0.6f, 5}};
    const std::shared_ptr<stCell> cell = Lay(tile);
    // Two coin places and one power-up point give three pick-ups in all: a token, a magnet and a
    // single coin, which is why one coin is expected below. The extra parentheses keep the macro
    // from splitting its argument at the comma inside the braces.
    ASSERT_EQ(PlacedOn(cell), (Types{EventToken, Magnet}));

    RunThrough(*cell);
    EXPECT_EQ(PlayerData::Tokens(), 1);
    EXPECT_GT(GameData::MagnetTimeRemaining, 0);
    EXPECT_EQ(GameData::CoinsCollectedOnRun, 1);
}

// Stacked at one place, the pick-ups are taken in their order; a glider among them clears the ones after it, which
// count as missed rather than taken.
TEST_F(PickupsTest, AStackOfPickupsIsTakenInItsOrderUntilAGliderClearsTheRest) {
    constexpr int kStacked = 300;
    const std::shared_ptr<stCell> cell = Lay(std::make_shared<DWTile>());
    // Adds straight to the cell's list, past the rules of waiting and chance. Each object is made
    // from the magnet's prefab whatever its type; the type passed along decides what taking it
    // does.
    const auto stack = [&](PowerUpType type) {
        const Vec3 place = cell->CellPosition + Vec3(0, 0.6f, -10);
        cell->PowerUps.push_back(
            std::make_shared<PowerUpObject>(PoolingManager::Create(World().PowerupPrefabs.MagnetPrefab, place), type));
    };
    for (int token = 0; token < kStacked; ++token) stack(EventToken);
    stack(Fly);
    for (int token = 0; token < kStacked; ++token) stack(EventToken);

    RunThrough(*cell);
    EXPECT_EQ(PlayerData::Tokens(), kStacked);
    // Of the 601 objects, the 300 tokens before the glider and the glider itself count, which
    // makes 301. The 300 behind it appear in neither count, though the list ends up empty.
    EXPECT_EQ(GameData::PowerupsCollected, kStacked + 1);
    EXPECT_EQ(Runner().currentPlayerState, PlayerState::Flying);
    EXPECT_TRUE(cell->PowerUps.empty());
}

// No shipped tile has a boost point.
TEST_F(PickupsTest, ABoostClearsTheWayAndTheLastPresentUnlocksSanta) {
    // One short of the goal, so the single present on the tile completes it. It lies at -15, ahead
    // of the boost at -10 and the obstacle at 5, and is thus reached first.
    SantaToken::Instance().SetCurrentTokens(99);
    World().timeSincePowerupSpawned = kLongAgo;
    const std::shared_ptr<DWTile> tile = TileWith(ChristmasPresent, 100, -15);
    tile->Obstacles = {{QNObstacleType::AVOID1, {{0, 0, 5}}}};
    const std::shared_ptr<stCell> cell = Lay(tile);
    const Vec3 place = cell->CellPosition + Vec3(0, 0.6f, -10);
    // Pushed by hand because laying does not place a boost, as the table of the placing test
    // shows. The runner would meet the obstacle 15 units further on in the middle lane.
    cell->PowerUps.push_back(
        std::make_shared<PowerUpObject>(PoolingManager::Create(World().PowerupPrefabs.MagnetPrefab, place), Boost));

    RunThrough(*cell);
    EXPECT_TRUE(GameData::UnlockedSanta);
    EXPECT_GT(GameData::PlayerRunSpeed, 1);
    Wait(1.3f);
    EXPECT_EQ(Runner().currentPlayerState, PlayerState::Running);
    EXPECT_LT(GameData::PlayerRunSpeed, 0.4f);
}

// The doublers have 0.5 seconds of their own and the magnet 2. After 1.5 seconds their time is
// long over but the magnet still has 0.5 left, so both stay at 2; after 2.1 seconds in total both
// are back at 1.
TEST_F(PickupsTest, DoubledCoinsAndScoreLastUntilTheMagnetHasRunOutToo) {
    GameData::MagnetTimeRemaining = 2;
    GameData::CoinMultiplierTimeRemaining = GameData::ScoreMultiplierTimeRemaining = 0.5f;
    GameData::CoinMultiplier = GameData::PickupMultipier = 2;
    Wait(1.5f);
    EXPECT_EQ(GameData::CoinMultiplier, 2);
    EXPECT_EQ(GameData::PickupMultipier, 2);
    Wait(0.6f);
    EXPECT_EQ(GameData::CoinMultiplier, 1);
    EXPECT_EQ(GameData::PickupMultipier, 1);
}

TEST_F(PickupsTest, AGlideClearsTheTrackBehindDustAndACloud) {
    World().timeSincePowerupSpawned = kLongAgo;
    const std::shared_ptr<DWTile> tile = TileWith(Fly);
    // Stands in a side lane, 1.5 from the middle, so the runner does not touch it and its
    // disappearance can be put down to the glide.
    tile->Obstacles = {{QNObstacleType::AVOID1, {{1.5f, 0, 10}}}};
    const std::shared_ptr<stCell> cell = Lay(tile);
    const ParticleEffect& dust = *Runner().ClearingSmoke;
    // Ends with the pick-up, or one unit past it if it was not taken, so a failure cannot loop for
    // ever. Until then no dust may show.
    while (Runner().currentPlayerState != PlayerState::Flying &&
           GameData::PlayerPosition.z < cell->CellPosition.z + 1) {
        EXPECT_FALSE(dust.IsPlaying());
        Step();
    }
    EXPECT_TRUE(cell->m_ObstacleList.empty());
    EXPECT_TRUE(dust.IsPlaying());

    // The track is rebuilt as the flight ends, behind a cloud.
    constexpr int kLongerThanAFlight = 60 * 12;
    for (int step = 0; step < kLongerThanAFlight && Runner().currentPlayerState == PlayerState::Flying; ++step) Step();
    EXPECT_EQ(Runner().currentPlayerState, PlayerState::Running);
    EXPECT_TRUE(Runner().GlideCloud->IsPlaying());
}

TEST_F(PickupsTest, FlyingCoinsHoldALaneForFourLinesThenWeaveHalfALaneAtATime) {
    World().timeSincePowerupSpawned = kLongAgo;
    Lay(TileWith(Fly));

    // Each line is two coins laid at once; a pooled coin may come back at once in a new place.
    std::set<std::pair<const Coin*, float>> seen;
    std::vector<float> lanes;
    constexpr int kEnoughSteps = 60 * 15;
    // Twenty-one lines are one and a half rounds of the fourteen-line pattern, enough to see it
    // wrap. The 900 steps are a limit for the case that too few lines come.
    for (int step = 0; step < kEnoughSteps && lanes.size() < 21; ++step) {
        Step();
        std::set<std::pair<const Coin*, float>> now;
        std::optional<float> laid;
        for (const auto& cell : World().m_cells) {
            for (const Coin* coin : cell->m_FlyingCoins) {
                const std::pair key(coin, coin->Position.z);
                // Keeps one x for the step however many new coins it finds, so the two coins of a
                // line give one entry in the list.
                if (!seen.contains(key)) laid = coin->Position.x;
                now.insert(key);
            }
        }
        if (laid) lanes.push_back(*laid);
        // Replaced rather than added to: a coin that has left the track is forgotten and counts as
        // new if it returns, even to an earlier place.
        seen = std::move(now);
    }
    // Lines that find no track far enough ahead are left out, so the trail is matched wherever it begins.
    constexpr std::array kAway{0.f, 0.f, 0.f, 0.f, 0.5f, 1.f, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 1.f, 0.5f, 0.f};
    ASSERT_EQ(lanes.size(), 21u);
    // Compares the whole trail with the pattern entered at `start`; from 12, for instance, it
    // expects 0.5, 0, 0 and so on.
    const auto matchesFrom = [&](std::size_t start) {
        for (std::size_t line = 0; line < lanes.size(); ++line) {
            if (std::abs(lanes[line]) != kAway[(start + line) % kAway.size()]) return false;
            // The first check ignores the side, so a leap from 1.5 to -1.5 would pass it; this one
            // rejects the difference of 3.
            if (line > 0 && std::abs(lanes[line] - lanes[line - 1]) > 0.5f) return false;
        }
        return true;
    };
    std::size_t start = 0;
    while (start < kAway.size() && !matchesFrom(start)) ++start;
    EXPECT_LT(start, kAway.size()) << ::testing::PrintToString(lanes);
}

}  // namespace

namespace {

// Gives the position of the first mission of that type. A type that is not in the table yields the
// table's size, which is no valid index.
int MissionOf(MissionType type) {
    const auto& missions = Mission::OneStarMissions;
    return static_cast<int>(std::ranges::find(missions, type, &Mission::Type) - missions.begin());
}

TEST_F(PickupsTest, ACoinTakenInFlightCountsOnceForEachFlyingCounterThroughItsOneCall) {
    // No mission of the table counts PickupWithGlider, so the gliding mission and the two counts of coins in flight
    // stand for the three.
    GameData::CoinMultiplier = 2;
    Mission::CurrentMissionA = MissionOf(MissionType::CollectCoinsWithGlider);
    Mission& gliding = Mission::OneStarMissions.at(Mission::CurrentMissionA);
    const int flown = GameData::CoinsCollectedFlying;
    const int storedFlown = PlayerData::CoinsCollectedFlying();
    // Collects a coin through the manager without any running, after setting the mission back to
    // 0, so the result is what this one coin added in the given state.
    const auto take = [&](PlayerState state) {
        gliding.SetProgress(0);
        Runner().currentPlayerState = state;
        World().m_CoinManager->CollectCoin(*World().m_CoinManager->SpawnCoin(GameData::PlayerPosition));
        return gliding.Progress();
    };
    EXPECT_EQ(take(PlayerState::Flying), 1) << "the coin's own value, once";
    EXPECT_EQ(GameData::CoinsCollectedFlying, flown + 2) << "the coins, multiplied";
    EXPECT_EQ(PlayerData::CoinsCollectedFlying(), storedFlown + 2);
    EXPECT_EQ(take(PlayerState::Running), 0);
    EXPECT_EQ(GameData::CoinsCollectedFlying, flown + 2);

    // Whatever credits coins calls GameData alone, which feeds all of them.
    gliding.SetProgress(0);
    Runner().currentPlayerState = PlayerState::Flying;
    GameData::AddCoinsToRun(3);
    EXPECT_EQ(gliding.Progress(), 3);
    // Three coins doubled are 6, on top of the 2 from the coin taken above. The mission gets the
    // plain 3.
    EXPECT_EQ(GameData::CoinsCollectedFlying, flown + 8);
    EXPECT_EQ(PlayerData::CoinsCollectedFlying(), storedFlown + 8);
}

}  // namespace
