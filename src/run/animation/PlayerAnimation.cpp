/*
 * Chooses the clips for the character, the hoverboard and the death rocket, and records the move
 * being shown in `m_playerAnimationState`. Moves such as a jump or a slide enter their state and
 * clip at once. `CheckRightAnimationPlaying` then takes reports of the player's state and puts the
 * pose right when a clip has run out, mostly by going back to the run. The last report also limits
 * what a move may play, and the static `onHoverboard` decides between riding and on-foot clips, so
 * both must be up to date before a clip is chosen.
 */
#include "run/animation/PlayerAnimation.h"

#include "core/AudioManager.h"
#include "core/GameAudioController.h"
#include "platform/animation/Animation.h"
#include "platform/math/RandomChoice.h"
#include "platform/render/ParticleEffect.h"
#include "run/OptionalObject.h"
#include "run/animation/AnimationSpeed.h"
#include "run/player/GamePlayer.h"

namespace {

using Clip = PlayerAnimation::Clip;
using State = PlayerAnimation::AnimationState;

constexpr Clip kRunOnFoot = "Running_Run";
constexpr Clip kBoardStumble = "Hb_Stumble";
constexpr Clip kFly = "Char_Flying";
constexpr Clip HIT_JUMP = "Running_HitJump";
constexpr Clip HELMET_HIT = "Running_Stumble";
constexpr Clip IDLE = "Idle_Inter3";

// Evaluated at each use, since getting on or off the board changes which clip is meant.
Clip Either(Clip riding, Clip onFoot) {
    return PlayerAnimation::onHoverboard ? riding : onFoot;
}

// clang-format off
Clip RUN() { return Either("HB_Char_Ride", kRunOnFoot); }
Clip JUMP() { return Either("HB_Char_Jump", "Running_Jump"); }
Clip DOUBLE_JUMP() { return Either("HB_Char_DoubleJump", "Running_Jump"); }
Clip JUMP_DROP() { return Either("HB_Char_JumpDrop", "Running_JumpDrop"); }
Clip JUMP_LAND() { return Either("HB_Char_JumpLand", "Running_JumpLand"); }
Clip RAMP_JUMP() { return Either("Hb_Jump_03", "Running_Flip"); }
Clip GRIND() { return Either("HB_Char_Ride", "New Grind"); }
Clip HIT_LARGE() { return Either(kBoardStumble, "Running_HitLarge"); }
Clip STUMBLE(bool left) { return Either(kBoardStumble, left ? "Running_StumbleLeft" : "Running_StumbleRight"); }
// clang-format on

Animation* ClipsOf(const SceneObject* model) {
    return model ? model->Get<Animation>() : nullptr;
}

void SetSpeed(Animation& clips, Clip clip, float speed) {
    if (ClipState* state = clips.State(clip)) state->speed = speed;
}

}  // namespace

PlayerAnimation::PlayerAnimation(SceneObject& character, SceneObject* hoverboard, SceneObject* deathRocket,
                                 SceneObject* grindSparks, ParticleEffect* smoke)
    : m_PlayerObject(&character),
      m_PlayerHoverBoard(hoverboard),
      m_PlayerDeathRocketObject(deathRocket),
      GrindSparks(grindSparks),
      playerObjectAnimSpeed(character.Get<AnimationSpeed>()),
      playerObjectAnim(ClipsOf(&character)),
      playerHoverBoardAnim(ClipsOf(hoverboard)),
      playerDeathRocketAnim(ClipsOf(deathRocket)) {
    // The flag is static and outlives any one player, so a new one must clear it or it could begin
    // with riding clips and no board.
    onHoverboard = false;
    SwitchIfSet(hoverboard, false);
    SwitchIfSet(grindSparks, false);
    if (smoke) smoke->Stop();
}

const Animation& PlayerAnimation::CharacterClips() const {
    return *playerObjectAnim;
}

