/*
 * Registers the component and lists the fields its schema reads.
 */
#include "platform/render/Stage.h"

#include "platform/scene/Schema.h"

REGISTER_COMPONENT(Stage);

void Stage::Describe(Schema& schema) {
    FIELD(eye);
    FIELD(target);
    FIELD(fieldOfView);
}
