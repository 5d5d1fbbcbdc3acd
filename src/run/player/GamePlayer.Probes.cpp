// The rays by which the runner finds out what is around it, and what it does about that.

#include "run/player/GamePlayer.h"

#include "core/AudioManager.h"
#include "core/GameAudioController.h"
#include "core/GameConstants.h"
#include "core/GameData.h"
#include "core/PlayerData.h"
#include "menus/NMenuManager.h"
#include "menus/hud/MenuPlay.h"
#include "platform/base/Log.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleEffect.h"
#include "platform/text/Strings.h"
#include "progression/Mission.h"
#include "run/OptionalObject.h"
#include "run/animation/PlayerAnimation.h"
#include "run/csNurlaRun.h"
#include "run/player/PlayerMovement.h"
#include "track/obstacles/Chav.h"
#include "track/obstacles/ObstacleOverride.h"
#include "track/obstacles/QNObstacle.h"
#include "track/obstacles/SmashObstacle.h"
#include "track/stCell.h"

namespace {

// Where the probes start, from the runner's feet.
const Vec3 PLAYER_RAY_OFFSET(0, 0.1f, 0.05f);
// The shoulders, a quarter of a unit to either side of the centre probe. HitIsSquare picks the one
// that leads the lane change.
const Vec3 PLAYER_RAY_OFFSET_RIGHT(0.25f, 0.1f, 0.05f);
const Vec3 PLAYER_RAY_OFFSET_LEFT(-0.25f, 0.1f, 0.05f);
// CheckWall looks sideways first from well ahead of the runner, then from just behind its middle.
const Vec3 PLAYER_RAY_OFFSET_SIDE(0, 0.1f, 0.85f);
const Vec3 PLAYER_RAY_OFFSET_SIDE2(0, 0.1f, -0.1f);
// Both grind probes start below the feet, to the left of the runner, and point right. The second
// starts a whole unit further left, for a rail whose left face lies beyond the start of the first.
const Vec3 PLAYER_RAY_OFFSET_GRIND(-0.3f, -0.2f, 0);
const Vec3 PLAYER_RAY_OFFSET_GRIND2(-1.3f, -0.2f, 0);
/// Added to the forward probes while the runner rises, which forgives a late jump.
const Vec3 kRisingLift(0, 0.25f, 0);

constexpr float kSideProbeLength = 100;
/// Anything nearer than this is touched.
constexpr float kTouchingDistance = 0.2f;
/// This near to its lane, the runner is no longer changing lanes.
constexpr float kInLane = 0.15f;

// Matched against the whole name of the portal's parent. A portal whose parent is not listed here
// still plays the animation but starts no transition.
constexpr std::pair<std::string_view, enCellTheme> kGates[]{{"Arctic_Gate", enCellTheme::Arctic},
                                                            {"City_Gate", enCellTheme::City},
                                                            {"Future_Gate", enCellTheme::Future},
                                                            {"Island_Gate", enCellTheme::Islands},
                                                            {"West_Gate", enCellTheme::WildWest}};

std::string_view ParentName(const SceneObject& object) {
    return object.Parent() ? std::string_view(object.Parent()->Name()) : std::string_view();
}

// The tag is read from the parent, so the collider that a ray meets may carry another tag of its
// own.
bool IsPipe(const SceneObject& object) {
    return object.Parent() && object.Parent()->Tag() == "Pipe";
}

/// The object that a forward ray from `origin` meets, if it is `nearby` or as near to `now` as the runner's last
/// probe point, `before`: then the runner has reached it.
SceneObject* ProbeAhead(Vec3 origin, Vec3 before, Vec3 now, float nearby, LayerMask mask) {
    // With `before` at height 0 and z 0, and `now` at height 0.1 and z 0.55, the stride is about
    // 0.56. From an origin at height 0.1 and z 0.05 the range is 0.5 + 0.56, and an object at z 1
    // counts as reached, being 0.45 from `now`.
    const float stride = glm::distance(before, now);
    // No point within a stride of `now` can be further from the origin than this sum, so the ray
    // is long enough for both tests below.
    const float range = std::max(nearby, glm::distance(origin, now) + stride);
    const std::optional<RayHit> hit = Physics::Raycast(origin, Axis::Forward, range, mask);
    return hit && (hit->distance < nearby || glm::distance(hit->point, now) < stride) ? hit->object.Get() : nullptr;
}

/// The ray from the first origin, or from the second when that meets nothing.
std::optional<RayHit> ProbeSideways(Vec3 first, Vec3 second, Vec3 direction, LayerMask mask) {
    // Any hit of the first ray counts, however far away, so callers must still compare the
    // distance with their own limit.
    std::optional<RayHit> hit = Physics::Raycast(first, direction, kSideProbeLength, mask);
    return hit ? hit : Physics::Raycast(second, direction, kSideProbeLength, mask);
}

}  // namespace

