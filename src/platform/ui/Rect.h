#pragma once

#include <optional>
#include <string_view>

#include "platform/math/Math.h"
#include "platform/ui/Widget.h"

namespace ui {

/// A point of a rectangle, from (0, 0) at its bottom left to (1, 1). Written as two numbers or a name like "top-left".
struct Anchor {
    Vec2 point{0.5f};
};

/// Room kept free inside a rectangle. Written "all", "x y" or "left top right bottom".
struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;

    Vec2 Total() const { return {left + right, top + bottom}; }
    Rectangle Inside(Rectangle outer) const;
};

void ParseValue(std::string_view text, Anchor& value);
void ParseValue(std::string_view text, std::optional<Anchor>& value);
void ParseValue(std::string_view text, Insets& value);

/// The axes on which a rectangle takes the size of its text or layout.
enum class Fit { None, Width, Height, Both };

/// Where an object lies in its parent, in canvas units with y up. An object without one fills its parent. The object's
/// own local position, rotation about z and scale apply on top.
class Rect : public Widget {
public:
    /// The object's, added if it has none.
    static Rect& Of(SceneObject& object);

    void Describe(Schema& schema) override;
    void Introduce(Parts& parts) override;

    /// `pos` plus the object's local position, which is what setting it changes.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    /// As laid out now.
    Vec2 ActualSize() const;
    /// As laid out now, from the parent's bottom left, before the object's local placement.
    Rectangle BoxInParent() const;
    /// Screen pixels from the bottom left.
    Rectangle ScreenBounds() const;

    bool Fits(int axis) const { return fit == Fit::Both || fit == (axis == 0 ? Fit::Width : Fit::Height); }

    /// An axis of 0 stretches over the parent.
    Vec2 size{0};
    Anchor anchor;
    Vec2 pos{0};
    Insets margin;
    /// The part of the parent to use: left, bottom, right, top in 0..1.
    Vec4 span{0, 0, 1, 1};
    /// Without one it sits flush at its anchor, and turns and scales about its centre.
    std::optional<Anchor> pivot;
    Fit fit = Fit::None;
    // These two hold for everything below it as well.
    float opacity = 1;
    bool touchable = true;
};

}  // namespace ui
