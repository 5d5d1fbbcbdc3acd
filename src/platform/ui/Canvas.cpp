/*
 * Works out the canvas's scale and size from the screen's at each call, and stores neither.
 */
#include "platform/ui/Canvas.h"

#include "platform/scene/Schema.h"
#include "platform/shell/Screen.h"

namespace ui {

REGISTER_COMPONENT(Canvas);

void Canvas::Describe(Schema& schema) {
    FIELD(referenceSize);
    FIELD(matchWidthOrHeight);
    FIELD(keepReferenceVisible);
    FIELD(sortOrder);
}

float Canvas::PixelsPerUnit() const {
    const Vec2 ratio = glm::max(Screen::Size(), 1.f) / glm::max(referenceSize, 1.f);
    const float weight = Clamp01(matchWidthOrHeight);
    // A 1080 by 2400 screen has the ratios 1.5 and 1.875; matching the height gives 1.875, and
    // keeping the reference visible lowers it to 1.5, a canvas of 720 by 1600.
    const float matched = std::pow(ratio.x, 1 - weight) * std::pow(ratio.y, weight);
    return keepReferenceVisible ? std::min({matched, ratio.x, ratio.y}) : matched;
}

Vec2 Canvas::Size() const {
    return Screen::Size() / PixelsPerUnit();
}

}  // namespace ui
