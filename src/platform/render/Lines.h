#pragma once

#include "platform/math/Math.h"

namespace Lines {

/// A line between two world points, for this frame only. Call it from `Component::AfterRender`.
void Add(Vec3 from, Vec3 to, Color color);

}  // namespace Lines
