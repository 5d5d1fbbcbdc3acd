#pragma once

#include <memory>
#include <vector>

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

class DWManagedGameObject;
class stCell;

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

    /// The way that a truck would drive, and how far along it it is. `Release` puts them back as they started.
    std::weak_ptr<stCell> m_StartCell;
    std::vector<Vec3> PositionNodes, RotationNodes;
    Vec3 m_AnimationPosition, m_AnimationRotation;
    int m_CurrentNode = 1;
    bool m_HasHitPlayerCell = false;
    bool m_CanSpawnObstacle = true;

private:
    void WhenCreated() override { m_Instance = this; }

    std::shared_ptr<DWManagedGameObject> m_Truck;
    std::vector<std::shared_ptr<DWManagedGameObject>> m_ObstacleObjects;
};
