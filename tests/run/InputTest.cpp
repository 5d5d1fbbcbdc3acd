/*
 * Feeds made-up finger touches to the input manager and checks which events and queue entries come
 * out. The fixture subscribes to swipes, taps and double taps and writes a letter for each into
 * one string, so a test compares order and number at once.
 */
#include "platform/input/InputFeed.h"
#include "run/input/InputManager.h"
#include "support/EngineTest.h"

namespace {

class InputTest : public EngineTest {
protected:
    InputTest() {
        Spawn(R"(<object><Camera fieldOfView="45"/><InputManager/></object>)");
        InputManager& input = *InputManager::Instance;
        input.TouchSwipe.Subscribe(this,
                                   [this](auto&, auto direction) { heard += "UDLR"[static_cast<int>(direction)]; });
        input.TouchTap.Subscribe(this, [this](auto&, auto&) { heard += 't'; });
        input.TouchDoubleTap.Subscribe(this, [this](auto&, auto&) { heard += '2'; });
        Wait(1);
    }

    /// A finger that comes down, visits the offsets a frame apart, and lifts. Gives a letter for each event.
    std::string Touch(std::initializer_list<Vec2> offsets) {
        const Vec2 start(270, 480);
        Vec2 place = start;
        InputFeed::Finger(0, TouchPhase::Began, place);
        Step();
        for (const Vec2& offset : offsets) {
            // Offsets count from the start of the touch, not from the last place.
            InputFeed::Finger(0, TouchPhase::Moved, place = start + offset);
            Step();
        }
        InputFeed::Finger(0, TouchPhase::Ended, place);
        Step(2);
        // Empties the string as it is returned, so the next touch starts with nothing heard.
        return std::exchange(heard, "");
    }

    std::string heard;
};

TEST_F(InputTest, ATouchIsOneSwipeOrATap) {
    // The finger goes back to the right after the swipe, but a touch gives no second one.
    EXPECT_EQ(Touch({{-70, 10}, {-200, 10}, {200, 0}}), "L");
    // An even diagonal counts as vertical.
    EXPECT_EQ(Touch({{60, -60}}), "D");
    EXPECT_EQ(Touch({{50, 0}}), "t");
    // This tap follows the last one closely and so adds a double tap. After the wait below, a tap
    // stands alone again.
    EXPECT_EQ(Touch({}), "t2");
    Wait(0.3f);
    EXPECT_EQ(Touch({}), "t");
}

TEST_F(InputTest, EachEndedTouchQueuesTheUntrackedFingerAsNothing) {
    InputManager& input = *InputManager::Instance;
    Touch({{200, 0}});
    Touch({});
    EXPECT_EQ(input.SwipeDataAvailable(), 2);
    // Reads one entry more than was queued: an empty queue gives None as well.
    for (int entry = 0; entry < 3; ++entry) EXPECT_EQ(input.GetSwipeData(), Swipe::SwipeDirection::None);
    EXPECT_EQ(input.SwipeDataAvailable(), 0);
}

}  // namespace
