/*
 * Sets the holder's height anew each frame, so that it follows a change of screen size: 280 pixels
 * on a screen 1400 high give 0.2.
 */
#include "services/library/AdAdjuster.h"

#include "platform/scene/Schema.h"
#include "platform/shell/Screen.h"

REGISTER_COMPONENT(AdAdjuster);

void AdAdjuster::Describe(Schema& schema) {
    FIELD(holder);
}

void AdAdjuster::EveryFrame() {
    constexpr float kPixelsAboveBottom = 280;
    holder->SetLocalPosition({0, kPixelsAboveBottom / Screen::Size().y, 0});
}
