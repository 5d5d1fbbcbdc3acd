// From swipes to lane changes, jumps and slides; landings and stumbles.

#include "run/player/GamePlayer.h"

#include "core/GameAudioController.h"
#include "core/GameConstants.h"
#include "core/GameData.h"
#include "core/PlayerData.h"
#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/math/Random.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleEffect.h"
#include "platform/text/Strings.h"
#include "progression/Mission.h"
#include "run/OptionalObject.h"
#include "run/animation/PlayerAnimation.h"
#include "run/camera/GameCamera.h"
#include "run/player/PlayerMovement.h"
#include "run/player/PlayerPowerups.h"
#include "run/props/HelmetController.h"
#include "run/props/JetpackController.h"
#include "track/obstacles/NoJumpZone.h"
#include "track/stCell.h"

namespace {

using Direction = Swipe::SwipeDirection;

/// Twice the speed of a jump, and so four times its height.
constexpr float kSpringForce = 2;

// Leaves out Halfpipe, which OnSwipeReceived lets through by a test of its own: a runner there can
// jump and slide but not change lane.
bool CanSteer(PlayerState state) {
    using enum PlayerState;
    return state == Running || state == Flying || state == Grinding || state == SuperBoost;
}

bool IsTagged(const std::optional<RayHit>& hit, std::string_view tag) {
    return hit && hit->object && hit->object->Tag() == tag;
}

}  // namespace

// A sideways swipe is dealt with first, then a slide or a jump. Each part has its own conditions,
// so a swipe refused by one part simply does nothing there.
void GamePlayer::OnSwipeReceived(Direction direction) {
    if (GameData::GameState != GameState::Playing || currentPlayerState == PlayerState::Dead || GameData::IsPaused)
        return;
    // Once the tutorial is done, any swipe frees the runner from a rail, so the Grinding cases
    // further down matter only while it is still being played.
    if (PlayerData::CompletedTutorial() && currentPlayerState == PlayerState::Grinding) {
        currentPlayerState = PlayerState::Running;
    }
    UpdateTutorialGates();
    if (!CanSteer(currentPlayerState) && currentPlayerState != PlayerState::Halfpipe) return;
    const bool held = inPipe || onSlide;

    // m_HasTurned stays set until UpdateDistance moves the runner on to the next tile, so lanes
    // can't be changed again on a tile where it was set.
    if (PlayerUpdateTimeMultiplier <= 1 && !m_HasTurned) {
        const bool sideways =
            (direction == Direction::Left && canSwipeLeft) || (direction == Direction::Right && canSwipeRight);
        if (sideways && CanSteer(currentPlayerState) && !held) ChangeLane(direction == Direction::Left);
        // Tilt is counted in steps of TiltRange. From the left lane, at -TiltRange, one more swipe
        // left gives -2 * TiltRange, which is past the edge and causes a stumble.
        if (std::abs(playerMovement->m_TargetTilt) > GameConstants::TiltRange) Stumble(m_MovingLeft, true);
    }
    // Lane changes are handled above this line because they stay allowed in a super boost; jumps
    // and slides wait until it is winding down.
    if (held || GameData::SuperBoostTime > kSuperBoostWindDown) return;

    const bool onRail = currentPlayerState == PlayerState::Grinding && IsOnGround();
    if (direction == Direction::Down && canSlide && !onRail && currentPlayerState != PlayerState::Flying) {
        playerMovement->OnSlide(*playerAnim);
        RecordTutorialStep(direction);
    } else if (direction == Direction::Up && canJump) {
        OnJump();
        RecordTutorialStep(direction);
    }
}

void GamePlayer::ChangeLane(bool left) {
    m_MovingLeft = left;
    checkSides = true;
    // Without a jump the rail holds the runner: the tilt stays as it was, and neither the mission
    // nor the tutorial counts the swipe.
    if (currentPlayerState == PlayerState::Grinding && !jumping) return;
    playerMovement->m_TargetTilt += left ? -GameConstants::TiltRange : GameConstants::TiltRange;
    playerAnim->ChangeLane(left, IsOnGround());
    Mission::AddProgressToMissions(MissionType::ChangeLanes, 1);
    if (!left) Unfreeze();
    RecordTutorialStep(left ? Direction::Left : Direction::Right);
}

