/*
 * Follows each finger from touch to lift and turns it into calls on the widgets beneath. `Begin`
 * records a gesture, `Move` may turn it from a press into a drag, and `End` removes it and decides
 * whether it was a click. The gestures persist between frames in `s_Gestures` and hold their
 * handlers as `Ref`s, because a widget may vanish while a finger is down. The wheel goes past all
 * this, straight to a scroll view.
 */
#include "platform/ui/Interface.h"

#include <map>
#include <utility>

#include "platform/base/Log.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneObject.h"
#include "platform/shell/Screen.h"
#include "platform/ui/ScrollView.h"

namespace ui {
namespace {

/// The share of the screen's width that a finger travels before it is dragging.
constexpr float kDragThreshold = 0.02f;
constexpr float kWheelNotchUnits = 140;

using Handlers = std::vector<Ref<PointerHandler>>;

/// A finger that came down on the interface.
struct Gesture {
    Pointer pointer;
    Ref<SceneObject> hit;
    // `pressed` is emptied once a drag passes to another object; a `dragged` that is not empty
    // rules out a click.
    Handlers pressed, dragged;
};

std::map<int, Gesture> s_Gestures;

/// The handlers that `take` accepts, of the nearest object from `object` upwards that has any.
template <class Take>
Handlers Nearest(const SceneObject* object, Take take) {
    Handlers found;
    for (; object && found.empty(); object = object->Parent()) {
        for (const auto& component : object->Components()) {
            auto* handler = dynamic_cast<PointerHandler*>(component.get());
            if (handler && handler->IsActiveAndEnabled() && take(*handler)) found.emplace_back(handler);
        }
    }
    return found;
}

// One handler's exception is logged and the rest are still told. A handler that an earlier one
// destroyed is skipped.
template <class Method, class... Argument>
void Tell(const Handlers& handlers, Method method, const Argument&... argument) {
    for (const Ref<PointerHandler>& handler : handlers) {
        try {
            if (handler) std::invoke(method, *handler, argument...);
        } catch (const std::exception& error) {
            Log::Error("A touch on {}: {}", handler ? handler->Object().Path() : "a lost object", error.what());
        }
    }
}

const SceneObject* OwnerOf(const Handlers& handlers) {
    return !handlers.empty() && handlers.front() ? &handlers.front()->Object() : nullptr;
}

/// A widget follows one finger at a time.
bool IsBusy(const PointerHandler& handler) {
    // Compares objects, so two handlers on one object count as one widget.
    return std::ranges::any_of(s_Gestures, [&](const auto& entry) {
        return OwnerOf(entry.second.pressed) == &handler.Object() || OwnerOf(entry.second.dragged) == &handler.Object();
    });
}

Handlers PressTakers(const SceneObject* hit) {
    return Nearest(hit, [](const PointerHandler& handler) { return handler.TakesPress(); });
}

void Begin(const Touch& touch) {
    SceneObject* hit = HitTest(touch.position);
    if (!hit) return;
    const Handlers takers = PressTakers(hit);
    // This finger is then not recorded at all, so its moves and its lift are ignored as well.
    if (!takers.empty() && IsBusy(*takers.front())) return;
    // The function refuses every handler, so the search climbs to the root and tells each active
    // one on the way.
    Nearest(hit, [](PointerHandler& handler) {
        handler.WhenTouched();
        return false;
    });
    // Recorded even when no handler takes the press, since the finger may still begin a drag.
    const Gesture& gesture = s_Gestures[touch.fingerId] = {{touch.position, touch.position}, hit, takers};
    Tell(gesture.pressed, &PointerHandler::WhenPressed, gesture.pointer);
}

void TryToDrag(Gesture& gesture) {
    const Vec2 travel = gesture.pointer.position - gesture.pointer.origin;
    // On a screen 1080 wide this is 21.6 pixels, measured from where the finger came down. Until a
    // handler accepts the drag, each further move tries again.
    if (glm::length(travel) < kDragThreshold * Screen::Width()) return;
    const Handlers takers =
        Nearest(gesture.hit, [&](const PointerHandler& handler) { return handler.TakesDrag(travel); });
    if (takers.empty()) return;
    if (OwnerOf(takers) != OwnerOf(gesture.pressed)) {
        // Another object takes over, so the press ends without a click. The release may run code
        // that destroys the new taker, hence the second look at it.
        Tell(std::exchange(gesture.pressed, {}), &PointerHandler::WhenReleased);
        if (!takers.front() || IsBusy(*takers.front())) return;
    }
    gesture.dragged = takers;
    Tell(gesture.dragged, &PointerHandler::WhenDragBegins, gesture.pointer);
}

void Move(Gesture& gesture, const Touch& touch) {
    // The delta covers this step only; the way travelled before the drag began shows only in
    // `origin`.
    gesture.pointer.delta = touch.position - std::exchange(gesture.pointer.position, touch.position);
    // A finger that lifts where it was must not be taken for one that stopped: it is throwing the list.
    if (touch.phase == TouchPhase::Ended && gesture.pointer.delta == Vec2(0)) return;
    if (gesture.dragged.empty()) TryToDrag(gesture);
    Tell(gesture.dragged, &PointerHandler::WhenDragged, gesture.pointer);
}

void End(int fingerId, bool mayClick) {
    // Taken out first, so the widget no longer counts as busy with this finger while its handlers
    // run.
    const auto entry = s_Gestures.extract(fingerId);
    if (!entry) return;
    const Gesture& gesture = entry.mapped();
    // Decided before the handlers run, since they may change what lies under the finger.
    const bool clicks = mayClick && gesture.dragged.empty() && !gesture.pressed.empty() &&
                        OwnerOf(PressTakers(HitTest(gesture.pointer.position))) == OwnerOf(gesture.pressed);
    Tell(gesture.pressed, &PointerHandler::WhenReleased);
    Tell(gesture.dragged, &PointerHandler::WhenDragEnds);
    if (clicks) Tell(gesture.pressed, &PointerHandler::WhenClicked);
}

/// Ends the gestures whose fingers lifted unseen, as they do behind an advert.
void DropLostFingers(std::span<const Touch> touches) {
    // `End` erases from the map, so the fingers are collected before the first is ended.
    std::vector<int> lost;
    for (const auto& [fingerId, gesture] : s_Gestures) {
        const auto touch = std::ranges::find(touches, fingerId, &Touch::fingerId);
        // A known finger that begins again must have lifted unnoticed; ending its old gesture here
        // lets `Begin` start a fresh one.
        if (touch == touches.end() || touch->phase == TouchPhase::Began) lost.push_back(fingerId);
    }
    for (const int fingerId : lost) End(fingerId, false);
}

void TurnWheel(float notches) {
    const SceneObject* hit = HitTest(Input::MousePosition());
    if (auto* view = hit ? hit->GetInParents<ScrollView>() : nullptr) view->Nudge(-notches * kWheelNotchUnits);
}

}  // namespace

void HandleInput() {
    DropLostFingers(Input::Touches());
    for (const Touch& touch : Input::Touches()) {
        if (touch.fromKey) continue;
        if (touch.phase == TouchPhase::Began) {
            Begin(touch);
        } else if (const auto gesture = s_Gestures.find(touch.fingerId); gesture != s_Gestures.end()) {
            // A lifting finger moves first, so the click is judged at its last position; a
            // cancelled one neither moves nor clicks.
            if (touch.phase != TouchPhase::Canceled) Move(gesture->second, touch);
            const bool lifted = touch.phase == TouchPhase::Ended;
            if (lifted || touch.phase == TouchPhase::Canceled) End(touch.fingerId, lifted);
        }
    }
    if (Input::MouseWheel() != 0) TurnWheel(Input::MouseWheel());
}

}  // namespace ui