// Needed whenever the runner is put somewhere else. With an old point kept, the next stride would
// span the whole jump, and the probe would report objects that the runner never came near.
void GamePlayer::ResetProbes() {
    previousPlayerPos.reset();
    m_PreviousPositionForCoinCalc.reset();
}

void GamePlayer::CalculateForwardCollisionForPosition(Vec3 point) {
    if (currentPlayerState == PlayerState::SuperBoost) return;
    // The first probe after a reset has no earlier point and uses the present one for both. The
    // exchange comes before the test for the rocket and the helicopter, so those states keep the
    // point up to date and the first probe after them measures one step, not the whole ride.
    const Vec3 before = std::exchange(previousPlayerPos, point).value_or(point);
    if (currentPlayerState == PlayerState::DeathRocket || IsHelicopterState(currentPlayerState)) return;

    const Vec3 lift = playerMovement->m_PlayerJumpVelocity > 0 ? kRisingLift : Vec3(0);
    // The layers decide what a slide passes under: an obstacle that is missing from the sliding
    // mask is not met by the ray while the runner slides.
    const LayerMask mask = playerMovement->m_PlayerSlide > 0 ? m_SlidingCollisionMask : m_ForwardCollisionMask;
    const Vec3 nose = point + PLAYER_RAY_OFFSET;
    // The track is asked first, and a ray is cast only if it reports nothing. The ray starts from
    // the previous point, so a thin obstacle that was crossed between two probes is still found.
    SceneObject* met = nurlaRunClass->CheckIfCollides(nose + lift);
    if (!met) met = ProbeAhead(before + PLAYER_RAY_OFFSET + lift, before, nose, kTouchingDistance, mask);
    if (met) CheckFrontRayTran(*met, true, HitIsSquare(point, before, lift, mask));

    if (playerMovement->m_PlayerSlide <= 0) return SwitchIfSet(SlideParticles, false);
    if (IsOnGround() && !onSlide) SwitchIfSet(SlideParticles, true);
    // The sliding mask may leave pipes out, so a sliding runner looks for one with the ordinary
    // forward mask. Whatever else this ray meets is ignored and does no harm.
    const SceneObject* mouth = ProbeAhead(before + PLAYER_RAY_OFFSET, before, nose, 0.1f, m_ForwardCollisionMask);
    if (mouth && IsPipe(*mouth)) EnterPipe(*mouth);
}

/// False for a graze: a lane change in which the leading shoulder is already clear.
bool GamePlayer::HitIsSquare(Vec3 point, Vec3 before, Vec3 lift, LayerMask mask) const {
    // Within its lane the runner meets an obstacle with its full width, so the shoulder needs no
    // test.
    if (std::abs(playerMovement->m_tilt - playerMovement->m_TargetTilt) <= kInLane) return true;
    const Vec3 shoulder = point + (m_MovingLeft ? PLAYER_RAY_OFFSET_LEFT : PLAYER_RAY_OFFSET_RIGHT);
    // The shoulder is probed from the present point, up to at least one unit ahead, and then by a
    // point test at 0.9. Only when both find nothing is the hit a graze.
    return ProbeAhead(shoulder + lift, before, shoulder, 1, mask) ||
           nurlaRunClass->CheckIfCollides(shoulder + lift + Axis::Forward * 0.9f);
}

