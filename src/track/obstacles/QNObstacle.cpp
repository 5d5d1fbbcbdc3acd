/*
 * Drives one placed obstacle from pooled mesh to recycling. The constructor puts the mesh at its
 * first node and hides it; `OnUpdate` shows it once the runner is near and then moves and turns it
 * along the nodes of its definition. Nodes are written for an unturned cell, and `ReOrient` and
 * `RotReOrient` turn them to the cell's direction. The animated position is relative to the cell,
 * and `Place` adds the cell's own position. `Release` gives the mesh back and drops the pointers
 * into it, which the sound and collision methods check for.
 */
#include "track/obstacles/QNObstacle.h"

#include "core/AudioManager.h"
#include "core/GameAudioController.h"
#include "core/GameConstants.h"
#include "core/GameData.h"
#include "core/PoolingManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Clock.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Tween.h"
#include "track/LogOnce.h"
#include "track/obstacles/ObstacleOverride.h"
#include "track/stCell.h"

namespace {

/// True once `value` is at `target`.
bool StepTowards(Vec3& value, Vec3 target, float step) {
    // A value already at its target arrives even with a step of zero, so `Normalized` is not given
    // a zero vector. From 0 to 10 in steps of 3 it passes 3, 6 and 9, then lands on 10 exactly.
    const bool arrives = std::abs(step) >= glm::distance(value, target);
    value = arrives ? target : value + Normalized(target - value) * step;
    return arrives;
}

// `DEFAULT` in a definition means that nothing was chosen, so the template's own setting applies.
template <class Choice>
Choice OrDefault(Choice choice, Choice fallback) {
    return choice == Choice::DEFAULT ? fallback : choice;
}

}  // namespace

// The definition needs at least one position node, as `PositionForNode(0)` throws on an empty
// list. Rotation nodes are optional; without them the obstacle just faces the way of its cell.
// Members are initialised in the order of their declaration, so the definition and the cell must
// be declared ahead of the animated position and rotation, which are worked out from them.
QNObstacle::QNObstacle(std::shared_ptr<DWManagedGameObject> mesh, const QNObstacleDefinition& definition,
                       const stCell& cell)
    : ObstacleDefinition(definition),
      ObjectMesh(std::move(mesh)),
      m_CachedTransform(ObjectMesh->transform()),
      m_ParentCell(cell),
      m_AudioSource(m_CachedTransform->Get<AudioSource>()),
      m_ObjectCollider(m_CachedTransform->GetInChildren<BoxCollider>()),
      m_AnimationPosition(PositionForNode(0)),
      m_AnimationRotation(definition.RotationNodes.empty() ? RotReOrient(Vec3(0)) : RotationForNode(0)) {
    // A tween still running on the pooled object would pull it away from the place set below.
    ui::StopTween(*m_CachedTransform, ui::TweenKind::Position);
    m_CachedTransform->SetActive(false);
    m_CachedTransform->SetEulerAngles(m_AnimationRotation);
    Place();
    ApplyOverrides();
    StartIdleSound();
}

void QNObstacle::ApplyOverrides() {
    auto* overrides = m_CachedTransform->Get<ObstacleOverride>();
    if (!overrides) return;
    // All three settings are written even when they fall back to the default, so choices left by
    // an earlier use of the pooled object do not linger.
    overrides->animationToPlay = OrDefault(ObstacleDefinition.animationToPlay, overrides->DefaultAnimationToPlay);
    overrides->hitSoundToPlay = OrDefault(ObstacleDefinition.hitSoundToPlay, overrides->DefaultHitSoundToPlay);
    overrides->idleSoundToPlay = OrDefault(ObstacleDefinition.idleSoundToPlay, overrides->DefaultIdleSoundToPlay);
}

