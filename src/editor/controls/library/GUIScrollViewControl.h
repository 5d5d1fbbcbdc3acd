#pragma once

#include "editor/controls/library/GUIControl.h"
#include "platform/scene/Ref.h"

class InputManager;
struct Touch;

/// A view that a finger scrolls up and down on the statistics page, and that coasts when it is let go.
class GUIScrollViewControl : public GUIControl {
public:
    // Velocities are pixels an update.
    static constexpr float MaxScrollAmount = 50;
    static constexpr float TouchMultiplier = 1.5f;
    static constexpr float DeadZone = 1;
    /// What the velocity loses in a second.
    static constexpr float ScrollGravity = 40;

    GUIScrollViewControl(Rectangle drawRect, Rectangle viewRect, DWScaleType scaleType);
    ~GUIScrollViewControl() override;
    GUIScrollViewControl(const GUIScrollViewControl&) = delete;

    using GUIControl::OnUpdate;
    void OnUpdate(Rectangle container, Vec2 anchor) override;
    void OnDraw(Rectangle container) override;

    bool IsScrollAtTop() const { return ScrollPosition.y <= 0; }
    bool IsScrollAtBottom() const { return ScrollPosition.y >= ViewRect.height - m_DrawRectangle.height; }
    void OnTouchBegin(const Touch& touch);
    void OnTouchMoved(const Touch& touch);
    void OnTouchEnded(const Touch& touch);

    Vec2 ScrollPosition;
    /// The content that is scrolled.
    Rectangle ViewRect;

private:
    void UpdateTouchInput();

    Ref<InputManager> m_Input;
    bool m_IsTouching = false;
    float m_CurrentScrollVelocity = 0;
};