// Jumps from the ground, or once more in the air if the power-up is on and canDoubleJump hasn't
// been spent. Otherwise the swipe may be queued for the landing.
void GamePlayer::OnJump() {
    const bool onGround = IsOnGround();
    if (!onGround && !(playerPowerups->CanDoubleJump && canDoubleJump)) {
        const std::optional<RayHit>& below = playerMovement->m_GroundRayCast;
        // Only a falling runner with something other than water below gets the jump queued; a
        // swipe on the way up is dropped. OnJumpLanded uses the queue.
        if (playerMovement->m_PlayerJumpVelocity < 0 && below && !IsTagged(below, "Water")) {
            m_ActionQueue.push_back({QueueableAction::QueueableActionType::JUMP, Clock::GameTime()});
        }
        return;
    }
    GameAudioController::PlayJump();
    if (NoJumpZone::IsInNoJumpZone(PlayerTransform->Position())) return Log::Info("Was in no jump zone!");

    jumping = true;
    if (onGround) {
        ApplyJumpForce(false, 1);
    } else {
        // Under a tunnel's ceiling a double jump gets half the speed, which under steady gravity
        // is a quarter of the height.
        const bool nearCeiling = Strings::Contains(GameData::PlayerCurrentCell->TileName(), "Tunnel") &&
                                 m_PlayerObject->LocalPosition().y > tunnelHeight;
        ApplyJumpForce(true, nearCeiling ? 0.5f : 1);
        // Spent until OnJumpLanded gives it back, so there is one double jump for each time in the
        // air.
        canDoubleJump = false;
    }
    gameCamera->SetJumpUp(true);
}

void GamePlayer::ApplyJumpForce(bool doubleJump, float jumpMod) {
    StartRoutine(StopJumping());
    timeInAir = 0;
    float& velocity = playerMovement->m_PlayerJumpVelocity;
    // Taking the larger value replaces a fall outright and never slows a faster rise. With a force
    // of 10, a velocity of -6 becomes 10, while 15 stays 15.
    velocity = std::max(velocity, GameConstants::PlayerJumpForce * jumpMod);
    // A jump cuts short any slide in progress.
    playerMovement->m_PlayerSlide = 0;
    playerAnim->Jump(doubleJump);
    Mission::AddProgressToMissions(doubleJump ? MissionType::DoubleJump : MissionType::Jumps, 1);
    if (!doubleJump) return GameAudioController::PlayJump();
    GameAudioController::PlayJetpackSFX();
    if (jetpackController) jetpackController->Jump();
}

// Half a second after the force is applied the jump no longer counts as one, whether or not the
// runner has landed. ChangeLane reads the flag to tell a jump off a rail from riding it.
Routine GamePlayer::StopJumping() {
    co_await GameData::waitForHalfSeconds;
    jumping = false;
}

// The ground's object must not be null for a living runner, as its tag is read without a check.
void GamePlayer::OnJumpLanded(const RayHit& ground) {
    if (IsHelicopterState(currentPlayerState)) return;
    canDoubleJump = true;
    if (currentPlayerState != PlayerState::Dead) playerAnim->JumpLand();
    // A runner that died within this frame's steps lands as a body: no spring, rail or second death.
    if (currentPlayerState != PlayerState::Dead && currentPlayerState != PlayerState::DeathRocket) {
        // Water is tested first so that a queued jump can't skip drowning. On other ground the
        // queued jump wins over springs, rails and road works, because LandOn is then not reached.
        if (ground.object->Tag() != "Water" && TakeBufferedJump()) return;
        LandOn(ground);
    }
    // Cleared only after LandOn, which needs both values for the landing sound.
    canJumpLand = false;
    timeInAir = 0;
}

void GamePlayer::LandOn(const RayHit& ground) {
    const std::string_view tag = ground.object->Tag();
    // In a super boost the runner passes over springs, rails and road works without effect, but
    // water still counts.
    const bool skimming = currentPlayerState == PlayerState::SuperBoost;
    if (tag == "Spring") {
        if (!skimming) BounceOffSpring();
    } else if (tag == "Grind") {
        if (!skimming) currentPlayerState = PlayerState::Grinding;
    } else if (tag == "Water") {
        Drown(ground);
    } else if (tag == "RoadWorks") {
        if (skimming) return;
        deathAnim = ObstacleAnimationType::HIT_DUCK;
        if (!GameData::IsInvincible) KillPlayer(false, ground.object, false);
    } else if (canJumpLand) {
        GameAudioController::PlayLand(timeInAir);
    }
}

