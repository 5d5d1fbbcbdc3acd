#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "platform/scene/SceneObject.h"

/// A scene object on loan from PoolingManager. It can also be made by hand, around an object of no pool.
class DWManagedGameObject {
public:
    explicit DWManagedGameObject(SceneObject* object) : m_CachedGameObject(object) {}

    /// None once the pools have been cleared.
    const Ref<SceneObject>& gameObject() const { return m_CachedGameObject; }
    const Ref<SceneObject>& transform() const { return m_CachedGameObject; }
    const std::string& name() const { return m_CachedGameObject->Name(); }
    void SetName(std::string name) { m_CachedGameObject->SetName(std::move(name)); }

    /// The template that it was copied from.
    Ref<SceneObject> prefab;
    /// Handed out, as opposed to waiting in its pool.
    bool activeInScene = false;

private:
    friend class PoolingManager;

    Ref<SceneObject> m_CachedGameObject;
    /// Its place in its pool's list.
    std::size_t m_Slot = 0;
};

using ManagedObjectPtr = std::shared_ptr<DWManagedGameObject>;
