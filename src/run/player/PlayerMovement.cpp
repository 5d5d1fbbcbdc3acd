/*
 * Moves the runner across the lanes and up and down, sub-step by sub-step, and works out its pitch
 * and the length of its slides. The lean and the jump height persist between sub-steps and are
 * added to `player.Position`, which therefore has to arrive without them. The lean goes first,
 * because leaving a rail in the jump step reads the x it has produced. Slides and the helicopter
 * launch set the jump velocity and leave the movement itself to the next jump step.
 */
#include "run/player/PlayerMovement.h"

#include "core/GameAudioController.h"
#include "core/GameConstants.h"
#include "core/GameData.h"
#include "platform/animation/Animation.h"
#include "platform/scene/SceneObject.h"
#include "progression/Mission.h"
#include "run/animation/PlayerAnimation.h"
#include "run/player/GamePlayer.h"

namespace {

using C = GameConstants;

// Counted down by `SlideMultiplier` times the step, so it is in seconds only at a multiplier of 1.
constexpr float kSlideLength = 1.5f;
/// A slide begun in the air takes the runner straight down.
constexpr float kDiveVelocity = -10;
constexpr float kCameraRollPerUnit = -10;
/// A runner this far beneath the surface is lifted out of it, even while rising.
constexpr float kSunkDepth = 0.1f;

std::optional<RayHit> GroundBelow(Vec3 origin) {
    return Physics::Raycast(origin, -Axis::Up, GamePlayer::kProbeLength, GamePlayer::m_BreakableLayerMask);
}

bool Hovers(PlayerState state) {
    return state == PlayerState::Flying || state == PlayerState::DeathRocket || IsHelicopterState(state);
}

float LaneChangeRate(PlayerState state) {
    switch (state) {
        case PlayerState::Flying: return C::FlyTiltSpeed;
        case PlayerState::Grinding: return C::GrindTiltSpeed;
        case PlayerState::DeathRocket: return C::TiltSpeed * 0.05f;
        default: return C::TiltSpeed;
    }
}

/// The stretch of the jump's own clock that a sub-step covers.
float JumpTime(float step) {
    // Both height and gravity run on this clock, so a `HelicopterMod` of 0.2 gives about the same
    // rise over five times as long.
    return step * C::JumpSpeedMod * GameData::HelicopterMod;
}

}  // namespace

void PlayerMovement::UpdatePlayerMovement(float step, GamePlayer& player, PlayerAnimation& anim,
                                          const Animation& clips) {
    UpdateLean(step, player);
    UpdateJump(step, player, anim);
    CheckHelicopter(player, anim);
    UpdateSlide(step, player, anim, clips);
}

/// The faster the run, the faster the lane change.
void PlayerMovement::UpdateLean(float step, GamePlayer& player) {
    m_TargetTilt = std::clamp(m_TargetTilt, -C::TiltRange, C::TiltRange);
    const float reach = LaneChangeRate(player.currentPlayerState) * step * GameData::PlayerRunSpeed / C::MinSpeed;
    const float aim = m_TargetTilt + grindMod;
    // Tested before the move, so walls are still checked in the sub-step that reaches the lane.
    if (m_tilt == aim) player.checkSides = false;
    m_tilt = MoveTowards(m_tilt, aim, reach);
    GameData::CameraZRotation = kCameraRollPerUnit * m_tilt;
    player.Position.x += m_tilt;
}

