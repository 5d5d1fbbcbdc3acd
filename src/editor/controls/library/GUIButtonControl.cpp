/*
 * Animates a button's scale in each update and draws the button at that scale around the middle of
 * its rectangle. An update steps either the pulse or the bounce, then places the button and hands
 * its rectangle to the children as their container. Activation starts the bounce again from a
 * scale of 0.
 */
#include "editor/controls/library/GUIButtonControl.h"

#include "platform/base/Clock.h"
#include "platform/gui/Gui.h"

GUIButtonControl::GUIButtonControl(gui::Style style, std::string text, Rectangle drawRect, GUIButtonFunction function,
                                   DWScaleType scaleType, Vec2 anchor)
    : m_ButtonFunction(std::move(function)), m_ButtonStyle(std::move(style)), m_ButtonText(std::move(text)) {
    Init(drawRect, scaleType, anchor);
}

void GUIButtonControl::OnUpdate(Rectangle container, Vec2 anchor) {
    if (!Active()) return;
    Pulsing ? Pulse(Clock::DeltaTime()) : Bounce(Clock::DeltaTime());
    Place(container, anchor);
    GUIControl::OnUpdate(m_DrawRectangle, anchor);
}

void GUIButtonControl::Pulse(float seconds) {
    constexpr float kSmallest = 0.85f;
    constexpr float kScalePerSecond = 0.3f;
    m_CurrentScale = std::clamp(m_CurrentScale + (PulseUp ? 1.f : -1.f) * kScalePerSecond * seconds, kSmallest, 1.f);
    // The clamp returns the bound itself, so this exact comparison holds as soon as the scale gets
    // there. A full swing from 1 to 0.85 takes half a second.
    if (m_CurrentScale == (PulseUp ? 1 : kSmallest)) PulseUp = !PulseUp;
}

void GUIButtonControl::Bounce(float seconds) {
    constexpr float kRebound = -0.5f;
    m_BounceVelocity += ScaleGravity;
    m_CurrentScale += m_BounceVelocity * seconds;
    if (m_CurrentScale < 1) return;
    m_CurrentScale = 1;
    // Full size acts as a wall: a velocity of 2 comes back as -1. After a hit at 0.8 or less, the
    // next update's gravity cancels the rebound and the scale stays at 1.
    m_BounceVelocity *= kRebound;
}

void GUIButtonControl::OnDraw(Rectangle container) {
    if (Active()) {
        const Vec2 size = m_DrawRectangle.Size() * m_CurrentScale;
        const Vec2 corner = m_DrawRectangle.Center() - size / 2.f;
        scaledRect = {corner.x, corner.y, size.x, size.y};
        if (scaledRect.Contains(gui::MousePosition())) IsMouseOverLink = true;
        if (gui::Button(scaledRect, m_ButtonText, m_ButtonStyle) && m_ButtonFunction) m_ButtonFunction();
    }
    // The children are drawn even while the button itself is inactive.
    GUIControl::OnDraw(container);
}

void GUIButtonControl::OnActivated() {
    if (!Animated || !Active() || Pulsing) return;
    m_CurrentScale = 0;
    m_BounceVelocity = ScaleDefaultVelocity;
}
