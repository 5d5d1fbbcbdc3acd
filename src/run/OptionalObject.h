#pragma once

#include "platform/render/ParticleEffect.h"
#include "platform/scene/SceneObject.h"

// For the effects, props and parts of screens that scene data may leave out.

inline void SwitchIfSet(SceneObject* object, bool active) {
    if (object) object->SetActive(active);
}

inline void PlaceIfSet(SceneObject* object, Vec3 position) {
    if (object) object->SetPosition(position);
}

/// Plays a one-shot effect from its beginning.
inline void RestartIfSet(SceneObject* effect) {
    SwitchIfSet(effect, false);
    SwitchIfSet(effect, true);
}

/// Switches it on too, as it may have switched itself off when it last ended.
inline void PlayAt(ParticleEffect& effect, Vec3 position) {
    effect.Object().SetPosition(position);
    effect.Object().SetActive(true);
    effect.Play();
}

/// The child keeps its world rotation and scale.
inline void AttachIfSet(SceneObject* child, SceneObject* parent, Vec3 localPosition = Vec3(0)) {
    if (!child) return;
    child->SetParent(parent);
    child->SetLocalPosition(localPosition);
}
