/*
 * Gives drawn widgets their shared fields, their place in `Parts` and a rectangular touch test,
 * and reads an optional colour.
 */
#include "platform/ui/Graphic.h"

#include "platform/scene/Schema.h"
#include "platform/ui/detail/Placement.h"

namespace ui {

void Graphic::Describe(Schema& schema) {
    FIELD(color);
    FIELD(colorBottom);
    FIELD(touchable);
}

void Graphic::Introduce(Parts& parts) {
    parts.picture = this;
}

bool Graphic::Covers(const Frame& frame, Vec2 pixel) const {
    // The clip is tested in screen pixels, the rectangle in local units from its own corner.
    return frame.clip.Contains(pixel) && Between({}, frame.size).Contains(frame.ToLocal(pixel));
}

}  // namespace ui

void ParseValue(std::string_view text, std::optional<Color>& value) {
    value.reset();
    if (!text.empty()) ParseValue(text, value.emplace());
}
