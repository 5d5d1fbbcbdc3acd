/*
 * Draws a picture from either kind of texture, at a place that is worked out again only when the
 * container changes. Each constructor fills one of the two pointers and leaves the other empty.
 */
#include "editor/controls/library/GUITextureControl.h"

#include "platform/gui/Gui.h"

GUITextureControl::GUITextureControl(std::shared_ptr<Texture> texture, Rectangle drawRect, DWScaleType scaleType,
                                     Vec2 anchor)
    : DrawTexture(std::move(texture)) {
    Init(drawRect, scaleType, anchor);
}

GUITextureControl::GUITextureControl(std::shared_ptr<SmartTexture2D> texture, Rectangle drawRect, DWScaleType scaleType,
                                     Vec2 anchor)
    : DrawTex(std::move(texture)) {
    Init(drawRect, scaleType, anchor);
}

void GUITextureControl::OnUpdate(Rectangle container, Vec2 anchor) {
    // Nothing tests for `Active` here, so an inactive picture still keeps its place current and
    // updates its children.
    if (std::exchange(m_PreviousDrawRect, container) != container) Place(container, anchor);
    GUIControl::OnUpdate(m_DrawRectangle, anchor);
}

void GUITextureControl::OnDraw(Rectangle container) {
    if (Active() && OverlapsHorizontally(container)) {
        // The tint ends with this block, so the children are drawn without it.
        const gui::Scope faded = gui::Tint(Colors::White.WithAlpha(Alpha));
        if (DrawTexture) gui::Picture(m_DrawRectangle, *DrawTexture);
        if (DrawTex && DrawTex->Texture()) gui::Picture(m_DrawRectangle, *DrawTex->Texture());
    }
    GUIControl::OnDraw(container);
}
