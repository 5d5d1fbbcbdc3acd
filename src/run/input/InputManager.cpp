/*
 * Each frame, announces the lifting of the followed finger and queues a direction for its track,
 * then lets the swipe controller judge the first touch and passes on any swipe it finds. The two
 * results are separate: the queue waits to be read, while the controller's swipe goes to
 * subscribers at once.
 */
#include "run/input/InputManager.h"

#include <span>

#include "core/helpers/DrawingSettings.h"
#include "platform/scene/Schema.h"
#include "platform/shell/Screen.h"

REGISTER_COMPONENT(InputManager);

using Direction = Swipe::SwipeDirection;

namespace {

/// Room for the tracks of a long run, whose ends are queued.
constexpr std::size_t kQueuedTracks = 512;

}  // namespace

void InputManager::WhenCreated() {
    Instance = this;
    m_SwipeQueue.reserve(kQueuedTracks);
}

void InputManager::BeforeFirstFrame() {
    // Below the target height the limits are scaled with the screen, and sideways travel then
    // needs half as much again as upright travel.
    if (static_cast<float>(Screen::Height()) >= DrawingSettings::TargetHeight) return;
    MinXSwipeDelta = 30 * DrawingSettings::HeightMultiplier;
    MinYSwipeDelta = 20 * DrawingSettings::HeightMultiplier;
}

void InputManager::EveryFrame() {
    const std::span<const Touch> touches = Input::Touches();
    if (!touches.empty()) m_FirstTouchIndex = touches.front().fingerId;
    for (const Touch& touch : touches) {
        if (touch.fingerId != m_FirstTouchIndex) continue;
        if (touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled) continue;
        OnTouchEnded(touch);
        if (m_Tracking) m_SwipeQueue.push_back(DetectSwipe(m_PositionTrack));
        m_Tracking = true;
        m_PositionTrack = Vec2(0);
    }
    const Direction direction = swipeController.HandleControls(*this);
    if (direction != Direction::None) OnTouchSwipe(direction);
}

Direction InputManager::GetSwipeData() {
    if (m_SwipeQueue.empty()) return Direction::None;
    const Direction oldest = m_SwipeQueue.front();
    m_SwipeQueue.erase(m_SwipeQueue.begin());
    return oldest;
}

Direction InputManager::DetectSwipe(Vec2 track) const {
    // Fractions of a pixel are dropped first, and the longer axis alone is tested: with both
    // limits at 20, a travel of (20.9, 5) counts as 20 and is no swipe.
    const Vec2 whole = glm::trunc(track);
    const Vec2 size = glm::abs(whole);
    const bool farEnough = size.x > size.y ? size.x > MinXSwipeDelta : size.y > MinYSwipeDelta;
    return farEnough ? Swipe::DirectionOf(whole) : Direction::None;
}
