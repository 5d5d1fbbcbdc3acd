/*
 * Turns a size into a world-space box centred on the object's own origin.
 */
#include "run/camera/OverheadSpan.h"

#include "platform/scene/Schema.h"

REGISTER_COMPONENT(OverheadSpan);

void OverheadSpan::Describe(Schema& schema) {
    FIELD(size);
}

Bounds OverheadSpan::Room() const {
    return Bounds{-size / 2.f, size / 2.f}.Transformed(Object().WorldMatrix());
}
