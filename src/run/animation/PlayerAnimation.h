/*
 * Declares the animation side of one run: callers report events such as jumps, slides and
 * landings, and a state records what was last started. Two updates run beside those events, one
 * once a frame with the ground contact and the player's state, the other in every sub-step with
 * the height. The name of the slide clip hangs on a hoverboard flag that belongs to the whole
 * program rather than to one run.
 */
#pragma once

#include <initializer_list>
#include <string_view>

#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "run/player/PlayerState.h"
#include "track/level/LevelEnums.h"

class Animation;
class AnimationSpeed;
class ParticleEffect;
class SceneObject;

/// Chooses the clips of the character, its hoverboard and the death rocket, for one run.
class PlayerAnimation {
public:
    using Clip = std::string_view;

    /// What was last started.
    enum class AnimationState {
        RUNNING,
        RAMP_RUNNING,
        JUMPING,
        DOUBLE_JUMPING,
        FALLING,
        SLIDING,
        HIT_LARGE,
        HIT_MOVING,
        HIT_JUMP,
        HIT_DUCK,
        STUMBLE_LEFT,
        STUMBLE_RIGHT,
        HELMET_HIT,
        RAMP_JUMP,
        FLYING,
        HELICOPTER,
        HELICOPTER_START,
        RIDE_DEATH_ROCKET,
        GRINDING,
        END_HOVERBOARD,
        IDLE,
        PORTAL,
    };

    static constexpr Clip END_DEATH_ROCKET = "Running_DeathRocketEnd";
    // Chosen afresh at each call: "Running_Duck" while onHoverboard is false, "HB_Char_Duck" once
    // it is true. A name kept from before the flag changed no longer equals what this returns.
    // Both are literals, so the view stays valid.
    static Clip SLIDE() { return onHoverboard ? "HB_Char_Duck" : "Running_Duck"; }

    // Static, so it outlives a single PlayerAnimation: the next run starts with the value the last
    // one left unless something sets it.
    static inline bool onHoverboard = false;

    PlayerAnimation(SceneObject& character, SceneObject* hoverboard, SceneObject* deathRocket, SceneObject* grindSparks,
                    ParticleEffect* smoke);

    /// Once a frame: finds the way back to running or grinding when a clip has ended.
    void CheckRightAnimationPlaying(bool onGround, PlayerState state);
    void UpdateAnimationSpeeds(float timeMultiplier);
    /// In every sub-step, with the height above the ground.
    void JumpDrop(bool isDead, float height);

    void ChangeLane(bool left, bool onGround);
    void Jump(bool doubleJump);
    void JumpLand();
    void Slide();
    void CheckSlide();
    void Stumble(bool left);
    void PlayDeathAnim(ObstacleAnimationType type);
    void StartHoverboard();
    void StopHoverboard();
    void OpenGlider();
    void StopGlide();
    void StartHelicopter();
    // Changes the record alone and starts no clip, so the state can move on while the same clip
    // plays.
    void ContinueHelicopter() { m_playerAnimationState = AnimationState::HELICOPTER; }
    void StopHelicopter() { m_playerAnimationState = AnimationState::RUNNING; }
    void StartDeathRocket();
    void StopDeathRocket();
    void PlayBoost();
    void PlayPortal();
    // Takes the same path as a boost, so a change to PlayBoost also shows after a portal.
    void PlayRunAfterPortal() { PlayBoost(); }
    void HelmetHit();
    void RampJump();
    void CheckIdle();

    const Animation& CharacterClips() const;

    /// The glider is open.
    bool Flying = false;
    AnimationState m_playerAnimationState = AnimationState::RUNNING;

private:
    enum class Blend { Cut, CrossFade };
    /// Short, because a whole jump takes two thirds of a second.
    static constexpr float kFadeSeconds = 0.12f;

    Clip MoveClip(bool left) const;
    bool AnyPlaying(std::initializer_list<Clip> clips) const;
    void PlayPlayerAnimation(Clip clip, Blend blend);
    void Enter(AnimationState state, Clip clip, Blend blend);
    void PlayRun(bool forceReset = false);
    void PlayOnRocket(Clip clip);
    void Recover(bool onGround);
    bool ClipHasRunOut(bool onGround) const;
    void UpdateGrind(bool onGround);
    void StartGrind();
    Routine ChangeIdle();

    Ref<SceneObject> m_PlayerObject, m_PlayerHoverBoard, m_PlayerDeathRocketObject, GrindSparks;
    Ref<AnimationSpeed> playerObjectAnimSpeed;
    Ref<Animation> playerObjectAnim, playerHoverBoardAnim, playerDeathRocketAnim;
    PlayerState currentPlayerState = PlayerState::Running;
    bool startedGrind = false;
};
