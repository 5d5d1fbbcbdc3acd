#pragma once

#include "core/TrackEnums.h"

// Level files name these members, so their spellings are fixed.

// clang-format off
enum class QNObstacleType : int {
    AVOID1, AVOID2, AVOID3, AVOID4, AVOID5, AVOID6, AVOID7, AVOID8, AVOID9, AVOID10, AVOID11,
    JUMP1, JUMP2, JUMP3, JUMP4, JUMP5, JUMP6, JUMP7, JUMP8, JUMP9,
    SLIDE1, SLIDE2, SLIDE3,
    JUMPSLIDE1, JUMPSLIDE2, JUMPSLIDE3,
    RAMP1, RAMP2, RAMP3, RAMP4,
    ONELANE1, ONELANE2, ONELANE3,
    GRINDSTART, GRINDSTRAIGHT, GRINDSHORTLEFTTURN, GRINDSHORTRIGHTTURN, GRINDUP,
    GRINDUPPERSTRAIGHT, GRINDUPPERLEFTTURN, GRINDUPPERRIGHTTURN, GRINDUPPERDOWN,
    BUSLONG2, BUSLONG4, BUSLONG6, BUSLONG8, BUSLONG10, BUSLONG12,
    SCAFFOLD_FLAT, SCAFFOLD_BLOCK_SIDE, SCAFFOLD_BLOCK_FRONT, SCAFFOLD_RAMP, SCAFFOLD_H, SCAFFOLD_AVOID1,
    SCAFFOLD_AVOID2, SCAFFOLD_TRIGGER_START, SCAFFOLD_TRIGGER_END,
    SPRING_PLATFORM, TUNNEL_BLOCKER, ENEMY, SLIDEY,
};

/// Where in the track a segment may come.
enum class SegmentSpawnLoc : int {
    Anywhere, InnerCity, OuterCity, Tunnel, Park,
    FromInnerCity, FromOuterCity, FromTunnel,
    FromTunnelToCity, FromTunnelToPark, FromTunnelToSubway, FromTunnelToSuburbs, FromPark,
    Tutorial, Tutorial2, QuickTutorial, Start,
};
// clang-format on

inline constexpr int kObstacleTypeCount = static_cast<int>(QNObstacleType::SLIDEY) + 1;

/// How the runner goes down when it hits an obstacle.
enum class ObstacleAnimationType : int { HIT_LARGE, HIT_MOVING, HIT_DUCK, HIT_JUMP, DEFAULT, HIT_BANANA, SWIM };

/// The move that an arc of coins follows.
enum class CoinJumpType : int { STANDARD, SPRING, RAMP };

/// How an obstacle walks its nodes; only Once, Loop and PingPong move it. Files may also write Once as "Clamp".
enum class WrapMode : int { Default = 0, Once = 1, Loop = 2, PingPong = 4, ClampForever = 8 };