void PlayerMovement::UpdateJump(float step, GamePlayer& player, PlayerAnimation& anim) {
    const Vec3 last = player.PlayerTransform->Position();
    const Vec3 feet(last.x, last.y, player.Position.z);
    playerPosAtJump = feet + Axis::Up * GamePlayer::kGroundProbeLift;
    m_GroundRayCast = GroundBelow(playerPosAtJump);
    if (!m_GroundRayCast) return;

    const std::string_view tag = m_GroundRayCast->object->Tag();
    // Negative when the ground is higher than the feet: a hit at 0.35 gives 0.35 - 0.55 = -0.2.
    // Under a "Roof" hit it counts as 0, so a runner who isn't rising lands at once.
    const float clearance = tag == "Roof" ? 0 : m_GroundRayCast->distance - GamePlayer::kGroundProbeLift;
    LeaveRail(player, tag == "Grind");
    AngleBike(step, player.currentPlayerState, feet);

    const bool grinding = player.currentPlayerState == PlayerState::Grinding;
    if (m_PlayerJumpVelocity <= 0 && (clearance <= 0 || player.IsOnGround())) {
        TouchDown(player, grinding);
    } else {
        m_PlayerJumpHeight += m_PlayerJumpVelocity * JumpTime(step);
        // The second test catches a fall that would pass through the surface within this sub-step.
        if (clearance < -kSunkDepth || m_PlayerJumpHeight < m_GroundRayCast->point.y) {
            TouchDown(player, grinding && !player.goingUp);
        } else {
            ApplyGravity(step, player);
        }
    }
    player.Position.y += m_PlayerJumpHeight;
    anim.JumpDrop(player.currentPlayerState == PlayerState::Dead, clearance);
    if (clearance > 1) player.canJumpLand = true;
}

/// A rail can lie between the lanes, so a runner who comes off one takes the nearest.
void PlayerMovement::LeaveRail(GamePlayer& player, bool overRail) {
    if (overRail && !player.jumping) return;
    if (player.currentPlayerState != PlayerState::Grinding) {
        if (grindMod != 0 && player.IsOnGround()) grindMod = 0;
        return;
    }
    // With x at 0.6, landing beside the rail (0.7) picks the middle lane, while leaving it in the
    // air (0.5) picks the outer one. A jump with a lane change under way keeps the target already
    // chosen.
    if (!overRail && player.IsOnGround()) {
        player.currentPlayerState = PlayerState::Running;
        SnapToLane(player, 0.7f);
    } else if (!player.jumping || !player.checkSides) {
        SnapToLane(player, 0.5f);
    }
    grindMod = 0;
}

void PlayerMovement::SnapToLane(GamePlayer& player, float threshold) {
    float& x = player.Position.x;
    x = m_TargetTilt = std::abs(x) > threshold ? std::copysign(C::TiltRange, x) : 0;
}

/// Where the ground may fall away, the runner is left with a downward speed that keeps it on the surface.
void PlayerMovement::TouchDown(GamePlayer& player, bool dropsWithRail) {
    const RayHit ground = *m_GroundRayCast;
    m_PlayerJumpHeight = ground.point.y;
    // A runner lifted out of the ground while rising keeps its upward speed, so the jump goes on.
    if (m_PlayerJumpVelocity <= 0) {
        m_PlayerJumpVelocity = player.ShouldInstaDrop() ? C::PlayerFallGravity * (dropsWithRail ? 8 : 3) : 0;
    }
    player.OnJumpLanded(ground);
}

void PlayerMovement::ApplyGravity(float step, GamePlayer& player) {
    const PlayerState state = player.currentPlayerState;
    const bool rising = m_PlayerJumpVelocity > 0;
    // A hovering state falls no further by gravity once its rise is spent.
    if (!rising && Hovers(state)) return;
    m_PlayerJumpVelocity += C::PlayerJumpGravity * JumpTime(step);
    // Needs a positive speed beforehand, so the levelling out is reported once for each rise.
    if (rising && m_PlayerJumpVelocity <= 0 && (state == PlayerState::MegaRamp || state == PlayerState::Flying)) {
        m_PlayerJumpVelocity = 0;
        player.LevelOutFlight();
    }
}

