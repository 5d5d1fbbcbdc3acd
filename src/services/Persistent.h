#pragma once

#include <string>

#include "platform/scene/Scene.h"

/// A component on a new object of its own, which outlives scene loads.
template <class T>
T& CreatePersistent(std::string objectName) {
    SceneObject& object = Scene::Create(std::move(objectName));
    Scene::MakePersistent(object);
    return object.Add<T>();
}
