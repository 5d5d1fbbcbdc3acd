#include "platform/input/Input.h"

#include <bitset>
#include <deque>
#include <utility>
#include <variant>
#include <vector>

#include "platform/base/Clock.h"
#include "platform/input/InputFeed.h"
#include "platform/shell/Screen.h"

namespace {

constexpr std::size_t kKeyCount = static_cast<std::size_t>(Key::Count);
constexpr std::size_t kMouseButtonCount = 3;
constexpr std::int64_t kMouseFinger = -1;
constexpr std::int64_t kKeyFinger = -2;
constexpr float kMultiTapSeconds = 0.3f;
// As shares of the screen's height.
constexpr float kMultiTapReach = 0.05f;
constexpr float kKeySwipeLength = 0.2f;

/// A key, or after the keys a mouse button.
struct SwitchEvent {
    std::size_t index;
    bool down;
};

struct FingerEvent {
    std::int64_t source;
    TouchPhase phase;
    Vec2 position;
};

struct Pointer {
    Vec2 position;
    float wheel = 0;
    std::string text;
};

struct State {
    std::deque<SwitchEvent> switchEvents;
    std::deque<FingerEvent> fingerEvents;
    Pointer incoming;
    bool leftButtonDown = false;

    std::bitset<kKeyCount + kMouseButtonCount> held, pressed, released;
    bool backKeyWaiting = false;
    Pointer pointer;
    Vec2 mouseDelta;
    std::vector<Touch> touches;
    /// Index for index with `touches`.
    std::vector<std::int64_t> sources;
    Touch lastTap;
    double lastTapTime = -1;
} state;

bool IsOver(TouchPhase phase) {
    return phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
}

/// False when the switch has changed in this frame already, so that the event must wait.
bool Apply(const SwitchEvent& event) {
    if (state.pressed[event.index] || state.released[event.index]) return false;
    if (state.held[event.index] != event.down) (event.down ? state.pressed : state.released).set(event.index);
    state.held[event.index] = event.down;
    return true;
}

Touch NewTouch(const FingerEvent& event) {
    Touch touch{.position = event.position, .fromKey = event.source == kKeyFinger};
    while (std::ranges::count(state.touches, touch.fingerId, &Touch::fingerId)) ++touch.fingerId;
    const bool isNear = glm::distance(touch.position, state.lastTap.position) < Screen::Height() * kMultiTapReach;
    if (isNear && Clock::PreciseRealTime() - state.lastTapTime < kMultiTapSeconds) {
        touch.tapCount = state.lastTap.tapCount + 1;
    }
    return touch;
}

/// False when the finger has begun or ended in this frame already, or must first be seen to move.
bool Apply(const FingerEvent& event) {
    const std::size_t index = std::ranges::find(state.sources, event.source) - state.sources.begin();
    if (index == state.sources.size()) {
        if (event.phase != TouchPhase::Began) return true;
        state.touches.push_back(NewTouch(event));
        state.sources.push_back(event.source);
        return true;
    }
    Touch& touch = state.touches[index];
    if (touch.phase == TouchPhase::Began || IsOver(touch.phase)) return false;
    if (event.phase == TouchPhase::Began) return true;
    const Vec2 position = event.phase == TouchPhase::Canceled ? touch.position : event.position;
    touch.delta += position - std::exchange(touch.position, position);
    touch.phase = event.phase;
    if (event.phase == TouchPhase::Ended) {
        state.lastTap = touch;
        state.lastTapTime = Clock::PreciseRealTime();
    }
    return true;
}

template <class Event>
void Drain(std::deque<Event>& events) {
    while (!events.empty() && Apply(events.front())) events.pop_front();
}

void AgeTouches() {
    for (std::size_t i = state.touches.size(); i-- > 0;) {
        Touch& touch = state.touches[i];
        touch.delta = Vec2(0);
        if (!IsOver(std::exchange(touch.phase, TouchPhase::Stationary))) continue;
        state.touches.erase(state.touches.begin() + i);
        state.sources.erase(state.sources.begin() + i);
    }
}

std::size_t Index(Key key) {
    return static_cast<std::size_t>(key);
}

}  // namespace

namespace InputFeed {

void KeyChanged(Key key, bool down) {
    state.switchEvents.push_back({Index(key), down});
    if (!down || Screen::IsWide()) return;
    if (key == Key::Up || key == Key::Down) Swipe({0, key == Key::Up ? 1 : -1});
    if (key == Key::Left || key == Key::Right) Swipe({key == Key::Right ? 1 : -1, 0});
}

void Text(std::string_view text) {
    state.incoming.text += text;
}

void MouseMoved(Vec2 position) {
    if (std::exchange(state.incoming.position, position) != position && state.leftButtonDown) {
        Finger(kMouseFinger, TouchPhase::Moved, position);
    }
}

void MouseButton(int button, bool down) {
    state.switchEvents.push_back({kKeyCount + button, down});
    if (button != 0 || std::exchange(state.leftButtonDown, down) == down) return;
    Finger(kMouseFinger, down ? TouchPhase::Began : TouchPhase::Ended, state.incoming.position);
}

void MouseWheel(float notches) {
    state.incoming.wheel += notches;
}

void Finger(std::int64_t source, TouchPhase phase, Vec2 position) {
    state.fingerEvents.push_back({source, phase, position});
}

void Swipe(Vec2 direction) {
    const Vec2 start = Screen::Size() / 2.f;
    Finger(kKeyFinger, TouchPhase::Began, start);
    Finger(kKeyFinger, TouchPhase::Ended, start + direction * (Screen::Height() * kKeySwipeLength));
}

void ReleaseAll() {
    state.fingerEvents.clear();
    state.switchEvents.clear();
    state.leftButtonDown = false;
    for (std::int64_t source : state.sources) Finger(source, TouchPhase::Canceled, {});
    for (std::size_t index = 0; index < state.held.size(); ++index) {
        if (state.held[index]) state.switchEvents.push_back({index, false});
    }
}

void BeginFrame() {
    state.pressed.reset();
    state.released.reset();
    Drain(state.switchEvents);
    state.backKeyWaiting = state.pressed[Index(Key::Escape)];

    AgeTouches();
    Drain(state.fingerEvents);

    state.mouseDelta = state.incoming.position - state.pointer.position;
    state.pointer = std::exchange(state.incoming, {state.incoming.position});
}

void Reset() {
    state = State();
}

}  // namespace InputFeed

namespace Input {

std::span<const Touch> Touches() {
    return state.touches;
}

bool KeyHeld(Key key) {
    return state.held[Index(key)];
}

bool KeyPressed(Key key) {
    return state.pressed[Index(key)];
}

bool KeyReleased(Key key) {
    return state.released[Index(key)];
}

bool TakeBackKey() {
    return std::exchange(state.backKeyWaiting, false);
}

const std::string& TypedText() {
    return state.pointer.text;
}

bool MouseHeld(int button) {
    return state.held[kKeyCount + button];
}

bool MousePressed(int button) {
    return state.pressed[kKeyCount + button];
}

bool MouseReleased(int button) {
    return state.released[kKeyCount + button];
}

Vec2 MousePosition() {
    return state.pointer.position;
}

Vec2 MouseDelta() {
    return state.mouseDelta;
}

float MouseWheel() {
    return state.pointer.wheel;
}

}  // namespace Input
