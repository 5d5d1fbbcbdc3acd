#pragma once

#include "platform/math/Math.h"

/// One touch on its way to being a swipe or a tap. Places are screen pixels, and times game time.
struct Swipe {
    enum class SwipeDirection { Up, Down, Left, Right, None };

    /// The least travel of a swipe, in world units two units in front of the camera.
    static constexpr float minSwipeDistance = 0.1f;

    /// Along the longer axis; a perfect diagonal is up or down.
    static SwipeDirection DirectionOf(Vec2 travel);

    Vec2 swipeStart, swipeEnd;
    float swipeStartTime = 0;
    float swipeEndTime = 0;
};
