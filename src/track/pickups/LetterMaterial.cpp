/*
 * Takes the renderer's material only after OwnMaterial has run, so `letterMat` is the one that
 * call leaves in place.
 */
#include "track/pickups/LetterMaterial.h"

#include "platform/render/Renderer.h"
#include "platform/scene/Schema.h"

REGISTER_COMPONENT(LetterMaterial);

void LetterMaterial::Describe(Schema& schema) {
    FIELD(letterMat);
}

void LetterMaterial::WhenCreated() {
    auto* renderer = Object().GetInChildren<MeshRenderer>();
    if (letterMat || !renderer) return;
    renderer->OwnMaterial();
    letterMat = renderer->material;
}
