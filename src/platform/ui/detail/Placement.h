#pragma once

#include <optional>
#include <vector>

#include "platform/math/Math.h"

class SceneObject;
class Stage;

namespace ui {

class Button;
class Graphic;
class LayoutElement;
class LayoutGroup;
class Rect;
class Text;

/// The enabled components of one object that screens care about.
struct Parts {
    explicit Parts(const SceneObject& owner);

    /// Its own, or one that fills the parent.
    const Rect& Placement() const;

    const SceneObject* object;
    const Rect* rect = nullptr;
    /// An image and a label may share an object; they are drawn in this order.
    const Graphic* picture = nullptr;
    const Text* text = nullptr;
    const LayoutGroup* group = nullptr;
    const LayoutElement* element = nullptr;
    Button* button = nullptr;
    const Stage* stage = nullptr;
    bool masks = false;
};

/// An object's rectangle on the screen, with all that it inherits. Its own space runs from (0, 0) at the bottom left to
/// `size`, in canvas units.
struct Frame {
    Vec2 ToScreen(Vec2 local) const { return origin + axes * local; }
    /// Not finite when it is scaled to nothing.
    Vec2 ToLocal(Vec2 pixel) const { return glm::inverse(axes) * (pixel - origin); }
    /// The upright rectangle of pixels round it.
    Rectangle Bounds() const;
    /// As much of that as its masks let through.
    Rectangle VisibleBounds() const;

    Vec2 size{0};
    Vec2 origin{0};
    glm::mat2 axes{1};
    /// The canvas's, whatever the object's scale.
    float pixelsPerUnit = 1;
    Rectangle clip;
    Color tint;
    bool touchable = true;
};

struct Placed {
    Parts parts;
    Frame frame;
};

/// Pressed buttons sink only to the eye: a finger at the edge of one must not slip off it.
enum class Purpose { Drawing, Touching };

/// Every active object of every canvas, in drawing order.
std::vector<Placed> PlaceAll(Purpose purpose);
/// The same, into `placed`.
void PlaceAll(Purpose purpose, std::vector<Placed>& placed);
/// Of one object, active or not.
Frame FrameOf(const SceneObject& object);
/// From the parent's bottom left, before the object's local placement.
Rectangle BoxInParent(const SceneObject& object);

/// The length on an axis (0 is x) that the object was given, or was told to take from its content.
std::optional<float> StatedLength(const Parts& parts, int axis, float width);
/// The length that its layout or text wants.
std::optional<float> ContentLength(const Parts& parts, int axis, float width);

inline Rectangle Between(Vec2 least, Vec2 most) {
    return {least.x, least.y, std::max(most.x - least.x, 0.f), std::max(most.y - least.y, 0.f)};
}
inline Rectangle Overlap(Rectangle a, Rectangle b) {
    return Between(glm::max(a.Min(), b.Min()), glm::min(a.Max(), b.Max()));
}
inline bool HasArea(Rectangle area) {
    return area.width > 0 && area.height > 0;
}

}  // namespace ui
