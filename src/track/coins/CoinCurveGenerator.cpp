#include "track/coins/CoinCurveGenerator.h"

#include "core/GameConstants.h"
#include "core/GameData.h"
#include "core/helpers/DWUtility.h"
#include "track/coins/GameCoinManager.h"
#include "track/stCell.h"

namespace {

using C = GameConstants;

struct ArcShape {
    float lengthFactor;
    /// Of the two inner control points.
    float height;
    /// The parts of the curve left bare at its ends.
    float startOffset, endOffset;
};

/// In the order of `CoinJumpType`.
constexpr ArcShape kShapes[]{
    {C::CoinCurveLengthJump, C::CoinCurveHeightJump, 0, 0},
    {C::CoinCurveLengthSpring, C::CoinCurveHeightSpring, C::CoinCurveOffsetStartSpring, C::CoinCurveOffsetEndSpring},
    {C::CoinCurveLengthRamp, C::CoinCurveHeightRamp, C::CoinCurveOffsetStartRamp, C::CoinCurveOffsetEndRamp},
};

constexpr float kFlyingLineLength = 2.5f;
/// Whatever a level file asks for; more would only lie inside each other.
constexpr int kMostCoinsInArc = 100;

/// From 0 for the first of `count` to 1 for the last; a single one is a first.
float Along(int index, int count) {
    return count > 1 ? static_cast<float>(index) / static_cast<float>(count - 1) : 0;
}

/// The least plus a tenth of the span at the starting speed, and plus eleven tenths at the top speed.
int CoinsInArc(int least, int most, float speed) {
    least = std::clamp(least, -kMostCoinsInArc, kMostCoinsInArc);
    most = std::clamp(most, -kMostCoinsInArc, kMostCoinsInArc);
    const float share = (speed - C::MinSpeed) * C::CoinArcSharePerSpeed + C::CoinArcLeastShare;
    return least + static_cast<int>(share * static_cast<float>(most - least));
}

}  // namespace

void CoinCurveGenerator::GenerateCurve(Vec3 position, float length, stCell& cell, GameCoinManager& coins, int minCoins,
                                       int maxCoins, JumpType jumpType, bool fromCenter, float boostMult) {
    const ArcShape& shape = kShapes[static_cast<int>(jumpType)];
    const Vec3 span = Axis::Forward * length * shape.lengthFactor;
    const Vec3 start = fromCenter ? position - span / 2.f : position;
    const Vec3 rise = Axis::Up * shape.height;
    const std::array controls{start, start + span * 0.33f + rise, start + span * 0.66f + rise, start + span};

    const int count = CoinsInCurve(minCoins, maxCoins, boostMult);
    for (int i = 0; i < count; ++i) {
        const float t = Lerp(shape.startOffset, 1 - shape.endOffset, Along(i, count));
        Coin* coin = coins.SpawnCoin(DWUtility::Bezier(controls, t));
        coin->FromCurve = true;
        cell.m_Coins.emplace_back(coin);
    }
}

int CoinCurveGenerator::CoinsInCurve(int minCoins, int maxCoins, float boostMult) {
    return CoinsInArc(minCoins, maxCoins, GameData::PlayerRunSpeed / boostMult);
}

void CoinCurveGenerator::GenerateCurve(Vec3 position, const stCell& cell, GameCoinManager& coins, int count) {
    const std::shared_ptr<stCell> ahead = GameData::PlayerCurrentCell->GetCellAfterNext();
    const std::shared_ptr<stCell> keeper = cell.GetCellAfterNext();
    if (!ahead || ahead->cellSubTheme == enCellSubTheme::Tunnel || !keeper) return;
    for (int i = 0; i < count; ++i) {
        const float offset = Lerp(0, kFlyingLineLength, 1.5f * Along(i, count));
        keeper->m_FlyingCoins.emplace_back(coins.SpawnCoin(position + Axis::Forward * offset));
    }
}
