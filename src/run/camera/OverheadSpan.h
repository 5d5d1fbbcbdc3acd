#pragma once

#include "platform/math/Math.h"
#include "platform/scene/LiveList.h"

/// Marks the room that something hanging across the track takes up, such as bunting or a sign on legs, so that the
/// camera climbing into a glide or coming down from one can keep out of it. Tiles carry one for each such thing.
class OverheadSpan : public LiveList<OverheadSpan> {
public:
    void Describe(Schema& schema) override;
    /// In the world, about the object's place.
    Bounds Room() const;

    Vec3 size;
};