Clip PlayerAnimation::MoveClip(bool left) const {
    if (onHoverboard) return left ? "HB_Char_TurnLeft" : "HB_Char_TurnRight";
    if (Flying) return kFly;
    return left ? "Running_MoveLeft" : "Running_MoveRight";
}

// Asks the character alone; the board's clips have no say in which pose counts as playing.
bool PlayerAnimation::AnyPlaying(std::initializer_list<Clip> clips) const {
    const Animation& character = *playerObjectAnim;
    return std::ranges::any_of(clips, [&](Clip clip) { return character.IsPlaying(clip); });
}

/// A hoverboard that is being ridden plays its clip of the same name.
void PlayerAnimation::PlayPlayerAnimation(Clip clip, Blend blend) {
    // Refuses the clip but not the state: `Enter` has already recorded the new state by the time
    // this returns.
    if (IsHelicopterState(currentPlayerState) && clip != kRunOnFoot) return;
    Animation* board = onHoverboard ? playerHoverBoardAnim.Get() : nullptr;
    if (blend == Blend::CrossFade) {
        playerObjectAnim->CrossFade(clip, kFadeSeconds);
        // A stumble to the side fades the character and leaves the board's clip alone, while a
        // large hit cuts to the same clip on both.
        if (board && clip != kBoardStumble) board->CrossFade(clip, kFadeSeconds);
    } else {
        playerObjectAnim->Play(clip);
        if (board) board->Play(clip);
    }
}

void PlayerAnimation::Enter(State state, Clip clip, Blend blend) {
    m_playerAnimationState = state;
    PlayPlayerAnimation(clip, blend);
}

void PlayerAnimation::PlayRun(bool forceReset) {
    using enum PlayerState;
    // Here the run is not started: the state changes and whatever clip is playing carries on.
    if (currentPlayerState == Flying || currentPlayerState == OnHill || currentPlayerState == MegaRamp) {
        m_playerAnimationState = State::FLYING;
        return;
    }
    if (forceReset) playerObjectAnim->Stop();
    Enter(State::RUNNING, RUN(), Blend::CrossFade);
}

void PlayerAnimation::PlayOnRocket(Clip clip) {
    if (playerDeathRocketAnim) playerDeathRocketAnim->Play(clip);
}

void PlayerAnimation::CheckRightAnimationPlaying(bool onGround, PlayerState state) {
    currentPlayerState = state;
    switch (state) {
        case PlayerState::Dead:
        case PlayerState::TunnelBoost:
        case PlayerState::GrindJump: return;
        case PlayerState::Grinding: return UpdateGrind(onGround);
        case PlayerState::Idle:
            if (!AnyPlaying({"Idle_Inter1", "Idle_Inter2", IDLE, "Idle_Inter4"}))
                Enter(State::IDLE, IDLE, Blend::CrossFade);
            return;
        case PlayerState::DeathRocket:
            if (m_playerAnimationState == State::RIDE_DEATH_ROCKET && !AnyPlaying({kRunOnFoot, HIT_JUMP})) {
                PlayPlayerAnimation(kRunOnFoot, Blend::Cut);
                PlayOnRocket("Running_DeathRocketLoop");
            }
            break;
        case PlayerState::Flying: break;
        default: Recover(onGround);
    }
    // Grinding, grind jumps and the other states that return above keep the flag. Past this point
    // the grind is over, so a `GRINDING` state that needs its pose again gets a cut first and
    // fades after that.
    startedGrind = false;
}

void PlayerAnimation::Recover(bool onGround) {
    if (const AnimationSpeed* model = playerObjectAnimSpeed) {
        SwitchIfSet(model->Ball, false);
        SwitchIfSet(model->Toolbox, false);
    }
    // Helicopter and portal each hold one pose for as long as their state lasts. They are handled
    // before the general case so that `PlayRun` does not turn them into `RUNNING`.
    if (m_playerAnimationState == State::HELICOPTER || m_playerAnimationState == State::HELICOPTER_START) {
        if (!AnyPlaying({kRunOnFoot})) PlayPlayerAnimation(kRunOnFoot, Blend::Cut);
    } else if (m_playerAnimationState == State::PORTAL) {
        if (!AnyPlaying({GRIND()})) PlayPlayerAnimation(GRIND(), Blend::Cut);
    } else if (ClipHasRunOut(onGround)) {
        PlayRun();
    }
}

