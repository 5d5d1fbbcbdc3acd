#include "platform/config/RemoteConfig.h"
#include "platform/render/Camera.h"
#include "support/RunTest.h"

namespace {

class CameraTest : public RunTest {
protected:
    /// From the runner's feet.
    static Vec3 CameraPlace() { return Camera::Main()->Object().Position() - GameData::PlayerPosition; }
};

TEST_F(CameraTest, FollowsFromBehindDucksForASlideAndKeepsUpWithAPortal) {
    StartRun();
    Wait(2);
    EXPECT_LT(glm::distance(CameraPlace(), Vec3(0, 2.66f, -4.4f)), 0.01f);

    Runner().OnSwipeReceived(Swipe::SwipeDirection::Down);
    Wait(0.6f);
    EXPECT_LT(CameraPlace().y, 1.8f);

    Wait(5);
    Runner().TravelTo(enCellTheme::Future);
    Step();
    EXPECT_NEAR(CameraPlace().z, -4.4f, 0.01f);
}

TEST_F(CameraTest, ThePulledBackLayoutComesDownFromTheTileBeforeATunnel) {
    RemoteConfig::Override("CameraPerspective", "1");
    StartRun();
    const std::shared_ptr<stCell> tunnel = Lay(DWTile{.Name = "City: Tunnel 2"});
    EXPECT_NEAR(World().CameraPosOffset.z, -3, 0.01f);
    Wait(2);
    ASSERT_EQ(GameData::PlayerCurrentCell->GetNextCell(), tunnel);
    EXPECT_NEAR(World().CameraPosOffset.y, -0.5f, 0.01f);

    RunThrough(*tunnel);
    Wait(1);
    EXPECT_NEAR(World().CameraPosOffset.y, 1.25f, 0.01f);
}

}  // namespace
