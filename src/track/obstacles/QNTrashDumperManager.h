#pragma once

#include <memory>
#include <vector>

#include "platform/scene/Component.h"

class DWManagedGameObject;

/// Holds the truck that drops trash on the track, and its trash. No level places one, so it stays empty.
class QNTrashDumperManager : public Component {
public:
    static inline Ref<QNTrashDumperManager> m_Instance;

    void Describe(Schema& schema) override;

    static void OnUpdate() {}
    /// Hands the truck and its trash back to the pools.
    static void Release();

    Ref<SceneObject> TruckPrefab, DustPrefab;
    std::vector<Ref<SceneObject>> TrashPrefabs;
    float Speed = 6.6f;

private:
    void WhenCreated() override { m_Instance = this; }

    std::shared_ptr<DWManagedGameObject> m_Truck;
    std::vector<std::shared_ptr<DWManagedGameObject>> m_ObstacleObjects;
};