/// A move that this does not name ends by way of `JumpDrop`, which turns it into a fall.
bool PlayerAnimation::ClipHasRunOut(bool onGround) const {
    switch (m_playerAnimationState) {
        // The one state that is also put right off the ground. Lane-change clips count as running
        // because `ChangeLane` leaves the state alone, and `kRunOnFoot` is listed as well because
        // `RUN()` is another clip on the board.
        case State::RUNNING: return !AnyPlaying({RUN(), JUMP_LAND(), MoveClip(true), MoveClip(false), kRunOnFoot});
        // The drop clip is not listed, so on the ground it gives way to the run unless `JumpLand`
        // has already replaced it.
        case State::FALLING: return onGround && !AnyPlaying({RUN(), MoveClip(true), MoveClip(false), SLIDE()});
        case State::SLIDING: return onGround && !AnyPlaying({SLIDE()});
        case State::STUMBLE_LEFT: return onGround && !AnyPlaying({STUMBLE(true)});
        case State::STUMBLE_RIGHT: return onGround && !AnyPlaying({STUMBLE(false)});
        case State::HELMET_HIT: return onGround && !AnyPlaying({HELMET_HIT});
        default: return false;
    }
}

void PlayerAnimation::UpdateGrind(bool onGround) {
    SwitchIfSet(GrindSparks, onGround);
    if (onGround) PlaceIfSet(GrindSparks, m_PlayerObject->Position() + Axis::Up * 0.1f);
    const bool posed = AnyPlaying({GRIND()});
    switch (m_playerAnimationState) {
        case State::RUNNING:
        case State::FALLING:
        case State::SLIDING:
            if (!posed) StartGrind();
            break;
        case State::JUMPING:
            startedGrind = false;
            // A jump that comes down on the rail plays its clip to the end before the grind pose
            // takes over.
            if (onGround && !posed && !AnyPlaying({JUMP(), DOUBLE_JUMP()})) StartGrind();
            break;
        case State::GRINDING:
            if (!posed) PlayPlayerAnimation(GRIND(), std::exchange(startedGrind, true) ? Blend::CrossFade : Blend::Cut);
            break;
        default: break;
    }
}

void PlayerAnimation::StartGrind() {
    Enter(State::GRINDING, GRIND(), Blend::Cut);
    startedGrind = true;
}

void PlayerAnimation::JumpDrop(bool isDead, float height) {
    const State state = m_playerAnimationState;
    const bool carried = state == State::FLYING || state == State::HELICOPTER || state == State::RIDE_DEATH_ROCKET ||
                         state == State::PORTAL;
    if (isDead || carried) return;
    // While one of these clips is playing, the move has not finished or already has a way on, so
    // it is not turned into a fall.
    if (AnyPlaying({kRunOnFoot, JUMP(), JUMP_DROP(), JUMP_LAND(), SLIDE(), DOUBLE_JUMP(), RAMP_JUMP(), HELMET_HIT,
                    STUMBLE(true), STUMBLE(false)})) {
        return;
    }
    const bool onTheFlat = currentPlayerState == PlayerState::Running || currentPlayerState == PlayerState::Halfpipe;
    const bool onASlope = currentPlayerState == PlayerState::OnHill || currentPlayerState == PlayerState::MegaRamp;
    if (!onTheFlat && !onASlope) return;
    // At a height of 0.4 the drop clip plays on the flat, where the limit is 0.3, but not on a
    // slope, where it is 0.5.
    if (height > (onASlope ? 0.5f : 0.3f)) PlayPlayerAnimation(JUMP_DROP(), Blend::CrossFade);
    // Set even when the drop clip is not played, because `ClipHasRunOut` brings a falling player
    // back to the run once on the ground.
    m_playerAnimationState = State::FALLING;
}

