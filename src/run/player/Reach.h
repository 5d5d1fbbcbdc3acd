#pragma once

#include "platform/math/Math.h"

/// Whether two points are no further apart than `reach` on any axis.
inline bool WithinReach(Vec3 a, Vec3 b, Vec3 reach) {
    return std::abs(a.z - b.z) <= reach.z && std::abs(a.x - b.x) <= reach.x && std::abs(a.y - b.y) <= reach.y;
}

/// Of power-ups and letters.
inline const Vec3 kPowerupReach(1, 1, 2);
