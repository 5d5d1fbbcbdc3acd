/*
 * Checks that level data written as JSON comes back as tile definitions and segments, and that a
 * bad entry raises an error carrying its name. The two tile tests go through the fixture, which
 * writes the tile file, spawns a loader and loads, in that order. The segment test writes tiles
 * and segments and then launches the whole game, so it also shows that the track is built from
 * what was read.
 */
#include <gmock/gmock.h>

#include "support/RunTest.h"
#include "track/environments/ZubboRunEnvironment.h"
#include "track/level/DWTileLoader.h"

namespace {

class LevelDataTest : public RunTest {
protected:
    void WriteTiles(std::string_view tiles) const {
        // Doubled braces are literal to fmt. The tiles go in as an argument, so their own braces
        // need no doubling.
        WriteResource("JSON/LevelData/ServerData_Tiles.json", fmt::format(R"({{"Tiles":[{}]}})", tiles));
    }

    const DWTileLoader::Dictionary& ReadTiles(std::string_view tiles) {
        WriteTiles(tiles);
        Spawn("<object><DWTileLoader/></object>");
        DWTileLoader::Load("ServerData_Tiles");
        return *DWTileLoader::tileList();
    }
};

TEST_F(LevelDataTest, ReadsQuotedAndBareValuesAndFillsInDefaults) {
    const DWTile& tile = *ReadTiles(R"({"Name":"A", "Type":"RunC", "CoinLocations":["1.5,0,20,7"],
        "CoinCurveData":[{"JumpType":"SPRING", "MinCoins":"", "MaxCoins":12, "FromCenter":"TRUE"}],
        "Powerups":[{"type":"Fly"}, {"type":"Magnet", "chance":"40", "UseGlobalChance":false, "location":"0,1,2"}],
        "Obstacles":[
          {"type":"BUSLONG4", "activationDistance":"30", "rotationActivationDistance":0, "speed":2, "wrapMode":"Clamp"},
          {"type":"JUMP2", "activationDistance":0, "rotationActivationDistance":0, "speed":0, "rotationSpeed":"",
           "wrapMode":"PingPong", "hitSound":"HIT_WOOD"}]})")
                              .at("A");

    EXPECT_EQ(tile.Type, enCellType::RunC);
    // Only the first three of the four numbers in the location are kept.
    EXPECT_EQ(tile.CoinLocations, std::vector{Vec3(1.5f, 0, 20)});
    EXPECT_THAT(tile.CoinCurves.at(0), testing::FieldsAre(CoinJumpType::SPRING, Vec3(0), 6, 12, true));
    EXPECT_THAT(tile.Powerups.at(0), testing::FieldsAre(PowerUpType::Fly, Vec3(0), 100, true));
    EXPECT_THAT(tile.Powerups.at(1), testing::FieldsAre(PowerUpType::Magnet, Vec3(0, 1, 2), 40, false));
    const auto summary = [&](int i) {
        const QNObstacleDefinition& obstacle = tile.Obstacles.at(i);
        return std::tuple(obstacle.NodeWrapMode, obstacle.RotationSpeed, obstacle.hitSoundToPlay);
    };
    // Clamp is read as Once; the speed of 1 and the DEFAULT sound stand in for the fields this
    // obstacle leaves out.
    EXPECT_EQ(summary(0), std::tuple(WrapMode::Once, 1.f, ObstacleHitSound::DEFAULT));
    EXPECT_EQ(summary(1), std::tuple(WrapMode::PingPong, 0.f, ObstacleHitSound::HIT_WOOD));
}

TEST_F(LevelDataTest, AFaultyTileIsNamedAndEndsTheReading) {
    // In turn: a type in the wrong case, a location with two numbers, a flag that is no boolean,
    // an obstacle with only a type, and a name already taken.
    for (const std::string_view faulty : {
             R"("Name":"Bad", "Type":"runa")",
             R"("Name":"Bad", "Type":"RunA", "CoinLocations":["1,2"])",
             R"("Name":"Bad", "Type":"RunA", "Powerups":[{"type":"Fly", "UseGlobalChance":"maybe"}])",
             R"("Name":"Bad", "Type":"RunA", "Obstacles":[{"type":"JUMP1"}])",
             R"("Name":"Good", "Type":"RunB")",
         }) {
        SCOPED_TRACE(faulty);
        const auto& tiles = ReadTiles(
            fmt::format(R"({{"Name":"Good", "Type":"RunA"}}, {{{}}}, {{"Name":"Later", "Type":"RunA"}})", faulty));
        EXPECT_TRUE(TookError(faulty.find("Bad") != faulty.npos ? "at \"Bad\"" : "at \"Good\""));
        // Good comes before the faulty tile and Later after it, so a size of one means that
        // reading stopped at the fault. For the repeated name, RunA below shows that the first
        // entry wins over the second, RunB.
        ASSERT_EQ(tiles.size(), 1);
        EXPECT_EQ(tiles.at("Good")->Type, enCellType::RunA);
    }
}

TEST_F(LevelDataTest, SegmentsAreFiledByThemeAndPlaceAndTheGameBootsOnWhatWasRead) {
    const auto segment = [](std::string_view name, std::string_view location, std::string_view tile) {
        return fmt::format(R"({{"Name":"{}", "theme":"Park", "location":"{}", "Tiles":["{}"], "MinSpawnDistance":0,
                               "MaxSpawnDistance":0, "TimeUntilNextAllowed":0}})",
                           name, location, tile);
    };
    WriteTiles(R"({"Name":"A", "Type":"RunA"})");
    WriteResource(
        "JSON/LevelData/ServerData_Segments.json",
        fmt::format(R"({{"Segments":[{},{},{},{}]}})", segment("Street", "InnerCity", "A"), segment("Unfiled", "", "A"),
                    segment("Exit", "FromTunnel", "A"), segment("Broken", "InnerCity", "B")));
    Launch();

    EXPECT_TRUE(TookError("at \"Broken\""));
    const ZubboRunEnvironment& park = *World().EnvironmentOf(enCellTheme::Park);
    // Street alone is left here: Exit belongs to another list, and Broken names tile B, which was
    // not written.
    EXPECT_EQ(park.InnerCitySegments.size(), 1);
    EXPECT_EQ(park.FromTunnelTransitionSegments.at(0)->Name, "Exit");
    EXPECT_TRUE(World().EnvironmentOf(enCellTheme::City)->InnerCitySegments.empty());
    EXPECT_EQ(World().m_cells.at(1)->TileDefinition->Segment, "Street");
}

}  // namespace
