/*
 * Checks how the editor finds model paths for obstacles and tiles. The first test reads entries of
 * the path table by name, the second goes from an obstacle type and a theme to a path, and the
 * third from a tile type, a theme and a place. The second mostly compares with table lookups
 * instead of literal paths, so moving a model to another folder is mainly felt in the first.
 */
#include <gtest/gtest.h>

#include "editor/RESettings.h"
#include "editor/scene/REModels.h"
#include "support/EngineTest.h"

namespace {

using Paths = RESettings::ResourceData;
using REModels::Setting;

class ModelPathTest : public EngineTest {};

TEST_F(ModelPathTest, TheObstacleTableHoldsEveryKindOfEveryEnvironment) {
    EXPECT_EQ(Paths::Count(), 532);
    // The name of an entry does not tell its folder: Park_Avoid_1 lies under City and
    // City_Grind_Start under Park. Some entries end at a folder, and Island_Bus_2 is present with
    // no path.
    for (const auto& [name, path] : {
             // Only this element names its type. The bare braces after it give the compiler
             // nothing to deduce from, so a pair has to stay first.
             std::pair{"Park_Avoid_2", "Obstacles/Park/Avoid/Golf Car A"},
             {"Park_Avoid_1", "Obstacles/City/Avoid/Bus"},
             {"WildWest_Jump_9", "Obstacles/Wild West/Jump/Well"},
             {"Future_Avoid_3", "Obstacles/Future/Avoid/"},
             {"Park_Grind_Start", "Obstacles/Park/Grind/Grind Start"},
             {"City_Grind_Start", "Obstacles/Park/Grind/Grind Start"},
             {"City_Trailer_2", "Obstacles/Park/Long/Trailer 2"},
             {"Subway_Train_Trailer_12", "Obstacles/Park/Long/Train Trailer 12"},
             {"Arctic_Jump_Slide_3", "Obstacles/Arctic/Jump & Slide/Sign_Jump_slide 2"},
             {"Suburbs_Ramp_3", "Obstacles/City/Ramp/Trailer_B_Ramp"},
             {"Islands_Spring_Platform", "Obstacles/City/Spring/Spring_Platform"},
             {"Island_Scaffold_Start_Trigger", "Obstacles/Future/Scaffold/"},
             {"Island_Bus_2", ""},
             {"ObstaclePath", "Obstacles/"},
         }) {
        EXPECT_EQ(Paths::Path(name), path) << name;
    }
}

TEST_F(ModelPathTest, AnObstacleTakesItsSegmentsEnvironment) {
    EXPECT_EQ(REModels::ObstaclePath(QNObstacleType::AVOID1, enCellTheme::Future), Paths::Path("Future_Avoid_1"));
    // Islands borrows the City entry for this bus, but has an entry of its own for the spring
    // platform below.
    EXPECT_EQ(REModels::ObstaclePath(QNObstacleType::BUSLONG6, enCellTheme::Islands), Paths::Path("City_Bus_6"));
    EXPECT_EQ(REModels::ObstaclePath(QNObstacleType::SPRING_PLATFORM, enCellTheme::Islands),
              Paths::Path("Islands_Spring_Platform"));
    for (const enCellTheme theme : {enCellTheme::City, enCellTheme::Islands, enCellTheme::Arctic}) {
        EXPECT_EQ(REModels::ObstaclePath(QNObstacleType::SCAFFOLD_TRIGGER_END, theme), "Obstacles/City/Avoid/Bus");
    }
}

TEST_F(ModelPathTest, ATileTakesItsModelByTypeThemeAndPlace) {
    const auto islands = [](SegmentSpawnLoc location) { return Setting{enCellTheme::Islands, location}; };
    using enum SegmentSpawnLoc;
    EXPECT_EQ(REModels::TilePath(enCellType::RunB, islands(Tunnel)), "Env/Island/Tunnel/Island_Tunnel");
    EXPECT_EQ(REModels::TilePath(enCellType::RunB, islands(Park)), "Env/Island/Inner/Island_A_1");
    EXPECT_EQ(REModels::TilePath(enCellType::StartTile, islands(Anywhere)), "Env/Island/Inner/Arctic_City");
    for (const SegmentSpawnLoc location : {InnerCity, OuterCity, Park}) {
        EXPECT_EQ(REModels::TilePath(enCellType::StartTile, islands(location)), "Env/Island/Inner/Island_Start");
    }
    EXPECT_EQ(REModels::TilePath(enCellType::AreaTransition, islands(FromOuterCity)),
              "Env/Island/Inner/Island_Tunnel_Entrance");
    // Home gives the City model even when the setting says Islands, and also when there is no
    // setting.
    for (const std::optional<Setting> setting : {std::optional(islands(Tunnel)), std::optional<Setting>()}) {
        EXPECT_EQ(REModels::TilePath(enCellType::Home, setting), "Env/City/Inner City/City_InnerCity_A");
    }
}

}  // namespace
