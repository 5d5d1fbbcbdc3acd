/*
 * Measures and rewrites UI rectangles relative to their parents, scroll content and canvases. The
 * two scroll functions differ only in axis and log name and share NormalizedCentre. The anchor
 * functions change the rectangles they are given, while the others only read.
 */
#include "menus/library/DWUtilsUI.h"

#include "platform/base/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Rect.h"
#include "platform/ui/ScrollView.h"

namespace DWUtils::UI {

namespace {

float NormalizedCentre(const ui::Rect* item, const ui::ScrollView& view, int axis, std::string_view logName) {
    if (!item || !item->Object().IsWithin(*view.content)) {
        Log::Error("{}:/ Item passed was {}", logName, item ? "outside of scrollview" : "null");
        return 0;
    }
    Vec2 centre = item->ActualSize() / 2.f;
    // Starts from the centre within the item and adds each level's offset, up to the content. The
    // check above ensures that the climb reaches it.
    for (SceneObject* level = &item->Object(); level != view.content; level = level->Parent()) {
        centre += ui::Rect::Of(*level).BoxInParent().Min() + Vec2(level->LocalPosition());
    }
    const float length = ui::Rect::Of(*view.content).ActualSize()[axis];
    const float halfViewport = ui::Rect::Of(*view.content->Parent()).ActualSize()[axis] / 2;
    // Heights are measured from the bottom but scrolling from the top, so y is turned round.
    const float fromStart = axis == 0 ? centre.x : length - centre.y;
    // With content of 1000 and a viewport of 400, a centre at 350 gives (350 - 200) / (800 - 200)
    // = 0.25. Content that fits has nowhere to scroll and gives 0.
    return length > 2 * halfViewport ? InverseLerp(halfViewport, length - halfViewport, fromStart) : 0;
}

}  // namespace

float ScrollRect_GetVerticalNormalizedCentre(const ui::Rect* item, const ui::ScrollView& view) {
    return NormalizedCentre(item, view, 1, "GetNormalizedVerticalPosition");
}

float ScrollRect_GetHorizontalNormalizedCentre(const ui::Rect* item, const ui::ScrollView& view) {
    return NormalizedCentre(item, view, 0, "GetNormalizedHorizontalPosition");
}

void AnchorsToCorners(std::span<ui::Rect* const> rects) {
    for (ui::Rect* rect : rects) {
        if (!rect || !rect->Object().Parent()) return;
        const Vec2 parentSize = ui::Rect::Of(*rect->Object().Parent()).ActualSize();
        // The shares below divide by this size.
        if (parentSize.x <= 0 || parentSize.y <= 0) continue;
        const Rectangle box = rect->BoxInParent();
        // In a parent 400 wide, a box from 100 to 300 becomes 0.25 to 0.75.
        rect->span = Vec4(box.Min() / parentSize, box.Max() / parentSize);
        rect->size = rect->pos = Vec2(0);
        rect->margin = {};
        rect->anchor = {};
        rect->pivot.reset();
        rect->fit = ui::Fit::None;
    }
}

void AnchorsToCornersAllChildren(ui::Rect& rect) {
    if (!rect.Object().IsActive()) return;
    // Passed one at a time, so a rectangle without a parent does not stop the rest.
    for (ui::Rect* each : rect.Object().GetAllInChildren<ui::Rect>()) AnchorsToCorners({&each, 1});
}

Rectangle GetScreenCoordinates(const ui::Rect& element) {
    return element.ScreenBounds();
}

ui::Rect* GetCanvasRectTransform(SceneObject& object) {
    SceneObject* outermost = nullptr;
    for (SceneObject* level = &object; level; level = level->Parent()) {
        // Keeps climbing after a match, so nested canvases give the topmost.
        if (level->Get<ui::Canvas>()) outermost = level;
    }
    return outermost ? &ui::Rect::Of(*outermost) : nullptr;
}

}  // namespace DWUtils::UI
