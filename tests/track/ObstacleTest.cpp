/*
 * Drives a single pooled obstacle frame by frame and checks where it moves, when it shows, and
 * what state it has after going back to its pool. Each placement releases the previous obstacle,
 * takes an object from the pool and runs one frame, so that the checks see an updated obstacle.
 * The last test does the same for a breakable prop that belongs to a cell's model.
 */
#include "core/PoolingManager.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Action.h"
#include "support/RunTest.h"
#include "track/obstacles/ObstacleOverride.h"
#include "track/obstacles/QNBreakableObject.h"
#include "track/obstacles/QNObstacle.h"
#include "track/obstacles/SmashObstacle.h"

namespace {

/// One obstacle on a cell at the origin, where the runner is too.
class ObstacleTest : public EngineTest {
protected:
    ObstacleTest() { Spawn("<object><PoolingManager/></object>"); }

    SceneObject& Place(QNObstacleDefinition wanted) {
        // The old object has to be back in the pool before Create runs, or the pool could not hand
        // out the same one again.
        if (obstacle) obstacle->Release();
        definition = std::move(wanted);
        obstacle = std::make_unique<QNObstacle>(PoolingManager::Create(&prefab), definition, cell);
        Run(1 / 60.f);
        return *obstacle->m_CachedTransform;
    }

    void Run(float seconds) {
        // Sixty frames count as a second, rounded to the nearest frame: 0.5 gives 30. The obstacle
        // is updated by hand after each engine step.
        for (int frame = 0; frame < std::lround(seconds * 60); ++frame) {
            Step();
            obstacle->OnUpdate();
        }
    }

    static QNObstacleDefinition Walker(WrapMode mode) {
        return {.PositionNodes = {{0, 0, 0}, {0, 0, 10}, {10, 0, 10}},
                .RotationNodes = {{0, 0, 0}, {0, 90, 0}},
                .NodeWrapMode = mode,
                .MovementSpeed = 10,
                .MovementActivationDistance = 50,
                .RotationActivationDistance = 50};
    }

    SceneObject& prefab = Spawn(R"(<object name="Bus" position="0 -50 0">
        <SmashObstacle boxColliders="Body"/><ObstacleOverride DefaultHitSoundToPlay="HIT_BUS"/>
        <object name="Body"><BoxCollider/></object></object>)");
    stCell cell{Vec3(0), enCellDir::North, enCellType::RunA, nullptr};
    QNObstacleDefinition definition;
    // Declared last and so destroyed first, while the cell and definition it was built from still
    // exist.
    std::unique_ptr<QNObstacle> obstacle;
};

TEST_F(ObstacleTest, WalksItsNodesByItsWrapMode) {
    GameData::PlayerRunSpeed = 0.5f;
    // The path has two legs of 10. Once covers 5 units in a second here, Loop and PingPong 10.
    // Loop closes the path with a straight leg home of about 14.1, so 27 units end halfway along
    // it, at (5, 0, 5). PingPong turns at the end, so 25 units end 5 back from it, at (5, 0, 10).
    const std::tuple<WrapMode, float, Vec3> cases[]{
        {WrapMode::Once, 1, {0, 0, 5}},         {WrapMode::Once, 9, {10, 0, 10}},
        {WrapMode::Loop, 0.5f, {0, 0, 5}},      {WrapMode::Loop, 2.7f, {5, 0, 5}},
        {WrapMode::PingPong, 2.5f, {5, 0, 10}}, {WrapMode::PingPong, 4.5f, {0, 0, 5}},
    };
    for (const auto& [mode, seconds, expected] : cases) {
        const SceneObject& object = Place(Walker(mode));
        Run(seconds);
        EXPECT_LT(glm::distance(object.Position(), expected), 0.7f) << static_cast<int>(mode) << " after " << seconds;
    }
}

TEST_F(ObstacleTest, ShowsAndMovesOnlyNearTheRunnerAndFollowsItsCellsDirection) {
    cell.CellDirection = enCellDir::East;
    GameData::PlayerPosition.z = -250;
    const SceneObject& object = Place(Walker(WrapMode::Loop));
    EXPECT_FALSE(object.IsActive());

    GameData::PlayerPosition.z = -199;
    Run(0.5f);
    EXPECT_TRUE(object.IsActive());
    EXPECT_EQ(object.Position(), Vec3(0));
    EXPECT_NEAR(object.EulerAngles().y, 90, 0.01f);

    // Now within the activation distance of 50, it walks 5 units of its first leg. That leg runs
    // along z in the definition and along x once the cell faces east. The last half second adds
    // nothing, because the movement was stopped.
    GameData::PlayerPosition.z = -40;
    Run(0.5f);
    obstacle->StopMovement();
    Run(0.5f);
    EXPECT_NEAR(object.Position().x, 5, 0.01f);
}

TEST_F(ObstacleTest, ABadWrapModeIsReportedOnceAndLeavesItStill) {
    Place(Walker(WrapMode::ClampForever));
    EXPECT_TRUE(TookError("Wrap mode not set correctly for obstacle (Bus)"));
    const SceneObject& again = Place(Walker(WrapMode::ClampForever));
    Run(0.5f);
    EXPECT_EQ(again.Position(), Vec3(0));
}

TEST_F(ObstacleTest, ComesBackFromItsPoolAsGoodAsNew) {
    SceneObject& first = Place({.PositionNodes = {Vec3(0)}, .hitSoundToPlay = ObstacleHitSound::HIT_WOOD});
    EXPECT_EQ(first.Get<ObstacleOverride>()->hitSoundToPlay, ObstacleHitSound::HIT_WOOD);
    first.Get<SmashObstacle>()->OnHit(true);
    EXPECT_FALSE(obstacle->CheckIfCollides(Vec3(0)));

    // The checks below mean something only if this is the very object that was hit and given
    // another sound.
    ASSERT_EQ(&Place({.PositionNodes = {Vec3(0)}}), &first);
    EXPECT_TRUE(obstacle->CheckIfCollides(Vec3(0)));
    EXPECT_EQ(first.Get<ObstacleOverride>()->hitSoundToPlay, ObstacleHitSound::HIT_BUS);
}

TEST_F(ObstacleTest, ABrokenPropFliesUntilItsModelIsUsedAgain) {
    SceneObject& prop = Spawn(R"(<object><object name="Bin" position="1 0 2"><QNBreakableObject/></object></object>)");
    cell.SetCellModel(PoolingManager::Create(&prop));
    SceneObject& bin = *cell.CellModel()->gameObject()->Find("Bin");
    ASSERT_TRUE(Action::Send(bin, "BreakWithVelocity", "0 10 4, 90 0 0"));
    for (int frame = 0; frame < 30; ++frame) Step();
    // Half a second at 4 units a second takes z from 2 to 4, and 90 degrees a second gives the 45
    // below.
    EXPECT_NEAR(bin.Position().z, 4, 0.1f);
    EXPECT_GT(bin.Position().y, 1);
    EXPECT_NEAR(std::abs(bin.EulerAngles().x), 45, 1);

    // Setting the same model again counts as a new use and puts the prop back in its place.
    cell.SetCellModel(cell.CellModel());
    Step();
    EXPECT_EQ(bin.LocalPosition(), Vec3(1, 0, 2));
    EXPECT_NEAR(bin.EulerAngles().x, 0, 0.01f);
}

}  // namespace
