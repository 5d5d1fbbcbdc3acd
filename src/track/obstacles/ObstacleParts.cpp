// The small components that sit on obstacle templates and cell models.

#include "core/GameConstants.h"
#include "core/GameData.h"
#include "core/PoolingManager.h"
#include "platform/base/Clock.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Schema.h"
#include "track/obstacles/NoJumpZone.h"
#include "track/obstacles/ObstacleOverride.h"
#include "track/obstacles/QNBreakableObject.h"
#include "track/obstacles/QNTrashDumperManager.h"
#include "track/obstacles/SmashObstacle.h"

REGISTER_COMPONENT(NoJumpZone);
REGISTER_COMPONENT(ObstacleOverride);
REGISTER_COMPONENT(QNBreakableObject);
REGISTER_COMPONENT(QNTrashDumperManager);
REGISTER_COMPONENT(SmashObstacle);

void ObstacleOverride::Describe(Schema& schema) {
    FIELD(animationToPlay);
    FIELD(DefaultAnimationToPlay);
    FIELD(hitSoundToPlay);
    FIELD(DefaultHitSoundToPlay);
    FIELD(idleSoundToPlay);
    FIELD(DefaultIdleSoundToPlay);
}

void SmashObstacle::Describe(Schema& schema) {
    FIELD(boxColliders);
    FIELD(Ignore);
}

// A smash and an ordinary hit have the same effect here, as the flag is not read.
void SmashObstacle::OnHit(bool /*smash*/) {
    SetSolid(false);
}

void SmashObstacle::SetSolid(bool solid) {
    for (int i = 0; i < std::ssize(boxColliders); ++i) {
        // `Ignore` is an index into the list, and that collider is left as it is. An index outside
        // the list, such as -1, spares none. Empty entries are skipped.
        if (i != Ignore && boxColliders[i]) boxColliders[i]->SetEnabled(solid);
    }
}

void NoJumpZone::Describe(Schema& schema) {
    FIELD(Radius);
}

bool NoJumpZone::IsInNoJumpZone(Vec3 position) {
    // False when no zone is registered.
    return std::ranges::any_of(JumpZones, [&](const NoJumpZone* zone) { return zone->IsVectorInZone(position); });
}

bool NoJumpZone::IsVectorInZone(Vec3 position) const {
    // An inactive zone stays in the list but does not count. The edge itself is outside: with a
    // radius of 1, a point at a distance of exactly 1 is free.
    return Object().IsActiveInScene() && glm::distance(position, Object().Position()) < Radius;
}

void QNBreakableObject::Describe(Schema& schema) {
    OPERATION(ResetPosition);
    // "vx vy vz", or "vx vy vz, sx sy sz" to send it spinning too.
    schema.Operation("BreakWithVelocity", [this](std::string_view text) {
        // In "0 5 10, 0 90 0" the comma is at index 6: what stands before it is the velocity, what
        // follows is the spin.
        const std::size_t comma = text.find(',');
        Vec3 velocity, spin;
        // Without a comma the count is `npos`, so the whole text is read as the velocity.
        ParseValue(text.substr(0, comma), velocity);
        if (comma != std::string_view::npos) ParseValue(text.substr(comma + 1), spin);
        BreakWithVelocity(velocity, spin);
    });
}

void QNBreakableObject::ResetPosition() {
    // The first call defines the resting place, so it has to come before the prop is first broken;
    // otherwise a spot in mid-flight would be taken for home.
    if (!m_InitialPosition) {
        m_InitialPosition = Object().LocalPosition();
        m_InitialRotation = Object().LocalRotation();
    }
    Object().SetLocalPosition(*m_InitialPosition);
    Object().SetLocalRotation(m_InitialRotation);
    // This also ends the loop in `Break`, which would otherwise go on moving the prop away from
    // the place just restored.
    IsActive = true;
}

void QNBreakableObject::BreakWithVelocity(Vec3 velocity, Vec3 spin) {
    // Must be cleared before the routine starts, because `Break` runs only while it is false.
    IsActive = false;
    StartRoutine(Break(velocity, spin));
}

Vec3 QNBreakableObject::Position() const {
    return Object().Position();
}

Routine QNBreakableObject::Break(Vec3 velocity, Vec3 spin) {
    // The flight has no time limit or landing of its own; it lasts until `IsActive` is set again.
    while (!IsActive) {
        const float seconds = Clock::DeltaTime();
        Object().SetPosition(Position() + velocity * seconds);
        Object().Rotate(spin * seconds);
        // `velocity` is the routine's own copy, so gravity builds up over this flight without
        // touching the caller's value. The move above still uses the speed from before this
        // frame's pull.
        velocity.y += GameConstants::PlayerJumpGravity * seconds;
        co_await GameData::waitForEndOfFrame;
    }
}

void QNTrashDumperManager::Describe(Schema& schema) {
    FIELD(TruckPrefab);
    FIELD(DustPrefab);
    FIELD(TrashPrefabs);
    FIELD(Speed);
}

void QNTrashDumperManager::Release() {
    if (!m_Instance) return;
    QNTrashDumperManager& dumper = *m_Instance;
    PoolingManager::Recycle(std::exchange(dumper.m_Truck, nullptr));
    // The list is emptied before its objects are recycled, so a repeated call does not hand the
    // same trash back twice.
    for (const auto& trash : std::exchange(dumper.m_ObstacleObjects, {})) PoolingManager::Recycle(trash);
    // From here on the walk and spawn state is put back, so that the next run does not carry on
    // from the last one.
    dumper.m_AnimationPosition = dumper.m_AnimationRotation = Vec3(0);
    dumper.PositionNodes.clear();
    dumper.RotationNodes.clear();
    dumper.m_StartCell.reset();
    dumper.m_HasHitPlayerCell = false;
    dumper.m_CanSpawnObstacle = true;
    dumper.m_CurrentNode = 1;
}
