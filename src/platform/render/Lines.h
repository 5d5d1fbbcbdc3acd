#pragma once

#include "platform/math/Math.h"

struct Material;

namespace Lines {

/// A line between two world points in the given material, for this frame only. Call it from
/// `Component::AfterRender`; the material must outlive the frame.
void Add(Vec3 from, Vec3 to, Color color, const Material& material);

}  // namespace Lines
