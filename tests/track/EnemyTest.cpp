/*
 * Tests an enemy on the track in a launched game: the runner knocks it over by running through its
 * cell, then the test does so directly, and both times count as hits.
 */
#include "platform/physics/Collider.h"
#include "support/RunTest.h"
#include "track/obstacles/Chav.h"
#include "track/obstacles/QNObstacle.h"

namespace {

using EnemyTest = RunTest;

TEST_F(EnemyTest, IsBowledOverHarmlesslyAndGetsUpHalfASecondLater) {
    StartRun();
    const std::shared_ptr<stCell> cell = Lay(DWTile{.Obstacles = {{QNObstacleType::ENEMY, {{0, 0, 0}}}}});
    Chav& enemy = *cell->m_ObstacleList.at(0)->m_CachedTransform->Get<Chav>();
    const Ref<Collider> body = enemy.Object().GetInChildren<Collider>();
    ASSERT_TRUE(body);

    RunThrough(*cell);
    EXPECT_NE(Runner().currentPlayerState, PlayerState::Dead);
    EXPECT_EQ(GameData::ChavsHit, 1);

    // Long enough for the enemy to be up again, so the second knock starts from a standing one.
    Wait(0.6f);
    ASSERT_TRUE(body->IsEnabled());
    enemy.KillChav();
    Wait(0.4f);
    EXPECT_FALSE(body->IsEnabled());
    // Now 0.6 after the knock, past the half second; at 0.4 the collider was still off.
    Wait(0.2f);
    EXPECT_TRUE(body->IsEnabled());
    EXPECT_EQ(enemy.Object().Children().front()->LocalPosition(), Vec3(0));
    EXPECT_EQ(GameData::ChavsHit, 2);
}

}  // namespace