bool GamePlayer::TakeBufferedJump() {
    if (m_ActionQueue.empty()) return false;
    m_ActionQueue.pop_back();
    ApplyJumpForce(false, 1);
    return true;
}

void GamePlayer::BounceOffSpring() {
    // Contact can last several frames; the flag allows one bounce and then blocks others for a
    // tenth of a second.
    if (!canSpring) return;
    Mission::AddProgressToMissions(MissionType::Spring, 1);
    GameAudioController::PlaySpring();
    ApplyJumpForce(false, kSpringForce);
    canSpring = false;
    m_SpringReset.Stop();
    m_SpringReset = StartRoutine(ResetSpring());
}

Routine GamePlayer::ResetSpring() {
    co_await GameData::waitForPoint1Seconds;
    canSpring = true;
}

void GamePlayer::Drown(const RayHit& water) {
    // The shield is lost but doesn't prevent the death; only GameData::IsInvincible does, and the
    // splash is played even then.
    if (ShieldIsOn()) LoseShield();
    SwitchIfSet(SplashParticleEffect, true);
    deathAnim = ObstacleAnimationType::SWIM;
    if (!GameData::IsInvincible) KillPlayer(false, water.object, true);
    for (ParticleEffect* splash : SplashParticles) {
        if (splash) PlayAt(*splash, water.point);
    }
}

// Not a pure query: through ShouldInstaDrop it also refreshes onSlide. The ray cast must be up to
// date, since both work from its last result.
bool GamePlayer::IsOnGround() {
    constexpr float kReach = 0.6f;
    constexpr float kClingingReach = 0.75f;
    // The longer reach keeps the runner grounded where the surface falls away. At a distance of
    // 0.7 a runner on a hill is on the ground, while one running on a flat road is not.
    const float reach = ShouldInstaDrop() ? kClingingReach : kReach;
    const std::optional<RayHit>& ground = playerMovement->m_GroundRayCast;
    return ground && ground->distance <= reach && ground->object && !IsTagged(ground, "Roof");
}

bool GamePlayer::ShouldInstaDrop() {
    const std::optional<RayHit>& ground = playerMovement->m_GroundRayCast;
    onSlide = IsTagged(ground, "Slide");
    if (onSlide || IsTagged(ground, "Hill")) return true;
    if (currentPlayerState == PlayerState::Grinding) return CheckFutureGrind();
    return currentPlayerState == PlayerState::Halfpipe || currentPlayerState == PlayerState::OnHill;
}

void GamePlayer::Stumble(bool left, bool playAnim) {
    if (!onSlide) SwitchIfSet(StumbleParticles, true);
    stumbleRot = 0;
    if (playAnim) playerAnim->Stumble(left);
    m_Stumble = 1;
}

void GamePlayer::UpdateStumble() {
    if (m_Stumble <= 0) return;
    constexpr float kRecoveriesPerSecond = 2;
    constexpr float kShakeDegrees = 3;
    constexpr float kShakeRate = 15;
    const float seconds = Clock::DeltaTime();
    if (!onSlide) SwitchIfSet(StumbleParticles, true);
    // Strength falls from 1 to 0 in half a second at normal speed, and in a quarter of a second
    // when the multiplier is 2.
    m_Stumble = std::max(m_Stumble - kRecoveriesPerSecond * seconds * PlayerUpdateTimeMultiplier, 0.f);
    const float jolt = Random::Range(-kShakeDegrees, kShakeDegrees) * m_Stumble;
    // Holds the turn for this frame, not an angle: a share of the way from the last turn to the
    // jolt. From 0 towards a jolt of 3, a frame of 0.02 seconds gives 0.3 * 3 = 0.9 degrees.
    stumbleRot = Lerp(stumbleRot, jolt, kShakeRate * seconds) - stumbleRot;
    Camera::Main()->Object().Rotate(Axis::Up * stumbleRot);
}
