/*
 * Stores the finger before raising the press and drag events, since these carry no arguments and a
 * listener reads the touch from `pointer`. The other events leave it unchanged.
 */
#include "platform/ui/PointerHandler.h"

#include "platform/scene/Schema.h"

namespace ui {

REGISTER_COMPONENT(TouchEvents);

void TouchEvents::Describe(Schema& schema) {
    schema.Field("onPress", onPress.bound);
    schema.Field("onRelease", onRelease.bound);
    schema.Field("onBeginDrag", onBeginDrag.bound);
    schema.Field("onDrag", onDrag.bound);
    schema.Field("onEndDrag", onEndDrag.bound);
}

void TouchEvents::WhenPressed(const Pointer& finger) {
    pointer = finger;
    onPress.Invoke();
}

void TouchEvents::WhenDragged(const Pointer& finger) {
    pointer = finger;
    onDrag.Invoke();
}

}  // namespace ui
