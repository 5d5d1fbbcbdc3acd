#pragma once

#include <optional>

#include "run/input/Swipe.h"

class InputManager;

/// Follows the first finger until it has gone far enough to be a swipe, or lifts as a tap.
class SwipeController {
public:
    /// Once a frame. Taps are raised on `input`.
    Swipe::SwipeDirection HandleControls(InputManager& input);

private:
    static constexpr float doubleTapTime = 0.3f;

    std::optional<Swipe> currentSwipe;
    float tapTime = 0;
};
