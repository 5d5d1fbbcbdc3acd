/*
 * Gives the tree of controls its shared layout, activation and traversal. `Init` scales the
 * authored rectangle and gives it a first place; updates and draws then walk down the children.
 * The number of children is taken at the start of an update and also bounds the draw, so a child
 * added in between waits for the next update.
 */
#include "editor/controls/library/GUIControl.h"

#include "core/helpers/DrawingSettings.h"

Rectangle GUIControl::ScaleRectByScaleType(Rectangle area, DWScaleType type) {
    Vec2 scale(1);
    // Width and Height apply one factor to both axes, which keeps the proportions. Both may
    // stretch: with multipliers of 2 and 3, a square of 10 becomes 20 by 30.
    if (type == DWScaleType::Width) scale = Vec2(DrawingSettings::WidthMultiplier);
    if (type == DWScaleType::Height) scale = Vec2(DrawingSettings::HeightMultiplier);
    if (type == DWScaleType::Both) scale = {DrawingSettings::WidthMultiplier, DrawingSettings::HeightMultiplier};
    return {area.x * scale.x, area.y * scale.y, area.width * scale.x, area.height * scale.y};
}

void GUIControl::SetActive(bool active) {
    _Active = active;
    // The flag is set first because the button's handler tests it. The handler also runs for a
    // control that was active already, which makes an animated button bounce anew.
    if (active) OnActivated();
}

void GUIControl::SetActiveRecursively(bool active) {
    SetActive(active);
    m_ChildrenCount = Children.size();
    for (std::size_t i = 0; i < m_ChildrenCount; ++i) Children[i]->SetActiveRecursively(active);
}

void GUIControl::OnUpdate(Rectangle container, Vec2) {
    m_ChildrenCount = Children.size();
    // Going by index stays valid when a child's update adds to the vector and makes it reallocate.
    for (std::size_t i = 0; i < m_ChildrenCount; ++i) Children[i]->OnUpdate(container);
}

void GUIControl::OnDraw(Rectangle container) {
    for (std::size_t i = 0; i < m_ChildrenCount; ++i) Children[i]->OnDraw(container);
}

void GUIControl::Init(Rectangle drawRect, DWScaleType scaleType, Vec2 anchor) {
    m_ControlRectangle = ScaleRectByScaleType(drawRect, scaleType);
    Anchor = anchor;
    Place(drawRect, anchor);
}

void GUIControl::Place(Rectangle container, Vec2 anchor) {
    const Rectangle& own = m_ControlRectangle;
    // The anchor shares out the free space: a width of 100 in a container of 300 starts 100 in at
    // an anchor of 0.5, and 200 in at 1. The control's own offset is added to that.
    const Vec2 corner = own.Min() + container.Min() + anchor * (container.Size() - own.Size());
    m_DrawRectangle = {corner.x, corner.y, own.width, own.height};
}

bool GUIControl::OverlapsHorizontally(Rectangle container) const {
    return m_DrawRectangle.Max().x > container.x && m_DrawRectangle.x < container.Max().x;
}

GUIRectangleControl::GUIRectangleControl(Rectangle drawRect, DWScaleType scaleType) {
    // No place is worked out here; the draw rectangle comes with the first update.
    m_ControlRectangle = ScaleRectByScaleType(drawRect, scaleType);
}

void GUIRectangleControl::OnUpdate(Rectangle container) {
    const Rectangle& inset = m_ControlRectangle;
    m_DrawRectangle = {inset.x + container.x, inset.y + container.y, inset.width + container.width,
                       inset.height + container.height};
    OnUpdate(container, {});
}
