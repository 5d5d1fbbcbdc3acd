/*
 * Mirrors its own enabled state onto a list of other objects, showing them when enabled and hiding
 * them when disabled.
 */
#include "menus/widgets/EnableObjectsOnEnable.h"

#include "menus/MenuHelpers.h"
#include "platform/scene/Schema.h"

REGISTER_COMPONENT(EnableObjectsOnEnable);

void EnableObjectsOnEnable::Describe(Schema& schema) {
    FIELD(ObjectsToEnable);
}

void EnableObjectsOnEnable::SwitchAll(bool active) const {
    for (SceneObject* object : ObjectsToEnable) Menus::SetShown(object, active);
}
