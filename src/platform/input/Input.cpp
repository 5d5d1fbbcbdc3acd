#include "platform/input/Input.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "platform/base/Clock.h"
#include "platform/input/InputFeed.h"
#include "platform/shell/Screen.h"

namespace {

constexpr std::size_t kKeyCount = static_cast<std::size_t>(Key::Count);
constexpr std::size_t kMouseButtonCount = 3;
constexpr std::size_t kSwitchCount = kKeyCount + kMouseButtonCount;
/// The switch of the left button, which follows the mouse's finger rather than a queue of its own.
constexpr std::size_t kLeftButton = kKeyCount;
constexpr std::int64_t kMouseFinger = -1;
constexpr std::int64_t kKeyFinger = -2;
constexpr float kMultiTapSeconds = 0.3f;
// As shares of the screen's height.
constexpr float kMultiTapReach = 0.05f;
constexpr float kKeySwipeLength = 0.2f;
/// A stroke that never strays further from where it began is a tap, which a flood gives up before a swipe.
constexpr float kTapReach = 0.01f;
/// Up to ten taps a second of one finger are all seen.
constexpr double kTapSpacingSeconds = 0.1;
/// The most frames that a change waits behind the earlier changes of its switch or finger, whatever the frame rate
/// (0.1 s at 60 frames a second). A stroke needs two frames, so this keeps three strokes waiting.
constexpr std::uint64_t kMostFramesLate = 6;
/// Touches followed at once; a further one is ignored. The mouse's and the keys' fingers are always followed besides.
constexpr std::size_t kMostTouches = 12;

/// A change of a finger, or of a switch (Began for down, Ended for up), as it arrived.
struct Change {
    TouchPhase phase;
    Vec2 position;
    /// Real time.
    double arrival;
    /// Of the stroke, counted when it began.
    int tapCount;
    /// The stroke had gone further than a tap's reach by this change.
    bool strayed;
};

bool IsOver(TouchPhase phase) {
    return phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
}

/// Whether the later change can be seen in the same frame as the earlier: a finger's moves and its end join into one.
bool SharesFrame(const Change& earlier, const Change& later) {
    return earlier.phase == TouchPhase::Moved && later.phase != TouchPhase::Began;
}

/// The changes of one switch or finger waiting to be seen, oldest first. Each switch and finger waits only for its
/// own changes. A flood gives up whole strokes that have not begun to show, and never the latest: a tap that a stroke
/// of the same finger follows within `kTapSpacingSeconds`, unless it began a run of taps; then, so that nothing waits
/// more than `kMostFramesLate` frames from its arrival, the oldest tap, else the oldest swipe.
class Queue {
public:
    explicit Queue(std::int64_t source = 0) : m_Source(source) {}

    /// False for a change that does not fit the stroke, such as a press of a key that is down, which is ignored.
    bool Push(TouchPhase phase, Vec2 position, int tapCount = 1) {
        if ((phase == TouchPhase::Began) == m_Down) return false;
        m_Down = phase == TouchPhase::Began || phase == TouchPhase::Moved;
        if (phase == TouchPhase::Began) {
            m_Start = position;
            m_TapCount = tapCount;
        }
        m_Strayed = phase != TouchPhase::Began && (m_Strayed || glm::distance(position, m_Start) > TapReach());
        const double now = Clock::PreciseRealTime();
        if (phase == TouchPhase::Moved && !m_Changes.empty() && m_Changes.back().phase == TouchPhase::Moved) {
            m_Changes.back() = {phase, position, now, m_TapCount, m_Strayed};
            return true;
        }
        m_Changes.push_back({phase, position, now, m_TapCount, m_Strayed});
        if (phase == TouchPhase::Began) DropTapsSince(now - kTapSpacingSeconds);
        while (FramesToNewest() > kMostFramesLate && DropOldestStroke()) {
        }
        return true;
    }

    /// Shows what can be seen in this frame.
    template <class Apply>
    void Drain(const Apply& apply) {
        std::size_t shown = 0;
        while (shown < m_Changes.size() && apply(m_Changes[shown])) ++shown;
        m_Changes.erase(m_Changes.begin(), m_Changes.begin() + static_cast<std::ptrdiff_t>(shown));
    }

    /// Forgets what waits, and ends the stroke that is showing with the change given, when there is one.
    void Clear(std::optional<TouchPhase> end) {
        m_Changes.clear();
        if (end) m_Changes.push_back({*end, m_Start, Clock::PreciseRealTime(), m_TapCount, m_Strayed});
        m_Down = false;
    }

    std::int64_t Source() const { return m_Source; }
    bool IsDown() const { return m_Down; }
    bool IsIdle() const { return m_Changes.empty() && !m_Down; }
    /// Of the latest stroke to arrive.
    int TapCount() const { return m_TapCount; }

private:
    static float TapReach() { return static_cast<float>(Screen::Height()) * kTapReach; }