void GamePlayer::CheckFrontRayTran(SceneObject& met, bool canHarm, bool hitBoth) {
    Log::Info("TAG: frontRayTran = {}", met.Tag());
    const bool isSolid = met.Tag() != "HarmlessObstacle" && met.Tag() != "Grind";
    // Null for a graze, for a harmless collider and for one without a parent, so the lookups below
    // need only this one test. A graze still goes on to KillPlayer, but with no obstacle, no sound
    // and `deathAnim` left as it was.
    SceneObject* obstacle = isSolid && hitBoth ? met.Parent() : nullptr;
    auto sound = ObstacleHitSound::DEFAULT;
    // Cleared first, so that an obstacle without an override does not inherit the animation of an
    // earlier one.
    if (isSolid && hitBoth) deathAnim = ObstacleAnimationType::DEFAULT;
    if (auto* smashable = obstacle ? obstacle->Get<SmashObstacle>() : nullptr) smashable->OnHit(true);
    if (const auto* overrides = obstacle ? obstacle->Get<ObstacleOverride>() : nullptr) {
        deathAnim = overrides->animationToPlay;
        sound = overrides->hitSoundToPlay;
    }
    // Last, because a tunnel block or a portal rebuilds the track, and its object may stand somewhere else afterwards.
    if (ReactToSpecialCollider(met) || !isSolid || !canHarm) return;

    // The sound depends on the hit alone: an invincible runner hears it too.
    if (hitBoth) GameAudioController::PlayObstacleHit(sound);
    if (!GameData::IsInvincible) KillPlayer(false, obstacle, false);
}

/// False for an ordinary obstacle.
bool GamePlayer::ReactToSpecialCollider(SceneObject& met) {
    const std::string_view tag = met.Tag();
    if (tag == "Spring") {
        BounceOffSpring();
    } else if (IsPipe(met) && IsOnGround()) {
        // Only a runner on the ground enters here. In the air a pipe goes on through the tags
        // below and, if none matches, counts as an ordinary obstacle.
        EnterPipe(met);
    } else if (tag == "TunnelBlock") {
        SmashTunnelBlock();
    } else if (tag == "TunnelBlockBoostStart") {
        StartTunnelBoost();
    } else if (tag == "Chav") {
        // The hit counts as dealt with even if no Chav is found among the parents, so this tag
        // does not harm the runner.
        if (Chav* enemy = met.GetInParents<Chav>()) enemy->KillChav();
    } else if (tag == "AutoJump") {
        // Goes through the same handler as the player's own swipes.
        OnSwipeReceived(Swipe::SwipeDirection::Up);
    } else if (tag == "SlideStart") {
        playerMovement->OnSlide(*playerAnim);
    } else if (tag == "Portal") {
        TakePortal(met);
    } else {
        // The two ends of a scaffold cause no reaction here, but returning true keeps the runner
        // from being harmed by them.
        return tag == "ScaffoldStart" || tag == "ScaffoldEnd";
    }
    return true;
}

void GamePlayer::EnterPipe(const SceneObject& pipe) {
    inPipe = true;
    // If this is null, the next CheckInPipe ends the stay in the pipe.
    pipeCollider = pipe.Get<BoxCollider>();
}

void GamePlayer::CheckInPipe(Vec3 point) {
    // This only ever clears the flag; EnterPipe sets it. The point is taken slightly ahead, so the
    // runner leaves just before the end of the box.
    if (!pipeCollider || !pipeCollider->WorldBounds().Contains(point + Axis::Forward * 0.1f)) inPipe = false;
}

