#pragma once

#include <span>

#include "menus/MenuFwd.h"

namespace ui {
class ScrollView;
}

/// Layout arithmetic for screens.
namespace DWUtils::UI {

// How far to scroll, from 0 at the top or left to 1 at the other end, to bring the item to the viewport's middle.
// An absent item, or one that is not in the view's content, is logged and gives 0.
float ScrollRect_GetVerticalNormalizedCentre(const ui::Rect* item, const ui::ScrollView& view);
float ScrollRect_GetHorizontalNormalizedCentre(const ui::Rect* item, const ui::ScrollView& view);

/// Restates each rectangle as the share of its parent that it covers now, so that it grows with the parent. Stops at
/// the first that is absent or has no parent.
void AnchorsToCorners(std::span<ui::Rect* const> rects);
/// The same for an active rectangle and everything active below it.
void AnchorsToCornersAllChildren(ui::Rect& rect);

/// Screen pixels from the bottom left.
Rectangle GetScreenCoordinates(const ui::Rect& element);
/// Of the outermost canvas at or above the object; none without one.
ui::Rect* GetCanvasRectTransform(SceneObject& object);

}  // namespace DWUtils::UI