/// It is heard from the moment that the obstacle is shown.
void QNObstacle::StartIdleSound() {
    if (!m_AudioSource) return;
    m_AudioSource->clip = GameAudioController::GetIdleSound(ObstacleDefinition.idleSoundToPlay);
    m_AudioSource->loop = true;
    m_AudioSource->autoPlay = true;
    // An obstacle with no idle sound of its own choice has its source switched off, which also
    // keeps `UnPause` from playing it.
    m_AudioSource->SetEnabled(ObstacleDefinition.idleSoundToPlay != ObstacleIdleSound::DEFAULT);
    AudioManager::SFXMuted ? Mute() : UnMute();
}

void QNObstacle::Place() {
    if (m_CachedTransform) m_CachedTransform->SetPosition(m_ParentCell.CellPosition + m_AnimationPosition);
}

void QNObstacle::Release() {
    PoolingManager::Recycle(std::exchange(ObjectMesh, nullptr));
    // The pool may give the object to another obstacle, so nothing here may reach it any more.
    m_CachedTransform = nullptr;
    m_ObjectCollider = nullptr;
    m_AudioSource = nullptr;
}

float QNObstacle::DistanceToRunner() const {
    // Measured along z alone, and the same ahead of the runner as behind; a sideways offset does
    // not count.
    return std::abs(m_ParentCell.CellPosition.z + m_AnimationPosition.z - GameData::PlayerPosition.z);
}

void QNObstacle::OnUpdate() {
    if (!ObjectMesh) return LogErrorOnce("Obstacle was created without any mesh data!");
    SceneObject* object = m_CachedTransform;
    if (!object) return;
    // It is only ever switched on here. Moving out of range again does not hide it.
    if (!object->IsActive() && DistanceToRunner() < GameConstants::ObstacleSpawnDistance) object->SetActive(true);

    const QNObstacleDefinition& definition = ObstacleDefinition;
    // A walk needs two nodes or more, since the obstacle already stands on the first. The distance
    // is checked anew each frame, so the walk halts while the runner is out of range.
    if (canMove && definition.PositionNodes.size() > 1 && DistanceToRunner() < definition.MovementActivationDistance) {
        Walk();
        Place();
    }
    // `Walk` may have changed the distance, so it is measured again.
    if (canMove && definition.RotationNodes.size() > 1 && DistanceToRunner() < definition.RotationActivationDistance) {
        UpdateRotationOnce();
        object->SetEulerAngles(m_AnimationRotation);
    }
}

void QNObstacle::Walk() {
    switch (ObstacleDefinition.NodeWrapMode) {
        case WrapMode::Once: return UpdateOnce();
        case WrapMode::Loop: return UpdateLoop();
        case WrapMode::PingPong: return UpdatePingPong();
        default: return ReportWrapMode();
    }
}

void QNObstacle::UpdateOnce() {
    // Past the last node the index equals the node count, and the obstacle rests there.
    if (m_CurrentMovementNode >= std::ssize(ObstacleDefinition.PositionNodes)) return;
    // Scaled by the runner's speed, so the obstacle keeps pace with a faster run. The endless
    // walks in `StepTowardsNode` are not scaled.
    const float step = ObstacleDefinition.MovementSpeed * Clock::DeltaTime() * GameData::PlayerRunSpeed;
    if (StepTowards(m_AnimationPosition, PositionForNode(m_CurrentMovementNode), step)) ++m_CurrentMovementNode;
}

void QNObstacle::UpdateLoop() {
    // The index advances only on arrival. With three nodes it runs 0, 1, 2 and, on reaching 3,
    // returns to 0.
    if (StepTowardsNode() && ++m_CurrentMovementNode == std::ssize(ObstacleDefinition.PositionNodes)) {
        m_CurrentMovementNode = 0;
    }
}

void QNObstacle::UpdatePingPong() {
    if (!StepTowardsNode()) return;
    const int last = static_cast<int>(ObstacleDefinition.PositionNodes.size()) - 1;
    // With three nodes the targets run 1, 2, 1, 0, 1: the direction flips on arrival at either
    // end, before the index moves. With a single node the index would step to -1, which the size
    // check in `OnUpdate` prevents.
    if (m_CurrentMovementNode == (m_PingPong ? 0 : last)) m_PingPong = !m_PingPong;
    m_CurrentMovementNode += m_PingPong ? -1 : 1;
}