    /// The frames that will have begun when the newest change is seen, the next one first. The head of the queue is
    /// always seen in the next frame, so this only falls as frames go by.
    std::uint64_t FramesToNewest() const {
        std::uint64_t frames = 1;
        for (std::size_t i = 1; i < m_Changes.size(); ++i) frames += !SharesFrame(m_Changes[i - 1], m_Changes[i]);
        return frames;
    }

    using Stroke = std::pair<std::size_t, std::size_t>;

    /// The first and last index of the oldest stroke that waits whole and passes the test; never the latest stroke.
    template <class Test>
    std::optional<Stroke> Find(const Test& test) const {
        for (std::size_t begin = 0; begin < m_Changes.size(); ++begin) {
            if (m_Changes[begin].phase != TouchPhase::Began) continue;
            std::size_t end = begin;
            while (end < m_Changes.size() && !IsOver(m_Changes[end].phase)) ++end;
            if (end + 1 >= m_Changes.size()) break;
            if (test(Stroke(begin, end))) return Stroke(begin, end);
            begin = end;
        }
        return std::nullopt;
    }

    bool IsTap(Stroke stroke) const { return !m_Changes[stroke.second].strayed; }

    void Erase(Stroke stroke) {
        m_Changes.erase(m_Changes.begin() + static_cast<std::ptrdiff_t>(stroke.first),
                        m_Changes.begin() + static_cast<std::ptrdiff_t>(stroke.second) + 1);
    }

    /// Gives up the taps that began after the time, each but the first of a run of taps.
    void DropTapsSince(double time) {
        const auto isDropped = [&](Stroke stroke) {
            const Change& first = m_Changes[stroke.first];
            return IsTap(stroke) && first.tapCount > 1 && first.arrival > time;
        };
        while (const std::optional<Stroke> tap = Find(isDropped)) Erase(*tap);
    }

    /// Gives up the oldest whole stroke, a tap when there is one. False when there is none.
    bool DropOldestStroke() {
        std::optional<Stroke> stroke = Find([this](Stroke each) { return IsTap(each); });
        if (!stroke) stroke = Find([](Stroke) { return true; });
        if (stroke) Erase(*stroke);
        return stroke.has_value();
    }

    std::int64_t m_Source;
    std::vector<Change> m_Changes;
    bool m_Down = false;
    Vec2 m_Start;
    int m_TapCount = 1;
    bool m_Strayed = false;
};

struct Pointer {
    Vec2 position;
    float wheel = 0;
    std::string text;
};

struct LastTap {
    Vec2 position;
    double time = -1;
    int count = 0;
};

struct State {
    std::array<Queue, kSwitchCount> switches;
    std::vector<Queue> fingers;
    Pointer incoming;
    /// The latest end of a finger's stroke to arrive.
    LastTap lastTap;

