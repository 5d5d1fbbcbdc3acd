/*
 * Derives the coins of a jump's arc from speed, coin range and jump type, and reads and writes
 * those values as a record. The constructors set the fields and then lay the coins; after a change
 * the base's `Announce` lays them again. The coins' places are not written, since they follow from
 * the rest.
 */
#include "editor/model/RECoinCurveData.h"

#include "core/GameConstants.h"
#include "editor/model/RECoinData.h"
#include "editor/model/RERecord.h"
#include "platform/text/Numbers.h"
#include "track/level/DWTile.h"

namespace {

struct JumpShape {
    float lengthFactor;
    /// Of the inner control points.
    float height;
};

JumpShape ShapeOf(CoinJumpType type) {
    using C = GameConstants;
    if (type == CoinJumpType::SPRING) return {C::CoinCurveLengthSpring, C::CoinCurveHeightSpring};
    if (type == CoinJumpType::RAMP) return {C::CoinCurveLengthRamp, C::CoinCurveHeightRamp};
    // STANDARD ends up here, as does any type not named above.
    return {C::CoinCurveLengthJump, C::CoinCurveHeightJump};
}

}  // namespace

RECoinCurveData::RECoinCurveData() : RECoinRowData({0, RECoinData::kHeight, 0}) {
    // The base's constructor cannot do this: the function is still pure virtual there, and the
    // fields it reads are not yet set.
    RECoinCurveData::UpdateCoinPositions();
}

RECoinCurveData::RECoinCurveData(const RERecordReader& record)
    : RECoinRowData(record.Vector("Position")),
      m_CurrentSpeed(record.Number("CurrentSpeed", GameConstants::MinSpeed)),
      m_MinCoins(record.WholeNumber("MinCoins", DWCoinCurveDefinition().MinCoins)),
      m_MaxCoins(record.WholeNumber("MaxCoins", DWCoinCurveDefinition().MaxCoins)),
      m_FromCenter(record.Truth("FromCenter", false)),
      m_JumpType(record.Member("JumpType", CoinJumpType::STANDARD)) {
    RECoinCurveData::UpdateCoinPositions();
}

void RECoinCurveData::UpdateCoinPositions() {
    const JumpShape shape = ShapeOf(m_JumpType);
    const Vec3 span = Axis::Forward * (m_CurrentSpeed * GameConstants::CoinArcLengthPerSpeed * shape.lengthFactor);
    // With a span of 10 and a position 20 along the track, a centred arc runs from 15 to 25, and
    // one that is not from 20 to 30.
    const Vec3 start = m_FromCenter ? Position() - span / 2.f : Position();
    // As the game's arcs have it (CoinCurveGenerator).
    const float share = (m_CurrentSpeed - GameConstants::MinSpeed) * GameConstants::CoinArcSharePerSpeed +
                        GameConstants::CoinArcLeastShare;
    // With 6 and 12 coins, a share of 0.5 gives 6 + 3 = 9. The share itself is not limited, but
    // `Spread` limits the count.
    Spread(m_MinCoins + ToWholeNumber(share * static_cast<float>(m_MaxCoins - m_MinCoins)),
           Arch(start, start + span, shape.height, shape.height));
}

std::string RECoinCurveData::ConstructJSONString() const {
    return RERecord()
        .Pair("Position", Position())
        .Pair("CurrentSpeed", Numbers::Shortest(m_CurrentSpeed))
        .Pair("MinCoins", std::to_string(m_MinCoins))
        .Pair("MaxCoins", std::to_string(m_MaxCoins))
        .Pair("JumpType", m_JumpType)
        .Pair("FromCenter", m_FromCenter)
        .Text();
}
