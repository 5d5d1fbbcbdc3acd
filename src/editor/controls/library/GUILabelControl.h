#pragma once

#include <string>

#include "editor/controls/library/GUIControl.h"
#include "platform/gui/Skin.h"

/// A text, which is drawn while it overlaps its container from side to side.
class GUILabelControl : public GUIControl {
public:
    GUILabelControl(std::string text, Rectangle drawRect, gui::Style style, DWScaleType scaleType);

    using GUIControl::OnUpdate;
    void OnUpdate(Rectangle container, Vec2 anchor) override;
    void OnDraw(Rectangle container) override;

    std::string DrawText;

private:
    gui::Style m_DrawStyle;
    Rectangle m_PreviousDrawRect;
};