/// A step of an endless walk, which turns the obstacle towards the node's own rotation. True on arrival.
bool QNObstacle::StepTowardsNode() {
    const int node = m_CurrentMovementNode;
    const float seconds = Clock::DeltaTime();
    const bool arrived =
        StepTowards(m_AnimationPosition, PositionForNode(node), ObstacleDefinition.MovementSpeed * seconds);
    // There may be fewer rotations than positions; on the way to a node without one the obstacle
    // keeps its present rotation.
    if (node < std::ssize(ObstacleDefinition.RotationNodes)) {
        // On the way this is a share of the turn that remains, so the turn slows as it nears its
        // end. Arrival takes the whole remainder, so the node's rotation is met exactly.
        const float part = arrived ? 1 : seconds * ObstacleDefinition.RotationSpeed;
        m_AnimationRotation = Lerp(m_AnimationRotation, RotationForNode(node), part);
    }
    return arrived;
}

void QNObstacle::UpdateRotationOnce() {
    const WrapMode mode = ObstacleDefinition.NodeWrapMode;
    // These modes have turned the obstacle in `StepTowardsNode` already; `OnUpdate` then applies
    // the result.
    if (mode == WrapMode::Loop || mode == WrapMode::PingPong) return;
    if (mode != WrapMode::Once) return ReportWrapMode();
    if (m_CurrentRotationNode >= std::ssize(ObstacleDefinition.RotationNodes)) return;
    const float step = ObstacleDefinition.RotationSpeed * Clock::DeltaTime() * GameData::PlayerRunSpeed;
    // The angles are stepped as plain numbers, not by the shorter way round: from a yaw of 350 to
    // one of 10 it turns back through 340 degrees.
    if (StepTowards(m_AnimationRotation, RotationForNode(m_CurrentRotationNode), step)) ++m_CurrentRotationNode;
}

void QNObstacle::ReportWrapMode() {
    LogErrorOnce(fmt::format("Wrap mode not set correctly for obstacle ({})", ObjectMesh->name()));
    StopMovement();
}

Vec3 QNObstacle::PositionForNode(int node) const {
    return ReOrient(ObstacleDefinition.PositionNodes.at(node));
}

Vec3 QNObstacle::RotationForNode(int node) const {
    return RotReOrient(ObstacleDefinition.RotationNodes.at(node));
}

Vec3 QNObstacle::ReOrient(Vec3 position) const {
    return TurnedTo(m_ParentCell.CellDirection, position);
}

Vec3 QNObstacle::RotReOrient(Vec3 eulerAngles) const {
    // Only the yaw depends on the cell; pitch and roll stay as defined.
    return eulerAngles + Axis::Up * YawOf(m_ParentCell.CellDirection);
}

SceneObject* QNObstacle::CheckIfCollides(Vec3 point) const {
    const BoxCollider* box = m_ObjectCollider;
    // Only a box on layer 0 counts as an obstacle to run into, and only while it is active and
    // enabled.
    const bool holds =
        box && box->IsActiveAndEnabled() && box->Object().Layer() == 0 && box->WorldBounds().Contains(point);
    return holds ? &box->Object() : nullptr;
}

void QNObstacle::Mute() {
    // Silences by volume alone, so the sound runs on and `UnMute` picks it up in mid-course.
    if (m_AudioSource) m_AudioSource->volume = 0;
}

void QNObstacle::UnMute() {
    if (m_AudioSource) m_AudioSource->volume = 1;
}

void QNObstacle::Pause() {
    if (m_AudioSource) m_AudioSource->Pause();
}

void QNObstacle::UnPause() {
    // A source that is switched off, by `StopIdleSounds` for instance, stays silent when the game
    // resumes.
    if (m_AudioSource && m_AudioSource->IsActiveAndEnabled()) m_AudioSource->Play();
}

void QNObstacle::StopIdleSounds() {
    if (m_AudioSource) m_AudioSource->SetEnabled(false);
}
