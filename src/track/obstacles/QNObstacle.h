#pragma once

#include <memory>

#include "platform/math/Math.h"
#include "platform/scene/Ref.h"
#include "track/level/DWTile.h"

class AudioSource;
class BoxCollider;
class DWManagedGameObject;
class SceneObject;
class stCell;

/// A placed obstacle: a pooled object that shows, walks its nodes and turns as the runner comes near. Its cell owns it.
class QNObstacle {
public:
    /// The definition needs a movement node, and must outlive the obstacle, as those of the cell's tile do.
    QNObstacle(std::shared_ptr<DWManagedGameObject> mesh, const QNObstacleDefinition& definition, const stCell& cell);

    void OnUpdate();
    /// Stands it where it belongs on its cell.
    void Place();
    void Release();

    /// Turned to the cell's direction.
    Vec3 PositionForNode(int node) const;
    Vec3 RotationForNode(int node) const;
    Vec3 ReOrient(Vec3 position) const;
    Vec3 RotReOrient(Vec3 eulerAngles) const;

    /// Its collider's object, when that is solid and holds the point.
    SceneObject* CheckIfCollides(Vec3 point) const;
    /// Along z.
    float DistanceToRunner() const;

    void Mute();
    void UnMute();
    void Pause();
    void UnPause();
    void StopIdleSounds();
    void StopMovement() { canMove = false; }

    const QNObstacleDefinition& ObstacleDefinition;
    std::shared_ptr<DWManagedGameObject> ObjectMesh;
    Ref<SceneObject> m_CachedTransform;

private:
    void ApplyOverrides();
    void StartIdleSound();
    void Walk();
    void UpdateOnce();
    void UpdateLoop();
    void UpdatePingPong();
    bool StepTowardsNode();
    void UpdateRotationOnce();
    void ReportWrapMode();

    const stCell& m_ParentCell;
    Ref<AudioSource> m_AudioSource;
    Ref<BoxCollider> m_ObjectCollider;
    /// Relative to the cell.
    Vec3 m_AnimationPosition;
    Vec3 m_AnimationRotation;
    /// The nodes being approached.
    int m_CurrentMovementNode = 1;
    int m_CurrentRotationNode = 1;
    /// Walking the nodes backwards.
    bool m_PingPong = false;
    bool canMove = true;
};
