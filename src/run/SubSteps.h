#pragma once

#include <algorithm>

/// Cuts `seconds` into steps of at most 1/60 s, so that motion is the same at any frame rate.
template <class Step>
void ForEachSubStep(float seconds, Step step) {
    constexpr float kLongestStep = 1.f / 60;
    while (seconds > 0) {
        const float length = std::min(seconds, kLongestStep);
        step(length);
        seconds -= length;
    }
}
