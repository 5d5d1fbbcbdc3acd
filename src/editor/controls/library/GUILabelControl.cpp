/*
 * Draws a text at a place that is worked out again only when the container changes, and hands that
 * place to the children as their container.
 */
#include "editor/controls/library/GUILabelControl.h"

#include "platform/gui/Gui.h"

GUILabelControl::GUILabelControl(std::string text, Rectangle drawRect, gui::Style style, DWScaleType scaleType)
    : DrawText(std::move(text)), m_DrawStyle(std::move(style)) {
    Init(drawRect, scaleType);
}

void GUILabelControl::OnUpdate(Rectangle container, Vec2 anchor) {
    if (!Active()) return;
    if (std::exchange(m_PreviousDrawRect, container) != container) Place(container, anchor);
    GUIControl::OnUpdate(m_DrawRectangle, anchor);
}

void GUILabelControl::OnDraw(Rectangle container) {
    // Unlike a button or a picture, an inactive label keeps its children from being drawn too.
    if (!Active()) return;
    if (OverlapsHorizontally(container)) gui::Label(m_DrawRectangle, DrawText, m_DrawStyle);
    GUIControl::OnDraw(container);
}
