/*
 * Turns the tree of scene objects under each canvas into a flat list of parts with their screen
 * frames, a parent ahead of its children. Sizes flow downwards: the canvas gives the first frame,
 * each child gets a box in its parent's space from the parent's layout group or from its own
 * anchors, and that box becomes an origin, axes, tint and clip on the screen. Queries about a
 * single object climb to its ancestors and come back down through the same steps, so they agree
 * with the touch placement.
 */
#include "platform/ui/detail/Placement.h"

#include <algorithm>

#include "platform/base/Scratch.h"
#include "platform/render/Stage.h"
#include "platform/scene/SceneObject.h"
#include "platform/shell/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Text.h"

namespace ui {
namespace {

// How a held button gives way.
constexpr float kSinkShrink = 0.06f;
constexpr float kSinkUnits = 4;

// The span holds fractions of the parent, x and y for the lower corner, z and w for the upper one.
// (0.5, 0, 1, 1) in a parent of 400 by 300 gives 200 by 300 at (200, 0).
Rectangle Spanned(const Rect& rect, Vec2 parentSize) {
    return Between(parentSize * Vec2(rect.span.x, rect.span.y), parentSize * Vec2(rect.span.z, rect.span.w));
}

// Without a pivot of its own, the box is held by the same relative point as its anchor. An anchor
// of (1, 1) with a size of 100 by 50 in a room of 400 by 300 gives (400 - 100, 300 - 50), flush
// with the upper right corner.
Rectangle AnchoredBox(const Parts& parts, Vec2 parentSize) {
    const Rect& rect = parts.Placement();
    const Rectangle room = rect.margin.Inside(Spanned(rect, parentSize));
    // The width is settled first, because the height of a text or group can depend on it. A length
    // that is not stated fills the room.
    const float width = StatedLength(parts, 0, room.width).value_or(room.width);
    const Vec2 size(width, StatedLength(parts, 1, width).value_or(room.height));
    const Vec2 least = room.Min() + room.Size() * rect.anchor.point - size * rect.pivot.value_or(rect.anchor).point;
    return {least.x + rect.pos.x, least.y + rect.pos.y, size.x, size.y};
}

bool FollowsLayout(const Parts& parts) {
    return !parts.element || !parts.element->ignoreLayout;
}

/// The active children that the parent's layout places, into `items`.
void LayoutItems(const SceneObject& parent, std::vector<Parts>& items) {
    for (const SceneObject* child : parent.Children()) {
        if (!child->IsActive()) continue;
        if (const Parts parts(*child); FollowsLayout(parts)) items.push_back(parts);
    }
}

/// Calls `visit(parts, box)` for each active child.
template <class Visit>
void ForEachChild(const Parts& parent, Vec2 size, Visit visit) {
    // Cells are matched to children by order alone, so LayoutItems and the loop below must pick
    // the same children by the same tests; otherwise later siblings would get each other's cells
    // or run past the end.
    Scratch<Rectangle> cells;
    if (parent.group) {
        Scratch<Parts> items;
        LayoutItems(*parent.object, *items);
        parent.group->Arrange(*items, parent.group->padding.Inside(Between({}, size)), *cells);
    }
    auto cell = cells->begin();
    for (const SceneObject* child : parent.object->Children()) {
        if (!child->IsActive()) continue;
        const Parts parts(*child);
        if (parent.group && FollowsLayout(parts)) {
            const Rect& rect = parts.Placement();
            const Rectangle box = rect.margin.Inside(*cell++);
            // The offset is applied after the layout has shared out the room, so moving one item
            // leaves its siblings in place.
            visit(parts, Between(box.Min() + rect.pos, box.Max() + rect.pos));
        } else {
            visit(parts, AnchoredBox(parts, size));
        }
    }
}

Frame CanvasFrame(const Canvas& canvas) {
    const float scale = canvas.PixelsPerUnit();
    return {
        .size = canvas.Size(), .axes = glm::mat2(scale), .pixelsPerUnit = scale, .clip = Between({}, Screen::Size())};
}

Frame ChildFrame(const Frame& parent, const Parts& parts, Rectangle box, Purpose purpose) {
    const SceneObject& object = *parts.object;
    const Rect& rect = parts.Placement();
    const float sunk = parts.button && purpose == Purpose::Drawing ? parts.button->Depression() : 0;
    const Vec2 scale = Vec2(object.LocalScale()) * (1 - sunk * kSinkShrink);
    const glm::mat3 turn = glm::mat3_cast(object.LocalRotation());
    // The first two columns of the rotation lose their z, so a turn about x or y shows as a
    // flattened rectangle.
    const glm::mat2 axes{scale.x * Vec2(turn[0]), scale.y * Vec2(turn[1])};
    const Vec2 pivot = box.Size() * rect.pivot.value_or(Anchor()).point;
    const Vec2 shift = Vec2(object.LocalPosition()) - Vec2(0, sunk * kSinkUnits);

    Frame frame = parent;
    frame.size = box.Size();
    // Keeps the pivot still while the box scales and turns about it. At scale 2 with a pivot of
    // (50, 20), the lower corner moves by (50, 20) - (100, 40) = (-50, -20).
    frame.origin = parent.ToScreen(box.Min() + shift + pivot - axes * pivot);
    frame.axes = parent.axes * axes;
    frame.tint.a *= Clamp01(rect.opacity);
    if (parts.button && !parts.button->interactable) frame.tint = frame.tint * parts.button->disabledTint;
    frame.touchable &= rect.touchable;
    // Must follow the new size, origin and axes, from which the bounds are worked out. The
    // inherited clip is still in the frame here, so nested masks can only narrow it; a turned mask
    // clips to its upright bounds.
    if (parts.masks) frame.clip = frame.VisibleBounds();
    return frame;
}

void PlaceTree(const Parts& parts, const Frame& frame, Purpose purpose, std::vector<Placed>& placed) {
    placed.push_back({parts, frame});
    if (parts.stage) return;  // What stands on a stage is no widget.
    ForEachChild(parts, frame.size, [&](const Parts& child, Rectangle box) {
        PlaceTree(child, ChildFrame(frame, child, box, purpose), purpose, placed);
    });
}

// The object must have a parent. The anchored box stands as the answer when the parent has no
// group, and also for an inactive object, which ForEachChild passes over.
Rectangle BoxIn(const SceneObject& object, Vec2 parentSize) {
    Rectangle found = AnchoredBox(Parts(object), parentSize);
    if (const Parts parent(*object.Parent()); parent.group) {
        ForEachChild(parent, parentSize, [&](const Parts& child, Rectangle box) {
            if (child.object == &object) found = box;
        });
    }
    return found;
}

}  // namespace

Parts::Parts(const SceneObject& owner) : object(&owner) {
    for (const auto& component : owner.Components()) {
        if (!component->IsEnabled()) continue;
        if (auto* widget = dynamic_cast<Widget*>(component.get())) {
            // Each widget fills in its own fields here, whereas a stage is recognised by its exact
            // type, so a class derived from Stage would not count.
            widget->Introduce(*this);
        } else if (const Component& plain = *component; typeid(plain) == typeid(Stage)) {
            stage = static_cast<const Stage*>(component.get());
        }
    }
}

const Rect& Parts::Placement() const {
    static const Rect kFilling;
    return rect ? *rect : kFilling;
}

// Adds up how far both half-sides reach along each screen axis. A 100 by 40 box turned by 90
// degrees reaches (20, 50) from its middle, so it is 40 wide and 100 high.
Rectangle Frame::Bounds() const {
    const Vec2 middle = ToScreen(size / 2.f);
    const Vec2 reach = (glm::abs(axes[0]) * size.x + glm::abs(axes[1]) * size.y) / 2.f;
    return Between(middle - reach, middle + reach);
}

Rectangle Frame::VisibleBounds() const {
    return Overlap(Bounds(), clip);
}

std::vector<Placed> PlaceAll(Purpose purpose) {
    std::vector<Placed> placed;
    PlaceAll(purpose, placed);
    return placed;
}

void PlaceAll(Purpose purpose, std::vector<Placed>& placed) {
    Scratch<Canvas*> scratch;
    std::vector<Canvas*>& canvases = *scratch;
    // Sorted in a copy, so the live list keeps its order; canvases with equal sortOrder stay as
    // they were listed there. Results are appended to `placed`, which is not cleared first.
    canvases.assign(Canvas::Live().begin(), Canvas::Live().end());
    std::ranges::stable_sort(canvases, {}, &Canvas::sortOrder);
    for (const Canvas* canvas : canvases) {
        const SceneObject* parent = canvas->Object().Parent();
        // A canvas inside another is reached through the outer one's tree and would otherwise be
        // placed twice.
        if (parent && parent->GetInParents<Canvas>()) continue;
        PlaceTree(Parts(canvas->Object()), CanvasFrame(*canvas), purpose, placed);
    }
}

// Recurses up to the outermost canvas, or to a root without one, whose frame is just its stated
// size at scale 1. A nested canvas is treated like an ordinary child, as in PlaceAll.
Frame FrameOf(const SceneObject& object) {
    if (!object.Parent() || !object.Parent()->GetInParents<Canvas>()) {
        if (const Canvas* canvas = object.Get<Canvas>()) return CanvasFrame(*canvas);
    }
    const Parts parts(object);
    if (!object.Parent()) return {.size = parts.Placement().size};
    const Frame parent = FrameOf(*object.Parent());
    return ChildFrame(parent, parts, BoxIn(object, parent.size), Purpose::Touching);
}

Rectangle BoxInParent(const SceneObject& object) {
    return object.Parent() ? BoxIn(object, FrameOf(*object.Parent()).size) : Between({}, FrameOf(object).size);
}

std::optional<float> StatedLength(const Parts& parts, int axis, float width) {
    if (parts.element) {
        const float preferred = axis == 0 ? parts.element->preferredWidth : parts.element->preferredHeight;
        // Zero is a valid preference here and a negative value means none, whereas a rect size of
        // 0 below means not stated.
        if (preferred >= 0) return preferred;
    }
    const Rect& rect = parts.Placement();
    if (rect.Fits(axis)) return ContentLength(parts, axis, width).value_or(rect.size[axis]);
    return rect.size[axis] > 0 ? std::optional(rect.size[axis]) : std::nullopt;
}

std::optional<float> ContentLength(const Parts& parts, int axis, float width) {
    if (parts.group) {
        const Vec2 padding = parts.group->padding.Total();
        Scratch<Parts> items;
        LayoutItems(*parts.object, *items);
        // The items are measured in the width left inside the padding, which is then added back:
        // with 20 of padding across, a width of 200 measures them at 180.
        return parts.group->Measure(*items, axis, width - padding.x) + padding[axis];
    }
    if (parts.text) return axis == 0 ? parts.text->PreferredSize().x : parts.text->PreferredSize(width).y;
    return std::nullopt;
}

}  // namespace ui