void PlayerAnimation::UpdateAnimationSpeeds(float timeMultiplier) {
    constexpr float kSlideSpeed = 0.7f;
    SetSpeed(*playerObjectAnim, RUN(), 1);
    if (timeMultiplier == 1) return;
    // Slows clips but does not quicken them: a multiplier of 0.5 gives the jump 0.5 and the slide
    // 0.35, while 1.3 gives 1 and 0.7.
    const float speed = std::min(timeMultiplier, 1.f);
    SetSpeed(*playerObjectAnim, JUMP(), speed);
    SetSpeed(*playerObjectAnim, SLIDE(), speed * kSlideSpeed);
}

// Plays over the current state without replacing it, so a lane change in mid-jump is still a jump
// afterwards.
void PlayerAnimation::ChangeLane(bool left, bool onGround) {
    GameAudioController::PlayDodge();
    const Clip clip = MoveClip(left);
    const bool again = AnyPlaying({clip});
    // A second move to the same side can come while the first still plays; rewinding shows it from
    // the beginning on character and board alike.
    if (again) {
        playerObjectAnim->Rewind(clip);
        if (playerHoverBoardAnim) playerHoverBoardAnim->Rewind(clip);
    }
    PlayPlayerAnimation(clip, again || !onGround ? Blend::CrossFade : Blend::Cut);
}

void PlayerAnimation::Jump(bool doubleJump) {
    const Clip clip = doubleJump ? DOUBLE_JUMP() : JUMP();
    // On foot a double jump uses the same clip as the first jump, which may still be playing, so
    // it has to be rewound.
    playerObjectAnim->Rewind(clip);
    Enter(State::JUMPING, clip, Blend::CrossFade);
}

void PlayerAnimation::JumpLand() {
    // The landing clip follows a visible drop and nothing else. `RUNNING` accepts it as a valid
    // clip, so it can play out before the run returns.
    if (AnyPlaying({JUMP_DROP()})) Enter(State::RUNNING, JUMP_LAND(), Blend::Cut);
}

void PlayerAnimation::Slide() {
    playerObjectAnim->Stop();
    if (playerHoverBoardAnim) playerHoverBoardAnim->Stop();
    Enter(State::SLIDING, SLIDE(), Blend::CrossFade);
}

void PlayerAnimation::CheckSlide() {
    // The end of the clip is the end of the slide. The rocket ride is left out because `PlayRun`
    // would overwrite the state that its loop depends on.
    if (!AnyPlaying({SLIDE()}) && m_playerAnimationState != State::RIDE_DEATH_ROCKET) PlayRun();
}

void PlayerAnimation::Stumble(bool left) {
    Enter(left ? State::STUMBLE_LEFT : State::STUMBLE_RIGHT, STUMBLE(left), Blend::CrossFade);
}

// None of the hit states is known to `ClipHasRunOut`, so no run replaces the pose afterwards.
// Swimming and the banana have their own clips but share `HIT_MOVING`.
void PlayerAnimation::PlayDeathAnim(ObstacleAnimationType type) {
    switch (type) {
        case ObstacleAnimationType::HIT_MOVING:
            GameAudioController::PlayCarSkid();
            return Enter(State::HIT_MOVING, "Running_HitMoving", Blend::Cut);
        case ObstacleAnimationType::SWIM:
            AudioManager::Manager->PlaySound(GameAudioController::Instance->WaterSplash);
            return Enter(State::HIT_MOVING, "HB_Char_Swim", Blend::Cut);
        case ObstacleAnimationType::HIT_DUCK: return Enter(State::HIT_DUCK, "Running_HitDuck", Blend::Cut);
        case ObstacleAnimationType::HIT_JUMP: return Enter(State::HIT_JUMP, HIT_JUMP, Blend::Cut);
        case ObstacleAnimationType::HIT_BANANA: return Enter(State::HIT_MOVING, "Running_HitLarge", Blend::Cut);
        default: return Enter(State::HIT_LARGE, HIT_LARGE(), Blend::Cut);
    }
}

