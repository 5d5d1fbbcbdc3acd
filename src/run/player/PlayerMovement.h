#pragma once

#include <optional>

#include "platform/physics/Physics.h"
#include "platform/scene/Routine.h"
#include "run/player/PlayerState.h"

class Animation;
class GamePlayer;
class PlayerAnimation;

/// Moves the runner between lanes and up and down over the ground, a sub-step at a time.
class PlayerMovement {
public:
    /// A slide with less than this left is as good as over.
    static constexpr float kSlideTail = 0.2f;

    /// Adds the lane and the height to the runner's `Position`.
    void UpdatePlayerMovement(float step, GamePlayer& player, PlayerAnimation& anim, const Animation& clips);
    void OnSlide(PlayerAnimation& anim);
    /// Whether a death rocket was wanted and has now started.
    bool CheckDeathRocket(PlayerState& state, PlayerAnimation& anim);
    void EndDeathRocket(PlayerAnimation& anim);

    /// The offset from the centre line, and the lane aimed at.
    float m_tilt = 0;
    float m_TargetTilt = 0;
    /// From the lane to the rail that is being ground.
    float grindMod = 0;
    /// Above y = 0, not above the ground.
    float m_PlayerJumpHeight = 0;
    float m_PlayerJumpVelocity = 0;
    /// Runs down from 1.5 during a slide.
    float m_PlayerSlide = 0;
    /// Pitch along the slope, in degrees.
    float xRot = 0;
    /// Where the latest ground probe began, and what it found.
    Vec3 playerPosAtJump;
    std::optional<RayHit> m_GroundRayCast;

private:
    void UpdateLean(float step, GamePlayer& player);
    void UpdateJump(float step, GamePlayer& player, PlayerAnimation& anim);
    void LeaveRail(GamePlayer& player, bool overRail);
    void SnapToLane(GamePlayer& player, float threshold);
    void TouchDown(GamePlayer& player, bool dropsWithRail);
    void ApplyGravity(float step, GamePlayer& player);
    void AngleBike(float step, PlayerState state, Vec3 feet);
    void CheckHelicopter(GamePlayer& player, PlayerAnimation& anim);
    Routine JumpUp(PlayerAnimation* anim);
    void UpdateSlide(float step, GamePlayer& player, PlayerAnimation& anim, const Animation& clips);

    /// The ground just ahead of and behind the feet.
    Vec3 frontWheelHit, backWheelHit;
    /// Slows the pitching in the air.
    float rotMod = 1;
};