    std::bitset<kSwitchCount> held, pressed, released;
    bool backKeyWaiting = false;
    Pointer pointer;
    Vec2 mouseDelta;
    std::vector<Touch> touches;
    /// Index for index with `touches`.
    std::vector<std::int64_t> sources;
} state;

void Switch(std::size_t index, bool down) {
    if (state.held[index] != down) (down ? state.pressed : state.released).set(index);
    state.held[index] = down;
}

/// A switch changes at most once a frame.
bool Apply(std::size_t index, const Change& change) {
    if (state.pressed[index] || state.released[index]) return false;
    Switch(index, change.phase == TouchPhase::Began);
    return true;
}

Touch NewTouch(std::int64_t source, const Change& change) {
    Touch touch{.position = change.position, .tapCount = change.tapCount, .fromKey = source == kKeyFinger};
    while (std::ranges::count(state.touches, touch.fingerId, &Touch::fingerId)) ++touch.fingerId;
    return touch;
}

/// False when the finger has begun or ended in this frame already, or must first be seen to move.
bool Apply(std::int64_t source, const Change& change) {
    const std::size_t index = std::ranges::find(state.sources, source) - state.sources.begin();
    if (index == state.sources.size()) {
        state.touches.push_back(NewTouch(source, change));
        state.sources.push_back(source);
        if (source == kMouseFinger) Switch(kLeftButton, true);
        return true;
    }
    Touch& touch = state.touches[index];
    if (touch.phase == TouchPhase::Began || IsOver(touch.phase)) return false;
    if (change.phase == TouchPhase::Began) return true;
    const Vec2 position = change.phase == TouchPhase::Canceled ? touch.position : change.position;
    touch.delta += position - std::exchange(touch.position, position);
    touch.phase = change.phase;
    if (source == kMouseFinger && IsOver(change.phase)) Switch(kLeftButton, false);
    return true;
}

void AgeTouches() {
    for (std::size_t i = state.touches.size(); i-- > 0;) {
        Touch& touch = state.touches[i];
        touch.delta = Vec2(0);
        if (!IsOver(std::exchange(touch.phase, TouchPhase::Stationary))) continue;
        state.touches.erase(state.touches.begin() + static_cast<std::ptrdiff_t>(i));
        state.sources.erase(state.sources.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

bool IsShowing(std::int64_t source) {
    const auto index = std::ranges::find(state.sources, source) - state.sources.begin();
    return index < std::ssize(state.sources) && !IsOver(state.touches[static_cast<std::size_t>(index)].phase);
}

/// The sources of touches are not negative; those of the mouse and the keys are.
bool IsTouch(std::int64_t source) {
    return source >= 0;
}

/// None when a new touch would be one too many.
Queue* FingerQueue(std::int64_t source) {
    const auto found = std::ranges::find(state.fingers, source, &Queue::Source);
    if (found != state.fingers.end()) return &*found;
    const auto touches = std::ranges::count_if(state.fingers, IsTouch, &Queue::Source);
    if (IsTouch(source) && static_cast<std::size_t>(touches) >= kMostTouches) return nullptr;
    return &state.fingers.emplace_back(source);
}

/// Counted when the touch arrives, however long it then waits to be seen.
int TapCount(Vec2 position) {
    const bool isNear = glm::distance(position, state.lastTap.position) < Screen::Height() * kMultiTapReach;
    return isNear && Clock::PreciseRealTime() - state.lastTap.time < kMultiTapSeconds ? state.lastTap.count + 1 : 1;
}

std::size_t Index(Key key) {
    return static_cast<std::size_t>(key);
}

bool ChangeSwitch(std::size_t index, bool down) {
    return state.switches[index].Push(down ? TouchPhase::Began : TouchPhase::Ended, {});
}

}  // namespace

namespace InputFeed {

void KeyChanged(Key key, bool down) {
    if (!ChangeSwitch(Index(key), down) || !down || Screen::IsWide()) return;
    if (key == Key::Up || key == Key::Down) Swipe({0, key == Key::Up ? 1 : -1});
    if (key == Key::Left || key == Key::Right) Swipe({key == Key::Right ? 1 : -1, 0});
}

void Text(std::string_view text) {
    state.incoming.text += text;
}

void MouseMoved(Vec2 position) {
    const auto mouse = std::ranges::find(state.fingers, kMouseFinger, &Queue::Source);
    if (std::exchange(state.incoming.position, position) != position && mouse != state.fingers.end() &&
        mouse->IsDown()) {
        Finger(kMouseFinger, TouchPhase::Moved, position);
    }
}

void MouseButton(int button, bool down) {
    if (button != 0) {
        ChangeSwitch(kKeyCount + static_cast<std::size_t>(button), down);
        return;
    }
    Finger(kMouseFinger, down ? TouchPhase::Began : TouchPhase::Ended, state.incoming.position);
}

void MouseWheel(float notches) {
    state.incoming.wheel += notches;
}

void Finger(std::int64_t source, TouchPhase phase, Vec2 position) {
    Queue* queue = FingerQueue(source);
    if (!queue || !queue->Push(phase, position, phase == TouchPhase::Began ? TapCount(position) : 1)) return;
    if (phase == TouchPhase::Ended) state.lastTap = {position, Clock::PreciseRealTime(), queue->TapCount()};
}

void Swipe(Vec2 direction) {
    const Vec2 start = Screen::Size() / 2.f;
    Finger(kKeyFinger, TouchPhase::Began, start);
    Finger(kKeyFinger, TouchPhase::Ended, start + direction * (Screen::Height() * kKeySwipeLength));
}

void ReleaseAll() {
    for (Queue& finger : state.fingers) {
        finger.Clear(IsShowing(finger.Source()) ? std::optional(TouchPhase::Canceled) : std::nullopt);
    }
    for (std::size_t index = 0; index < kSwitchCount; ++index) {
        const bool follows = index == kLeftButton || !state.held[index];
        state.switches[index].Clear(follows ? std::nullopt : std::optional(TouchPhase::Ended));
    }
}

void BeginFrame() {
    state.pressed.reset();
    state.released.reset();
    for (std::size_t index = 0; index < kSwitchCount; ++index) {
        state.switches[index].Drain([index](const Change& change) { return Apply(index, change); });
    }
    state.backKeyWaiting = state.pressed[Index(Key::Escape)];

    AgeTouches();
    for (Queue& finger : state.fingers) {
        finger.Drain([&finger](const Change& change) { return Apply(finger.Source(), change); });
    }
    std::erase_if(state.fingers, &Queue::IsIdle);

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
