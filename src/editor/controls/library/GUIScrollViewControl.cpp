/*
 * Scrolls a view by touch. The three input events set the velocity and move the position; each
 * update limits the position and, once the finger is up, lets the velocity run down. The callbacks
 * capture `this`, so the destructor has to unsubscribe them, with the same key that the
 * constructor gave.
 */
#include "editor/controls/library/GUIScrollViewControl.h"

#include "core/GameData.h"
#include "platform/base/Clock.h"
#include "platform/gui/Gui.h"
#include "run/input/InputManager.h"

GUIScrollViewControl::GUIScrollViewControl(Rectangle drawRect, Rectangle viewRect, DWScaleType scaleType)
    : ViewRect(ScaleRectByScaleType(viewRect, scaleType)), m_Input(InputManager::Instance) {
    m_ControlRectangle = ScaleRectByScaleType(drawRect, scaleType);
    if (!m_Input) return;
    m_Input->TouchMoved.Subscribe(this, [this](InputManager&, const Touch& touch) { OnTouchMoved(touch); });
    m_Input->TouchEnded.Subscribe(this, [this](InputManager&, const Touch& touch) { OnTouchEnded(touch); });
    m_Input->TouchBegin.Subscribe(this, [this](InputManager&, const Touch& touch) { OnTouchBegin(touch); });
}

GUIScrollViewControl::~GUIScrollViewControl() {
    if (!m_Input) return;
    for (auto* event : {&m_Input->TouchMoved, &m_Input->TouchEnded, &m_Input->TouchBegin}) event->Unsubscribe(this);
}

void GUIScrollViewControl::OnUpdate(Rectangle container, Vec2 anchor) {
    if (!Active()) return;
    // Placing comes first, since the scroll limit depends on the height of the draw rectangle.
    Place(container, anchor);
    UpdateTouchInput();
    GUIControl::OnUpdate(container, anchor);
}

void GUIScrollViewControl::OnDraw(Rectangle) {
    const gui::Scope view = gui::ScrollView(m_DrawRectangle, ScrollPosition, ViewRect);
    GUIControl::OnDraw(m_DrawRectangle);
}

void GUIScrollViewControl::UpdateTouchInput() {
    const float bottom = ViewRect.height - m_DrawRectangle.height;
    // Content shorter than the view makes `bottom` negative, a case that `std::clamp` does not
    // allow. Here `bottom` wins: content of 300 in a view of 400 gives -100. A NaN would pass
    // through the comparisons, so it is replaced by 0.
    ScrollPosition = {0, std::isnan(ScrollPosition.y) ? 0 : std::min(std::max(ScrollPosition.y, 0.f), bottom)};

    float& velocity = m_CurrentScrollVelocity;
    if (std::abs(velocity) <= DeadZone) velocity = 0;
    // While the finger is down, the move handler shifts the position itself; coasting as well
    // would count the movement twice.
    if (m_IsTouching) return;
    // A fling at the greatest velocity, 50, drops below the dead zone after about 1.2 seconds.
    velocity = MoveTowards(velocity, 0, ScrollGravity * Clock::DeltaTime());
    if (std::abs(velocity) < DeadZone) velocity = 0;
    ScrollPosition.y += velocity;
}

void GUIScrollViewControl::OnTouchBegin(const Touch&) {
    m_CurrentScrollVelocity = 0;
    m_IsTouching = true;
}

void GUIScrollViewControl::OnTouchMoved(const Touch& touch) {
    if (GameData::GameState != GameState::MenuStatistics) return;
    m_IsTouching = true;
    // A touch reports once a frame, so its own time is the frame's real time.
    const float share = Clock::RealDeltaTime() > 0 ? Clock::DeltaTime() / Clock::RealDeltaTime() : 0;
    // A delta of 20 gives 20 * 1.5 = 30 when both times are equal, and 15 when the frame's time is
    // half the real one.
    m_CurrentScrollVelocity = std::clamp(share * touch.delta.y * TouchMultiplier, -MaxScrollAmount, MaxScrollAmount);
    ScrollPosition.y += m_CurrentScrollVelocity;
}

void GUIScrollViewControl::OnTouchEnded(const Touch&) {
    if (GameData::GameState == GameState::MenuStatistics) m_IsTouching = false;
}
