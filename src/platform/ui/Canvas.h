#pragma once

#include "platform/math/Math.h"
#include "platform/scene/LiveList.h"

namespace ui {

/// The root of screens: it covers the screen and sets how many pixels a canvas unit takes.
class Canvas : public LiveList<Canvas> {
public:
    void Describe(Schema& schema) override;

    float PixelsPerUnit() const;
    /// The screen's size in canvas units.
    Vec2 Size() const;

    Vec2 referenceSize{720, 1280};
    /// 0 scales the reference to the screen's width, 1 to its height.
    float matchWidthOrHeight = 1;
    /// Never scales so far that part of the reference falls off the screen.
    bool keepReferenceVisible = true;
    /// Higher is drawn later.
    int sortOrder = 0;
};

}  // namespace ui
