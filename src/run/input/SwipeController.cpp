/*
 * Follows the first touch from its beginning and reports a swipe as soon as the travel is long
 * enough, without waiting for the finger to lift. A touch that lifts before that is raised as a
 * tap.
 */
#include "run/input/SwipeController.h"

#include "platform/base/Clock.h"
#include "platform/render/Camera.h"
#include "run/input/InputManager.h"

using Direction = Swipe::SwipeDirection;

namespace {

/// Measured in the world, so that a swipe is the same part of the picture on any screen.
bool IsLongEnough(const Swipe& swipe) {
    constexpr float kDepth = 2;
    const Camera* camera = Camera::Main();
    // Without a main camera no travel is long enough, so a lifted touch ends as a tap.
    return camera && glm::distance(camera->ScreenToWorldPoint({swipe.swipeStart, kDepth}),
                                   camera->ScreenToWorldPoint({swipe.swipeEnd, kDepth})) >= Swipe::minSwipeDistance;
}

}  // namespace

Direction Swipe::DirectionOf(Vec2 travel) {
    if (std::abs(travel.x) > std::abs(travel.y)) return travel.x > 0 ? Direction::Right : Direction::Left;
    return travel.y > 0 ? Direction::Up : Direction::Down;
}

Direction SwipeController::HandleControls(InputManager& input) {
    if (Input::Touches().empty()) return Direction::None;
    const Touch touch = Input::Touches().front();
    const float now = Clock::GameTime();
    if (touch.phase == TouchPhase::Began) currentSwipe = Swipe{touch.position, touch.position, now, now};
    if (!currentSwipe || touch.phase == TouchPhase::Began || touch.phase == TouchPhase::Stationary)
        return Direction::None;

    currentSwipe->swipeEnd = touch.position;
    currentSwipe->swipeEndTime = now;
    if (IsLongEnough(*currentSwipe)) {
        const Vec2 travel = currentSwipe->swipeEnd - currentSwipe->swipeStart;
        // Forgetting the touch makes the rest of this drag count for nothing, so one drag gives
        // one swipe.
        currentSwipe.reset();
        return Swipe::DirectionOf(travel);
    }
    if (touch.phase == TouchPhase::Ended) {
        input.OnTouchTap(touch);
        // After a tap at 5.0 s, one at 5.2 s is raised as a tap and then as a double tap; one at
        // 5.4 s is a tap alone.
        if (now < tapTime + doubleTapTime) input.OnTouchDoubleTap(touch);
        tapTime = now;
    }
    return Direction::None;
}
