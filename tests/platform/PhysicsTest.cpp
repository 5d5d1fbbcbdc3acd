/*
 * Colliders are spawned from markup and then queried at once with rays and a sphere. No frame runs
 * between a change and the query, so each answer has to reflect the scene as it stands at the
 * call.
 */
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "support/EngineTest.h"

namespace {

using PhysicsTest = EngineTest;

TEST_F(PhysicsTest, ARayGivesTheNearestEnabledColliderOfItsLayersButNotOneItStartsIn) {
    SceneObject& row = Spawn(R"(<object>
        <object name="around"><BoxCollider/></object>
        <object name="inactive" position="0 0 2" active="false"><BoxCollider/></object>
        <object name="disabled" position="0 0 3"><BoxCollider enabled="false"/></object>
        <object name="far" position="0 0 9" layer="31"><BoxCollider/></object>
        <object name="trigger" position="0 0 5"><BoxCollider isTrigger="true"/></object></object>)");
    // The direction is not of unit length, yet the distance is in world units: the trigger's near
    // face is at 5 - 0.5 = 4.5.
    const auto hit = Physics::Raycast(Vec3(0), Axis::Forward * 3.f);
    EXPECT_EQ(hit.value().object->Name(), "trigger");
    EXPECT_FLOAT_EQ(hit->distance, 4.5f);
    EXPECT_EQ(hit->normal, -Axis::Forward);
    EXPECT_EQ(Physics::Raycast(Vec3(0), Axis::Forward, 100, 1u << 31).value().object->Name(), "far");
    EXPECT_FALSE(Physics::Raycast(Vec3(0), Axis::Forward, 4));
    // The sphere reaches from z 5.4 to 8.6, just into the trigger, which ends at 5.5, and into
    // "far", which begins at 8.5.
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 7}, 1.6f).size(), 2u);

    // "around" now begins at z 0.5, so the ray starts outside it and hits it.
    row.SetPosition({0, 0, 1});
    EXPECT_FLOAT_EQ(Physics::Raycast(Vec3(0), Axis::Forward).value().distance, 0.5f) << "a move shows at once";
}

TEST_F(PhysicsTest, ASlopeIsExactFarAlongTheTrack) {
    // Both surfaces pass through y = 0 at z = 24,000 and rise by 30 degrees.
    for (const char* slope :
         {R"(<object position="0 0 24000" rotation="-30 0 0"><BoxCollider center="0 -0.5 0" size="4 1 20"/></object>)",
          R"(<object position="0 0 24000" rotation="60 0 0" scale="20"><MeshCollider mesh="Quad"/></object>)"}) {
        SceneObject& ramp = Spawn(slope);
        for (float along : {-3.f, 0.f, 1.5f, 4.25f}) {
            const RayHit hit = Physics::Raycast({0, 5, 24000 + along}, -Axis::Up, 1000).value();
            // Near 24,000 neighbouring floats are about 0.002 apart, so the tolerance allows
            // little more than two such steps. At 1.5 along, the height is 0.866.
            EXPECT_NEAR(hit.point.y, along * std::tan(glm::radians(30.f)), 0.005) << slope;
            EXPECT_NEAR(hit.normal.z, -0.5, 1e-4) << slope;
        }
        // Both slopes lie in the same place, so the first must be out of the way before the second
        // is tested.
        ramp.SetActive(false);
    }
}

}  // namespace
