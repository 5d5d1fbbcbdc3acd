#pragma once

#include "platform/math/Math.h"
#include "platform/scene/LiveList.h"

/// Shows the models below its object inside a screen, in the object's rectangle and at its place in the drawing
/// order, under studio light. No world camera sees them. Its viewpoint is given in the object's own space, so place the
/// models by their local positions.
class Stage : public LiveList<Stage> {
public:
    void Describe(Schema& schema) override;

    /// A model that faces +z looks at the viewer.
    Vec3 eye{0, 0.8f, 4};
    Vec3 target{0, 0.6f, 0};
    /// Vertical, in degrees.
    float fieldOfView = 25;
};
