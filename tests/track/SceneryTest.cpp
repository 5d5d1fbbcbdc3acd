/*
 * Checks two kinds of scenery that animate themselves: objects that cross their cell, and a group
 * whose members light up in turn. The first test compares positions before and after the runner
 * enters the cell, the second samples the group at fixed times.
 */
#include "core/PoolingManager.h"
#include "support/RunTest.h"

namespace {

using SceneryTest = EngineTest;

TEST_F(SceneryTest, MovingSceneryCrossesItsCellWhileTheRunnerIsThere) {
    Spawn("<object><PoolingManager/></object>");
    SceneObject& tile = Spawn(R"(<object>
        <object name="Tram"><GameSceneryObject IsMoving="true" PositionOffset="5 0 0"/></object>
        <object name="Cart"><GameSceneryObject IsMoving="true" IsOnCrossroad="true" OffsetMultiplier="-1"/></object>
      </object>)");
    const auto cell = std::make_shared<stCell>(Vec3(0, 0, 100), enCellDir::North, enCellType::RunA, nullptr);
    cell->SetCellModel(PoolingManager::Create(&tile));
    const auto expectAt = [&](std::string_view name, Vec3 place) {
        EXPECT_LT(glm::distance(cell->CellModel()->gameObject()->Find(name)->Position(), place), 0.01f) << name;
    };

    GameData::PlayerTimer = 1;
    Step();
    expectAt("Tram", {5, 0, 119.975f});

    GameData::PlayerCurrentCell = cell;
    Step();
    // The tram has gone from 19.975 beyond the cell's centre at z 100 to as far before it. The
    // cart runs along x instead, and its multiplier of -1 flips the sign.
    expectAt("Tram", {5, 0, 80.025f});
    expectAt("Cart", {19.975f, 0, 100});
}

TEST_F(SceneryTest, FlashingShowsOneObjectAtATime) {
    SceneObject& sign = Spawn(R"(<object><FlashSprite ButtonsToFlashBetween="A, B, C"/>
        <object name="A"/><object name="B"/><object name="C"/></object>)");
    std::string shown;
    Wait(0.25f);
    // The looks fall at about 0.25, 0.77, 1.29 and 1.81 seconds, each in a different half second.
    // Two lamps lit together would lengthen the string.
    for (int look = 0; look < 4; ++look, Wait(0.52f)) {
        for (const SceneObject* lamp : sign.Children()) shown += lamp->IsActive() ? lamp->Name() : "";
    }
    EXPECT_EQ(shown, "ABCA");
}

}  // namespace
