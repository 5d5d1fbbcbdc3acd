#pragma once

#include <optional>
#include <string_view>

#include "platform/math/Math.h"
#include "platform/ui/Widget.h"

/// An empty text is none.
void ParseValue(std::string_view text, std::optional<Color>& value);

namespace ui {

class Batch;
struct Frame;

/// Something drawn in its object's rectangle. While disabled it is neither drawn nor touched, but its children are.
class Graphic : public Widget {
public:
    void Describe(Schema& schema) override;
    void Introduce(Parts& parts) override;

    virtual void Paint(Batch& batch, const Frame& frame) const = 0;
    /// Whether it takes a touch at that screen pixel.
    virtual bool Covers(const Frame& frame, Vec2 pixel) const;

    Color color;
    /// Makes `color` the top of a gradient. Its alpha is multiplied by that of `color`.
    std::optional<Color> colorBottom;
    bool touchable = true;

protected:
    Color BottomColor() const { return colorBottom ? colorBottom->WithAlpha(colorBottom->a * color.a) : color; }
};

}  // namespace ui