/// Pitches the runner along the ground's slope, which two rays measure.
void PlayerMovement::AngleBike(float step, PlayerState state, Vec3 feet) {
    constexpr float frontOffset = 0.5f, backOffset = 0.1f, upOffset = 0.4f;
    constexpr float bikeRotSpeed = 15, inAirMod = 0.1f, kRecoveryRate = 5;
    float rampDistanceToGround = 0;
    const auto probe = [&](float ahead, Vec3& found) {
        const std::optional<RayHit> ground = GroundBelow(feet + Vec3(0, 1.5f * upOffset, ahead));
        if (!ground) return;
        // Without a hit, the wheel keeps its last point.
        found = ground->point;
        rampDistanceToGround += ground->distance - upOffset;
    };
    probe(frontOffset, frontWheelHit);
    probe(-backOffset, backWheelHit);

    // Level ground gives 90 - 90 = 0. A front hit 0.4 higher gives 45 - 90 = -45, and one 0.4
    // lower gives 45.
    const float slope = glm::degrees(std::atan2(upOffset, frontWheelHit.y - backWheelHit.y)) - 90;
    // On level ground the two distances sum to 0.4; more than 0.3 above it they pass 1. Pitching
    // then drops to a tenth of its rate at once and recovers gradually after landing.
    rotMod = rampDistanceToGround > 1 ? inAirMod : Lerp(rotMod, 1, kRecoveryRate * step);
    xRot = Lerp(xRot, state == PlayerState::Flying ? 0 : slope, bikeRotSpeed * rotMod * step);
}

void PlayerMovement::CheckHelicopter(GamePlayer& player, PlayerAnimation& anim) {
    if (player.currentPlayerState != PlayerState::BoostHelicopterStart) return;
    // Leaving the start state at once keeps the launch from being started again in the next
    // sub-step.
    player.currentPlayerState = PlayerState::BoostHelicopter;
    player.StartRoutine(JumpUp(&anim));
    GameData::HelicopterMod = 0.2f;
    anim.StartHelicopter();
}

// Resumes through `this` and `anim`, so both must outlive the wait.
Routine PlayerMovement::JumpUp(PlayerAnimation* anim) {
    co_await GameData::waitFor1Point5Seconds;
    m_PlayerJumpVelocity = 10;
    anim->ContinueHelicopter();
}

void PlayerMovement::OnSlide(PlayerAnimation& anim) {
    // A new slide is refused until the current one is down to its tail, so refused swipes don't
    // count towards missions.
    if (m_PlayerSlide > kSlideTail) return;
    GameAudioController::PlaySlide();
    m_PlayerSlide = kSlideLength;
    m_PlayerJumpVelocity = kDiveVelocity;
    anim.Slide();
    Mission::AddProgressToMissions(MissionType::Slide, 1);
}

/// A slide lasts at least as long as its clip, and never ends in a pipe.
void PlayerMovement::UpdateSlide(float step, GamePlayer& player, PlayerAnimation& anim, const Animation& clips) {
    if (m_PlayerSlide <= 0) return;
    // Slowed time stretches the slide, but a multiplier above 1 doesn't shorten it.
    const float progress = C::SlideMultiplier * std::min(player.PlayerUpdateTimeMultiplier, 1.f) * step;
    if (!player.inPipe) m_PlayerSlide -= progress;
    const bool grinding = player.currentPlayerState == PlayerState::Grinding;
    if (m_PlayerSlide > 0 && !grinding) return;

    const bool clipPlaying = clips.IsPlaying(PlayerAnimation::SLIDE());
    const bool canStandUp =
        player.IsOnGround() && m_PlayerJumpVelocity <= 0 && player.currentPlayerState != PlayerState::Dead;
    if (grinding || (canStandUp && !clipPlaying)) {
        m_PlayerSlide = 0;
        anim.CheckSlide();
    } else if (clipPlaying) {
        // Takes back this sub-step's countdown: 0.01 less 0.02 returns to 0.01. Left at or below
        // 0, the slide would be skipped by the first test from then on and `CheckSlide` would not
        // be reached.
        m_PlayerSlide += progress;
    }
}

// True only in the sub-step that starts the rocket. A request made during a rocket stays pending
// until that state is left.
bool PlayerMovement::CheckDeathRocket(PlayerState& state, PlayerAnimation& anim) {
    if (state == PlayerState::DeathRocket || !GameData::ShouldDeathRocket) return false;
    GameData::ShouldDeathRocket = false;
    state = PlayerState::DeathRocket;
    anim.StartDeathRocket();
    return true;
}

// Stops the animation only; the player state is left to the caller.
void PlayerMovement::EndDeathRocket(PlayerAnimation& anim) {
    anim.StopDeathRocket();
}
