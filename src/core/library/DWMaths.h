#pragma once

#include "platform/math/Math.h"
#include "platform/math/Random.h"

struct DWMaths {
    /// Of each component of any vector.
    static auto Abs(const auto& vector) { return glm::abs(vector); }

    // A step whose slope and curvature are 0 at both ends. `t` is not clamped.
    static float SmootherStep(float t) { return t * t * t * (t * (6 * t - 15) + 10); }
    static Vec3 SmootherStep(Vec3 a, Vec3 b, float t) { return a + (b - a) * SmootherStep(t); }
    /// Applies the step `count` times, and at least once.
    static float SmootherStep(float a, float b, float t, int count = 1) {
        for (int pass = 0; pass < std::max(count, 1); ++pass) t = SmootherStep(t);
        return a + (b - a) * t;
    }

    static float PowerClamp(float t, float power) { return std::pow(Clamp01(t), power); }
    static float PowerClampMinus1(float t, float power) { return Clamp01(1 - PowerClamp(t, power)); }
    static bool RandomFiftyFifty() { return Random::Range(0, 2) == 0; }
};
