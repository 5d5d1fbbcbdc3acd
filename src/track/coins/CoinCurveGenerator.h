#pragma once

#include "platform/math/Math.h"
#include "track/level/LevelEnums.h"

class GameCoinManager;
class stCell;

/// Lays coins in arcs and in lines.
class CoinCurveGenerator {
public:
    using JumpType = CoinJumpType;

    /// An arc that follows a jump of that `length` on the flat. It has more coins the faster the run is.
    static void GenerateCurve(Vec3 position, float length, stCell& cell, GameCoinManager& coins, int minCoins,
                              int maxCoins, JumpType jumpType, bool fromCenter, float boostMult);
    /// How many coins such an arc has at the run's speed just now.
    static int CoinsInCurve(int minCoins, int maxCoins, float boostMult);
    /// A short line of flying coins, which the cell two after `cell` keeps. None is laid into a tunnel.
    static void GenerateCurve(Vec3 position, const stCell& cell, GameCoinManager& coins, int count);
};
