#pragma once

#include "core/helpers/SmartTexture2D.h"
#include "editor/controls/library/GUIControl.h"

/// A picture, which is drawn while it overlaps its container from side to side.
class GUITextureControl : public GUIControl {
public:
    GUITextureControl(std::shared_ptr<Texture> texture, Rectangle drawRect, DWScaleType scaleType, Vec2 anchor = {});
    GUITextureControl(std::shared_ptr<SmartTexture2D> texture, Rectangle drawRect, DWScaleType scaleType,
                      Vec2 anchor = {});

    using GUIControl::OnUpdate;
    void OnUpdate(Rectangle container, Vec2 anchor) override;
    void OnDraw(Rectangle container) override;

    std::shared_ptr<Texture> DrawTexture;
    /// Loaded when it is first drawn, over the other.
    std::shared_ptr<SmartTexture2D> DrawTex;
    float Alpha = 1;

private:
    Rectangle m_PreviousDrawRect;
};
