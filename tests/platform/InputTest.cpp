#include <gmock/gmock.h>

#include "platform/input/InputFeed.h"
#include "support/EngineTest.h"

namespace {

using InputTest = EngineTest;

TEST_F(InputTest, ClicksWithinOneFrameStillShowEveryPhase) {
    InputFeed::MouseMoved({100, 200});
    for (bool down : {true, false, true, false}) InputFeed::MouseButton(0, down);
    std::vector<std::pair<TouchPhase, int>> seen;
    for (int frame = 0; frame < 6; ++frame) {
        Step();
        for (const Touch& touch : Input::Touches()) seen.emplace_back(touch.phase, touch.tapCount);
    }
    using enum TouchPhase;
    EXPECT_THAT(
        seen, testing::ElementsAre(std::pair(Began, 1), std::pair(Ended, 1), std::pair(Began, 2), std::pair(Ended, 2)));
}

TEST_F(InputTest, OnePressOfTheBackKeyIsTakenOnce) {
    InputFeed::KeyChanged(Key::Escape, true);
    Step();
    EXPECT_TRUE(Input::TakeBackKey());
    EXPECT_FALSE(Input::TakeBackKey());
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
    ASSERT_EQ(Input::Touches().size(), 1u);
    EXPECT_EQ(Input::Touches().front().phase, TouchPhase::Canceled);
}

}  // namespace
