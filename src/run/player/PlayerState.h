#pragma once

/// What the runner is doing. Nothing leads into the half-pipe, hill, mega-ramp, rocket, helicopter, tunnel-boost and
/// grind-jump states, though the runner knows how to leave them.
enum class PlayerState : int {
    Dead,
    Running,
    Flying,
    Halfpipe,
    OnHill,
    MegaRamp,
    DeathRocket,
    BoostHelicopter,
    BoostHelicopterStart,
    Grinding,
    SuperBoost,
    TunnelBoost,
    Idle,
    GrindJump,
};

constexpr bool IsHelicopterState(PlayerState state) {
    return state == PlayerState::BoostHelicopter || state == PlayerState::BoostHelicopterStart;
}
