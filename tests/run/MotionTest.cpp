/*
 * Sets the runner's state by hand, advances the game, and checks two kinds of motion: the pace
 * held at given points of the tutorial tiles, and the sinking of a dead body. The first test
 * writes tile name, progress and pace before a step and reads the pace after it; the second moves
 * the body and reads its height.
 */
#include "run/csNurlaRun.h"
#include "support/RunTest.h"
#include "track/level/DWTile.h"

namespace {

class MotionTest : public RunTest {};

TEST_F(MotionTest, TheFullTutorialStopsAtEachLessonAndKeepsItsPaceBeforeIt) {
    struct Moment {
        const char* tile;
        float progress;
        float pace;
    };
    // Neither 0 nor 1, so a pace that the step left alone can be told from a stop and from full
    // pace.
    constexpr float kComingIn = 0.5f;
    const Moment moments[] = {
        {"Tutorial Slow A Jumping", 0.2f, kComingIn},
        {"Tutorial Slow A Jumping", 0.415f, 0},
        {"Tutorial Slow A Jumping", 0.6f, 1},
        {"Tutorial Slow B Sliding", 0.3f, kComingIn},
        {"Tutorial Slow B Sliding", 0.42f, 0},
        {"Tutorial Slow B Sliding", 0.6f, 1},
        {"Tutorial Slow C Swipe Left", 0.2f, kComingIn},
        {"Tutorial Slow C Swipe Left", 0.37f, 1},
        {"Tutorial Slow C Swipe Left", 0.4f, 0},
        {"Tutorial Slow D Swipe Right", 0.28f, 0.5f},
        {"Tutorial Slow D Swipe Right", 0.15f, 0},
        {"Tutorial Slow D Swipe Right", 0.45f, 1},
        {"Tutorial Slow G Jumping", 0.45f, 1},  // it stops only a runner in the right lane
        {"Tutorial Grind", 0.4f, 1},
        {"Tutorial Slow H DoubleTap", 0.5f, kComingIn},
        {"Tutorial Slow H DoubleTap", 0.03f, 0},
        {"", 0.4f, 1},
    };
    PlayerData::SetCompletedTutorial(false);
    StartRun();
    World().TUTORIAL_SELECTION = csNurlaRun::kFullTutorial;
    // The cell and the test share this one tile, so renaming it in the loop changes what the
    // runner stands on.
    const auto tile = GameData::PlayerCurrentCell->TileDefinition = std::make_shared<DWTile>();
    for (const Moment& moment : moments) {
        tile->Name = moment.tile;
        GameData::PlayerTimer = moment.progress;
        // Put back for every row, or the pace of the row before would carry over.
        Runner().tutorialMult = kComingIn;
        Step();
        EXPECT_EQ(Runner().tutorialMult, moment.pace) << moment.tile << " at " << moment.progress;
        EXPECT_EQ(GameData::TutorialSpeed, moment.pace);
    }
}

TEST_F(MotionTest, AFallenRunnerSinksOntoTheGroundButIsNotLiftedOutOfIt) {
    StartRun();
    Runner().currentPlayerState = PlayerState::Dead;
    SceneObject& body = *Runner().PlayerTransform;
    const Vec3 place = body.Position();

    body.SetPosition(place + Vec3(0, 2, 0));
    Step();
    // One step takes off 3/60 = 0.05, so a body raised by 2 is expected at 1.95.
    EXPECT_NEAR(body.Position().y, place.y + 2 - 3.f / 60, 0.01f);
    Wait(1);
    EXPECT_NEAR(body.Position().y, 0, 0.01f);

    body.SetPosition(Vec3(place.x, -0.3f, place.z));
    Wait(0.5f);
    EXPECT_FLOAT_EQ(body.Position().y, -0.3f);
}

}  // namespace
