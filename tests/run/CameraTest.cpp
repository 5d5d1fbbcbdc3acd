/*
 * Checks where the camera stands in relation to the runner during a run: behind, in a slide, after
 * a portal, before a tunnel and on a glide. The runner's position is taken off the camera's, so
 * the figures do not depend on how far the run has gone. Since the camera eases, most checks wait
 * for it to settle first, and the glide test measures it frame by frame.
 */
#include <fmt/format.h>

#include "platform/base/Clock.h"
#include "platform/config/RemoteConfig.h"
#include "platform/render/Camera.h"
#include "run/camera/OverheadSpan.h"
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
    // One frame is too short to ease over the distance, so the camera must have been moved along
    // with the runner.
    Step();
    EXPECT_NEAR(CameraPlace().z, -4.4f, 0.01f);
}

TEST_F(CameraTest, ThePulledBackLayoutComesDownFromTheTileBeforeATunnel) {
    RemoteConfig::Override("CameraPerspective", "1");
    StartRun();
    const std::shared_ptr<stCell> tunnel = Lay(DWTile{.Name = "City: Tunnel 2"});
    EXPECT_NEAR(World().CameraPosOffset.z, -3, 0.01f);
    Wait(2);
    // The runner is still on the tile before the tunnel, and the camera is already down. It goes
    // back up to 1.25 once the tunnel is behind.
    ASSERT_EQ(GameData::PlayerCurrentCell->GetNextCell(), tunnel);
    EXPECT_NEAR(World().CameraPosOffset.y, -0.5f, 0.01f);

    RunThrough(*tunnel);
    Wait(1);
    EXPECT_NEAR(World().CameraPosOffset.y, 1.25f, 0.01f);
}

// Bunting across the track every 20 units, as the tiles hang it, at a different place against each glide's end. The
// camera eases into a wait and out of it; only the runner's landing may stop it short.
TEST_F(CameraTest, KeepsClearOfWhatHangsOverTheTrackOnItsWayIntoAGlideAndOutOfIt) {
    constexpr float kNearestAllowed = 0.3f;  // the near plane
    constexpr float kHardestTurn = 650;      // metres a second squared
    constexpr float kSpacing = 20;
    StartRun();
    // Moves the spans one unit further on each time, so that over 20 glides the take-off and the
    // landing meet them at every whole offset of the spacing.
    for (float phase = 0; phase < kSpacing; ++phase) {
        std::vector<SceneObject*> spans;
        for (float z = kSpacing + phase; z < 500; z += kSpacing) {
            spans.push_back(&Spawn(fmt::format(R"(<object name="Span" position="0 6.275 {}">
                                                    <OverheadSpan size="6.2 0.95 0.3"/></object>)",
                                               GameData::PlayerPosition.z + z)));
        }
        Runner().StartFlight();
        Step();
        float nearest = INFINITY;
        float hardest = 0;
        Vec2 height(Camera::Main()->Object().Position().y, 0);  // and speed
        // The flying state ends in the air, so the height keeps the loop going until the runner is
        // down.
        while (Runner().currentPlayerState == PlayerState::Flying || GameData::PlayerPosition.y > 0) {
            Step();
            const Vec3 eye = Camera::Main()->Object().Position();
            for (const OverheadSpan* span : OverheadSpan::Live()) {
                const Bounds room = span->Room();
                nearest = std::min(nearest, glm::distance(eye, room.ClosestPoint(eye)));
            }
            const float speed = (eye.y - height.x) / Clock::DeltaTime();
            // The change of speed over the frame's time: 5 metres a second gained within 0.02
            // seconds is 250, well under the limit. The frame of the landing is left out.
            if (GameData::PlayerPosition.y > 0)
                hardest = std::max(hardest, std::abs(speed - height.y) / Clock::DeltaTime());
            height = {eye.y, speed};
        }
        EXPECT_GT(nearest, kNearestAllowed) << "with the spans " << phase << " further on";
        EXPECT_LT(hardest, kHardestTurn) << "with the spans " << phase << " further on";
        // Live() would still list these spans in the next glide, where their old places would
        // spoil the measurement.
        for (SceneObject* span : spans) Scene::Destroy(span);
        Wait(3);
    }
}

}  // namespace