void GamePlayer::StartTunnelBoost() {
    const Vec3 kAtTheBlock(0, 0.5f, 30);
    PlaceIfSet(PunchParticles, PlayerTransform->Position() + kAtTheBlock);
    SwitchIfSet(PunchParticles, true);
    SwitchIfSet(PunchThroughLightning, true);
    // The trigger can be met by several probes in a row. The exchange lets only the first of them
    // start the sound, while SpeedForState reads the flag and builds up the boost.
    if (!std::exchange(TunnelBoost, true)) {
        AudioManager::Manager->PlaySound(GameAudioController::Instance->SmashThroughBoostSFX);
    }
}

void GamePlayer::SmashTunnelBlock() {
    // This also drops `TunnelBoost`, so the next speed update no longer eases towards the boost's
    // speed on its account.
    ClearTrackAhead();
    PuffSmoke();
    SwitchIfSet(TunnelBoostExplosion, true);
    SwitchIfSet(PunchThroughLightning, false);
    boostMult = 1;
    // The sounds come last because this return must skip nothing else.
    if (AudioManager::SFXMuted) return;
    AudioManager::Manager->StopSound(GameAudioController::Instance->SmashThroughBoostSFX);
    AudioManager::Manager->PlaySoundOneShot(GameAudioController::Instance->SmashThroughExplosionSFX);
}

/// Gives the runner a breather. The tutorial's track is left standing beyond the runner's cell.
void GamePlayer::ClearTrackAhead() {
    // Cleared before the track is rebuilt, while the obstacles still stand where the smoke has to
    // burst.
    ClearCell(*GameData::PlayerCurrentCell);
    if (PlayerData::CompletedTutorial()) nurlaRunClass->DestroyAndCreate();
    TunnelBoost = false;  // any block that it was charging at has gone
}

void GamePlayer::ClearCell(stCell& cell) {
    // About the middle of a car or a barrier.
    const Vec3 kObstacleMiddle(0, 0.8f, 0);
    for (const auto& obstacle : cell.m_ObstacleList) {
        const SceneObject* object = obstacle->m_CachedTransform;
        // Only obstacles that are showing give off smoke, but RemoveObstacles then takes them all.
        const bool inSight = object && object->IsActiveInScene();
        if (inSight && ClearingSmoke) ClearingSmoke->BurstAt(object->Position() + kObstacleMiddle);
    }
    cell.RemoveObstacles();
}

void GamePlayer::PuffSmoke() {
    if (SmokeParticles) PlayAt(*SmokeParticles, SmokeParticles->Object().Position());
}

void GamePlayer::TakePortal(const SceneObject& portal) {
    const std::string_view name = ParentName(portal);
    Log::Info("TAG: frontRayTran.parent.name = {}", name);
    const auto* gate = std::ranges::find(kGates, name, [](const auto& each) { return each.first; });
    if (gate != std::end(kGates)) return TravelTo(gate->second);
    // A second portal within the wait must stop the first routine, which would otherwise end the
    // invincibility and hide the effect too early.
    m_Portal.Stop();
    m_Portal = StartRoutine(PortalAnim());
}

void GamePlayer::TravelTo(enCellTheme theme) {
    nurlaRunClass->CreateTransition(theme);
    m_Portal.Stop();
    m_Portal = StartRoutine(PortalAnim());
}

Routine GamePlayer::PortalAnim() {
    // Kept across the wait, so that the effect switched off at the end is the one switched on
    // here.
    const Ref<SceneObject> effect = NMenuManager::Manager->m_MenuPlay->portalAnim;
    nurlaRunClass->IsInvincible = true;
    AttachPortalAnim();
    SwitchIfSet(effect, true);
    if (auto* camera = effect ? effect->GetInChildren<Camera>() : nullptr) camera->SetEnabled(true);
    playerAnim->PlayPortal();

    co_await GameData::waitFor1Point5Seconds;
    SwitchIfSet(effect, false);
    playerAnim->PlayRunAfterPortal();
    nurlaRunClass->IsInvincible = false;
}

