#pragma once

#include "platform/math/Math.h"
#include "platform/ui/Event.h"
#include "platform/ui/Widget.h"

namespace ui {

/// A finger, in screen pixels from the bottom left.
struct Pointer {
    Vec2 position{0};
    /// Where it came down.
    Vec2 origin{0};
    /// Since the last frame.
    Vec2 delta{0};
};

/// Hears of touches on the graphics on and below its object. A press goes to the nearest object with a handler that
/// takes presses, a drag to the nearest with one that takes that drag; a drag that goes elsewhere cancels the press.
class PointerHandler : public Widget {
public:
    virtual bool TakesPress() const { return false; }
    /// `travel` is how far the finger has come.
    virtual bool TakesDrag(Vec2 /*travel*/) const { return false; }

    /// A finger came down anywhere below it, whoever takes the press.
    virtual void WhenTouched() {}
    virtual void WhenPressed(const Pointer&) {}
    /// Ends every press, also a cancelled one.
    virtual void WhenReleased() {}
    /// After the release, if the finger was still over it.
    virtual void WhenClicked() {}
    virtual void WhenDragBegins(const Pointer&) {}
    virtual void WhenDragged(const Pointer&) {}
    virtual void WhenDragEnds() {}
};

/// Hands presses and drags to operations bound in the scene file, or to listeners.
class TouchEvents : public PointerHandler {
public:
    void Describe(Schema& schema) override;

    bool TakesPress() const override { return true; }
    bool TakesDrag(Vec2) const override { return true; }
    void WhenPressed(const Pointer& finger) override;
    void WhenReleased() override { onRelease.Invoke(); }
    void WhenDragBegins(const Pointer&) override { onBeginDrag.Invoke(); }
    void WhenDragged(const Pointer& finger) override;
    void WhenDragEnds() override { onEndDrag.Invoke(); }

    Event<> onPress, onRelease, onBeginDrag, onDrag, onEndDrag;
    /// As of the latest event.
    Pointer pointer;
};

}  // namespace ui
