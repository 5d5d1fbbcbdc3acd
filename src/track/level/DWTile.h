#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/math/Math.h"
#include "track/level/LevelEnums.h"

// The design of a cell as the level data gives it. Every place is relative to the middle of the cell.

struct DWCoinCurveDefinition {
    CoinJumpType JumpType = CoinJumpType::STANDARD;
    Vec3 Position;
    /// At the least and the greatest speed.
    int MinCoins = 6;
    int MaxCoins = 10;
    /// `Position` is the arc's middle, not its start.
    bool FromCenter = false;
};

struct DWPowerupDefinition {
    PowerUpType Type = PowerUpType::Random;
    Vec3 Position;
    /// Percent; used unless the global chance is.
    float Chance = 100;
    bool UseGlobalChance = true;
};

/// A place for a portal. Where it leads is drawn when it is placed.
struct PortalDefinition {
    PortalType type = PortalType::City;
    Vec3 position;
};

struct QNObstacleDefinition {
    using AnimationType = ObstacleAnimationType;
    using HitSound = ObstacleHitSound;
    using IdleSound = ObstacleIdleSound;

    QNObstacleType Type = QNObstacleType::AVOID1;
    /// The obstacle starts at the first of each; rotations are Euler angles.
    std::vector<Vec3> PositionNodes, RotationNodes;
    WrapMode NodeWrapMode = WrapMode::Once;
    /// Units and degrees a second; a one-way walk multiplies them by the run speed.
    float MovementSpeed = 0;
    float RotationSpeed = 1;
    /// How near the runner must be, along z.
    float MovementActivationDistance = 0;
    float RotationActivationDistance = 0;
    /// Coins that ride on the obstacle, relative to it.
    std::vector<Vec3> CoinLocations;
    /// DEFAULT leaves the first two to the obstacle's template.
    AnimationType animationToPlay = AnimationType::DEFAULT;
    HitSound hitSoundToPlay = HitSound::DEFAULT;
    IdleSound idleSoundToPlay = IdleSound::DEFAULT;
};

/// Shared by all the segments and cells that use it.
struct DWTile {
    /// Bare tiles that need no level data.
    static const std::shared_ptr<DWTile> StraightEmpty, Start, Resurect;

    std::string Name;
    enCellType Type = enCellType::RunA;
    std::vector<Vec3> CoinLocations;
    std::vector<DWCoinCurveDefinition> CoinCurves;
    std::vector<DWPowerupDefinition> Powerups;
    std::vector<QNObstacleDefinition> Obstacles;
    std::vector<PortalDefinition> Portals;
    std::string CameraEffect;

    /// The name and the speed range of the segment that last queued it.
    std::string Segment;
    float MinSpawn = 0;
    float MaxSpawn = 0;
};