void GamePlayer::CheckWall(Vec3 position, bool left) {
    const auto wall = ProbeSideways(position + PLAYER_RAY_OFFSET_SIDE, position + PLAYER_RAY_OFFSET_SIDE2,
                                    left ? -Axis::Right : Axis::Right, m_SideCheckCollisionMask);
    // The ray is far longer than the reach of a touch, so most of what it can meet is too distant
    // to matter.
    if (!wall || wall->distance >= kTouchingDistance) return;
    const std::string_view tag = wall->object->Tag();
    if (tag == "Chav" || tag == "Ramp" || tag == "Finish") return;

    // Sends the runner back by one lane: a move to the left that had set the target to minus one
    // TiltRange returns it to 0.
    playerMovement->m_TargetTilt += left ? GameConstants::TiltRange : -GameConstants::TiltRange;
    Stumble(left, true);
    // UpdateLeanCamera probes on every sub-step while this is set. Left on, the same wall could
    // push the target over by another lane.
    checkSides = false;
}

/// Feels for the rail's left face, below the feet, and steers the runner onto it.
void GamePlayer::CheckGrindCurve(float step) {
    // Counted before the test for the ground, so the seconds also run while the runner is off it.
    Mission::AddProgressToMissions(MissionType::GrindForSeconds, step);
    if (!IsOnGround()) return;
    const Vec3 feet = m_PlayerObject->Position();
    const auto rail = ProbeSideways(feet + PLAYER_RAY_OFFSET_GRIND, feet + PLAYER_RAY_OFFSET_GRIND2, Axis::Right,
                                    m_GrindCurveCheckCollisionMask);
    if (!rail) return;

    goingUp = ParentName(*rail->object) == "grindup";
    // Just inside the face that the ray met.
    const float railX = rail->point.x + 0.01f;
    // A reference, so the correction below moves the runner's real target.
    float& lane = playerMovement->m_TargetTilt;
    // Splits the rail's place into a whole lane and a remainder. If the rail is 0.9 of a TiltRange
    // to the right of the target, the target moves one lane right and `grindMod` becomes -0.1 of a
    // TiltRange. One call shifts by at most one lane.
    if (std::abs(railX - lane) > GameConstants::TiltRange / 2)
        lane += std::copysign(GameConstants::TiltRange, railX - lane);
    playerMovement->grindMod = railX - lane;
}

bool GamePlayer::CheckFutureGrind() const {
    // Starts one unit up and one ahead, and so reaches three units below the runner. With no mask
    // given, whatever lies on top of a rail hides it.
    const auto below = Physics::Raycast(PlayerTransform->Position() + Vec3(0, 1, 1), -Axis::Up, 4);
    return below && below->object->Tag() == "Grind";
}

/// Looks up from every lane and kerb, some way behind and ahead.
void GamePlayer::CheckScaffold() {
    // Worked out afresh on each call; one matching ray out of the ten is enough to set it.
    onScaffold = false;
    const Vec3 feet = m_PlayerObject->Position();
    for (const float z : {-5.f, 5.f}) {
        for (const float x : {-3.f, -1.5f, 0.f, 1.5f, 3.f}) {
            const auto above = Physics::Raycast(feet + Vec3(x, 0.1f, z), Axis::Up, kSideProbeLength);
            const std::string_view name = above ? ParentName(*above->object) : std::string_view();
            // The middle ray behind the runner accepts a scaffold's ramp as well. For the other
            // nine a name with "ramp" in it does not count.
            const bool overCamera = x == 0 && z < 0;
            onScaffold |= Strings::Contains(name, "scaffold") && (overCamera || !Strings::Contains(name, "ramp"));
        }
    }
}

void GamePlayer::CheckRoof() {
    // Unlike CheckScaffold, this goes by the name of the object itself, not of its parent, and
    // only up to 2.5 units above the start of the ray.
    const auto above = Physics::Raycast(m_PlayerObject->Position() + Vec3(0, 0.1f, 0), Axis::Up, 2.5f);
    clippingRoof = above && Strings::Contains(above->object->Name(), "Roof");
}
