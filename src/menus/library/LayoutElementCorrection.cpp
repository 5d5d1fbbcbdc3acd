/*
 * Measures the sprite on the same object at creation and again on each frame, stores its aspect
 * ratio, and may then write one preferred size of the layout element it extends.
 */
#include "menus/library/LayoutElementCorrection.h"

#include "platform/scene/Schema.h"
#include "platform/ui/Image.h"

REGISTER_COMPONENT(LayoutElementCorrection);

void LayoutElementCorrection::Describe(Schema& schema) {
    LayoutElement::Describe(schema);
    FIELD(matchWidth);
}

void LayoutElementCorrection::GetAspectRatio() {
    constexpr float kSlack = 1;
    const auto* image = Object().Get<ui::Image>();
    const auto* rect = Object().Get<ui::Rect>();
    if (!image || !image->sprite || !rect) return;
    // Axis 0 is the width and 1 the height, so a sprite of 200 by 100 gives a ratio of 2 with
    // matchWidth set and 0.5 without it.
    const int along = matchWidth ? 0 : 1;
    const int across = 1 - along;
    const Vec2 room = rect->ActualSize();
    aspectRatio = image->SpriteSize()[along] / image->SpriteSize()[across];
    if (room[along] / aspectRatio > room[across] + kSlack) {
        (matchWidth ? preferredWidth : preferredHeight) = room[across] / aspectRatio;
    }
}
