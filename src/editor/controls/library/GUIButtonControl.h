#pragma once

#include <functional>
#include <string>

#include "editor/controls/library/GUIControl.h"
#include "platform/gui/Skin.h"

using GUIButtonFunction = std::function<void()>;

/// A button that grows from nothing and bounces when it is activated, or that pulses.
class GUIButtonControl : public GUIControl {
public:
    GUIButtonControl(gui::Style style, std::string text, Rectangle drawRect, GUIButtonFunction function,
                     DWScaleType scaleType, Vec2 anchor = {});

    using GUIControl::OnUpdate;
    void OnUpdate(Rectangle container, Vec2 anchor) override;
    void OnDraw(Rectangle container) override;
    void OnActivated() override;

    bool Animated = true;
    bool Pulsing = false;
    bool PulseUp = false;
    float m_CurrentScale = 1;
    /// As it was last drawn.
    Rectangle scaledRect;

private:
    void Pulse(float seconds);
    void Bounce(float seconds);

    GUIButtonFunction m_ButtonFunction;
    gui::Style m_ButtonStyle;
    std::string m_ButtonText;
    float m_BounceVelocity = ScaleDefaultVelocity;
};
