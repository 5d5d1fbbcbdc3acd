/*
 * Applies scaling settings to the canvas on the same object, and does nothing where there is none.
 */
#include "menus/library/CanvasScaling.h"

#include "platform/scene/Schema.h"
#include "platform/shell/Screen.h"
#include "platform/ui/Canvas.h"

REGISTER_COMPONENT(UIScaleManager);
REGISTER_COMPONENT(WidgetKitResolutionManager);

void UIScaleManager::EveryFrame() {
    if (std::exchange(assigned, true)) return;
    // A 1080 by 2400 screen gives 0.45 and matches width; 1080 by 1920 gives 0.5625 and matches
    // height.
    const float aspect = Screen::Size().x / Screen::Size().y;
    if (auto* canvas = Object().Get<ui::Canvas>())
        canvas->matchWidthOrHeight = aspect >= 0.4f && aspect <= 0.5f ? 0 : 1;
}

void WidgetKitResolutionManager::WhenCreated() {
    if (auto* canvas = Object().Get<ui::Canvas>()) canvas->referenceSize.y = kReferenceHeight;
}
