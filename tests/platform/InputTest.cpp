/*
 * Raw mouse, key and finger events go into InputFeed, frames pass, and the tests check what Input
 * then reports. Events fed with no frame between them pile up, so a test sets how crowded a frame
 * is by where it puts Step, Frame or Wait. Input is read after the frame has run and changes with
 * the next one, so a phase that may come late is looked for over several frames.
 */
#include <gmock/gmock.h>

#include <optional>

#include "platform/input/InputFeed.h"
#include "support/EngineTest.h"

namespace {

class InputTest : public EngineTest {
protected:
    // No frame runs in here, so all the presses and releases reach the next frame together, at one
    // position.
    static void Click(Vec2 position, int times = 1) {
        InputFeed::MouseMoved(position);
        for (int click = 0; click < times; ++click) {
            InputFeed::MouseButton(0, true);
            InputFeed::MouseButton(0, false);
        }
    }
    // Gives a copy of the first touch that began in the current frame, or nothing, so callers
    // assert it before they read through it.
    static std::optional<Touch> Began() {
        for (const Touch& touch : Input::Touches()) {
            if (touch.phase == TouchPhase::Began) return touch;
        }
        return std::nullopt;
    }
    // Runs one frame of a length that the test chooses, which the frame rate test needs.
    void Frame(float seconds) {
        engine->Update(seconds);
        engine->EndFrame();
    }
};

TEST_F(InputTest, ClicksWithinOneFrameStillShowEveryPhase) {
    InputFeed::MouseMoved({100, 200});
    for (bool down : {true, false, true, false}) InputFeed::MouseButton(0, down);
    std::vector<std::pair<TouchPhase, int>> seen;
    // Six frames for four phases: a phase shown twice would land in `seen` as well and break the
    // exact match.
    for (int frame = 0; frame < 6; ++frame) {
        Step();
        for (const Touch& touch : Input::Touches()) seen.emplace_back(touch.phase, touch.tapCount);
    }
    using enum TouchPhase;
    EXPECT_THAT(
        seen, testing::ElementsAre(std::pair(Began, 1), std::pair(Ended, 1), std::pair(Began, 2), std::pair(Ended, 2)));
}

TEST_F(InputTest, ATapAfterAFloodOfClicksIsPressedAtOnce) {
    Click({100, 200}, 600);
    Step();
    Click({300, 400});
    bool pressed = false;
    // The flood holds 1200 button changes. Played back one a frame they would take far longer than
    // the twelve frames allowed here.
    for (int frame = 0; frame < 12 && !pressed; ++frame) {
        Step();
        const std::optional<Touch> began = Began();
        // The position tells the new tap from those of the flood at (100, 200), and the button
        // must read as pressed in the same frame as the touch.
        pressed = began && began->position == Vec2(300, 400) && Input::MousePressed(0);
    }
    EXPECT_TRUE(pressed);
    Step(2);
    EXPECT_TRUE(Input::Touches().empty()) << "the flood still waits";
}

TEST_F(InputTest, NoSwitchOrFingerWaitsForAnother) {
    Click({100, 200}, 600);
    // Even numbers press and odd ones release, so W and finger 3 each change 50 times and end up
    // released.
    for (int key = 0; key < 50; ++key) {
        InputFeed::KeyChanged(Key::W, key % 2 == 0);
        InputFeed::Finger(3, key % 2 == 0 ? TouchPhase::Began : TouchPhase::Ended, {50, 50});
    }
    Step();
    InputFeed::KeyChanged(Key::Escape, true);
    InputFeed::MouseButton(1, true);
    InputFeed::Finger(4, TouchPhase::Began, {10, 10});
    // One frame has to show all three new presses, whatever is still queued for W, button 0 and
    // finger 3.
    Step();
    EXPECT_TRUE(Input::KeyPressed(Key::Escape));
    EXPECT_TRUE(Input::MousePressed(1));
    EXPECT_THAT(Input::Touches(), testing::Contains(testing::Field(&Touch::position, Vec2(10, 10))));
}

TEST_F(InputTest, AThousandTouchesLeaveTheMouseAndTheKeysFollowed) {
    using testing::Contains;
    using testing::Field;
    for (int finger = 0; finger < 1000; ++finger) {
        // The finger's number is also its y, so a position tells which finger a touch belongs to.
        InputFeed::Finger(finger, TouchPhase::Began, {10, static_cast<float>(finger)});
    }
    Step();
    EXPECT_EQ(Input::Touches().size(), 12u);
    // Fingers 0 to 11 fill the twelve places, so finger 12 is the first to be ignored.
    EXPECT_THAT(Input::Touches(), testing::Not(Contains(Field(&Touch::position, Vec2(10, 12)))));

    InputFeed::MouseMoved({300, 400});
    InputFeed::MouseButton(0, true);
    InputFeed::KeyChanged(Key::Up, true);
    Step();
    EXPECT_TRUE(Input::MousePressed(0));
    EXPECT_TRUE(Input::KeyPressed(Key::Up));
    // The mouse and the Up key get touches of their own although fingers hold all twelve places.
    EXPECT_THAT(Input::Touches(), Contains(Field(&Touch::position, Vec2(300, 400))));
    EXPECT_THAT(Input::Touches(), Contains(Field(&Touch::fromKey, true)));

    // A touch that lifts makes room for another, and the ones that were ignored stay ignored.
    InputFeed::Finger(0, TouchPhase::Ended, {10, 0});
    InputFeed::Finger(12, TouchPhase::Ended, {10, 12});
    Step(2);
    InputFeed::Finger(2000, TouchPhase::Began, {50, 50});
    Step();
    EXPECT_THAT(Input::Touches(), Contains(Field(&Touch::position, Vec2(50, 50))));
}

TEST_F(InputTest, AFloodKeepsTheTapsAPlayerCanMakeAndEverySwipe) {
    for (const int fps : {20, 30, 60, 144}) {
        SCOPED_TRACE(fps);
        const float frameSeconds = 1.f / static_cast<float>(fps);
        // Ten taps a second near one another, each seen in the next frame where it was made, and counted.
        for (int tap = 0; tap < 10; ++tap) {
            Click({10.f + 10.f * static_cast<float>(tap), 100});
            Frame(frameSeconds);
            ASSERT_TRUE(Began());
            EXPECT_EQ(Began()->position.x, 10.f + 10.f * static_cast<float>(tap));
            EXPECT_EQ(Began()->tapCount, tap + 1);
            // Fills up the tenth of a second between taps: at 20 frames a second one more frame,
            // at 60 five more. The 0.001 keeps a rounding error in the sum from adding another.
            for (float waited = frameSeconds; waited < 0.1f - 0.001f; waited += frameSeconds) Frame(frameSeconds);
        }
        Wait(1);
        // A swipe amid a flood of taps of the same finger, all in one frame.
        Click({100, 100}, 20);
        InputFeed::MouseButton(0, true);
        // The press was made at x 100, so this single move gives the delta of 200 that is looked
        // for below.
        InputFeed::MouseMoved({300, 100});
        InputFeed::MouseButton(0, false);
        Click({100, 100}, 20);
        bool swiped = false;
        for (int frame = 0; frame < 12; ++frame) {
            Frame(frameSeconds);
            for (const Touch& touch : Input::Touches()) swiped |= touch.delta.x == 200;
        }
        EXPECT_TRUE(swiped);
        // Ends the run of taps, as the next frame rate expects its first tap to count as 1 again.
        Wait(1);
    }
}

TEST_F(InputTest, ATapIsCountedFromWhenItArrived) {
    struct Case {
        float after;
        int tapCount;
    };
    for (const auto [after, tapCount] : {Case{0.2f, 2}, Case{0.35f, 1}}) {
        SCOPED_TRACE(after);
        // The tap is seen a tenth of a second after it arrived, behind two swipes of the same finger.
        for (int swipe = 0; swipe < 2; ++swipe) {
            InputFeed::MouseMoved({100, 100});
            InputFeed::MouseButton(0, true);
            InputFeed::MouseMoved({400, 100});
            InputFeed::MouseButton(0, false);
        }
        Click({100, 200});
        // Measured from when the first tap was seen, a wait of 0.35 would shrink to about 0.25 and
        // might still pass for a double tap.
        Wait(after);
        Click({100, 200});
        Step();
        ASSERT_TRUE(Began());
        EXPECT_EQ(Began()->tapCount, tapCount);
        Wait(1);
    }
}

TEST_F(InputTest, OnePressOfTheBackKeyIsTakenOnce) {
    InputFeed::KeyChanged(Key::Escape, true);
    Step();
    EXPECT_TRUE(Input::TakeBackKey());
    EXPECT_FALSE(Input::TakeBackKey());
    // The key is still down here, but holding it is no second press.
    Step();
    EXPECT_FALSE(Input::TakeBackKey());
}

TEST_F(InputTest, LosingFocusLetsGoOfEverything) {
    InputFeed::KeyChanged(Key::W, true);
    InputFeed::Finger(4, TouchPhase::Began, {10, 10});
    Step();
    engine->SetFocus(false);
    Step();
    EXPECT_FALSE(Input::KeyHeld(Key::W));
    // The finger is not just dropped: its touch stays for this frame as Canceled, so that whatever
    // follows it can let go.
    ASSERT_EQ(Input::Touches().size(), 1u);
    EXPECT_EQ(Input::Touches().front().phase, TouchPhase::Canceled);
}

}  // namespace