void PlayerAnimation::StartHoverboard() {
    SwitchIfSet(m_PlayerHoverBoard, true);
    // Must come before `PlayRun`, which picks the riding clip by this flag and sends it to the
    // board too.
    onHoverboard = true;
    PlayRun(true);
}

void PlayerAnimation::StopHoverboard() {
    // Cleared first, so that the run below goes to the character alone.
    onHoverboard = false;
    SwitchIfSet(m_PlayerHoverBoard, false);
    Enter(State::END_HOVERBOARD, kRunOnFoot, Blend::Cut);
}

void PlayerAnimation::OpenGlider() {
    Flying = true;
    onHoverboard = false;
    SwitchIfSet(m_PlayerHoverBoard, false);
    Enter(State::FLYING, kFly, Blend::Cut);
}

void PlayerAnimation::StopGlide() {
    Flying = false;
    currentPlayerState = PlayerState::Running;  // before the next report, so that a hoverboard can start at once
    // With `Flying` cleared, `MoveClip` no longer names the flying clip, so the next running
    // report on the ground finds no valid clip and starts the run.
    m_playerAnimationState = State::FALLING;
}

void PlayerAnimation::StartHelicopter() {
    m_playerAnimationState = State::HELICOPTER_START;
    // `kRunOnFoot` is the one clip that `PlayPlayerAnimation` lets through in a helicopter state,
    // so it is used even by a player who was riding.
    if (!AnyPlaying({kRunOnFoot})) PlayPlayerAnimation(kRunOnFoot, Blend::Cut);
}

void PlayerAnimation::StartDeathRocket() {
    constexpr Clip START_DEATH_ROCKET = "Running_DeathRocketStart";
    SwitchIfSet(m_PlayerDeathRocketObject, true);
    PlayOnRocket(START_DEATH_ROCKET);
    Enter(State::RIDE_DEATH_ROCKET, START_DEATH_ROCKET, Blend::Cut);
}

void PlayerAnimation::StopDeathRocket() {
    PlayOnRocket(END_DEATH_ROCKET);
    PlayPlayerAnimation(END_DEATH_ROCKET, Blend::Cut);
}

void PlayerAnimation::PlayBoost() {
    PlayRun();
}

void PlayerAnimation::PlayPortal() {
    // Borrows the grind pose under a state of its own, which lets `Recover` restore the pose and
    // keeps `JumpDrop` from making it a fall.
    Enter(State::PORTAL, GRIND(), Blend::CrossFade);
}

void PlayerAnimation::HelmetHit() {
    Enter(State::HELMET_HIT, HELMET_HIT, Blend::Cut);
}

void PlayerAnimation::RampJump() {
    Enter(State::RAMP_JUMP, RAMP_JUMP(), Blend::Cut);
}

void PlayerAnimation::CheckIdle() {
    if (m_playerAnimationState == State::IDLE) GamePlayer::m_GamePlayer->StartRoutine(ChangeIdle());
}

Routine PlayerAnimation::ChangeIdle() {
    const ClipState* usual = playerObjectAnim->DefaultState();
    // Lasts as long as the character's default clip, or zero seconds when there is none.
    co_await WaitSeconds{usual ? usual->Length() : 0};
    // `IDLE` is listed twice, so an even pick gives it two times in five and each of the others
    // once in five.
    static constexpr std::array<Clip, 5> kIdles{IDLE, IDLE, "Idle_Inter1", "Idle_Inter2", "Idle_Inter4"};
    Enter(State::IDLE, AnyOf(kIdles), Blend::CrossFade);
}
