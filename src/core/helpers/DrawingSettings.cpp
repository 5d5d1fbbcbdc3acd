/*
 * Divides the screen's size by the layout's: 1280 by 1440 gives 2, 1.5 and 1.5.
 */
#include "core/helpers/DrawingSettings.h"

#include "platform/shell/Screen.h"

void DrawingSettings::DetectDimensions() {
    WidthMultiplier = Screen::Size().x / TargetWidth;
    HeightMultiplier = Screen::Size().y / TargetHeight;
    ScaleMultiplier = std::min(WidthMultiplier, HeightMultiplier);
}
