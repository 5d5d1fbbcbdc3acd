#include "editor/model/RECoinCurveData.h"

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
    if (type == CoinJumpType::SPRING) return {2.5f, 5.3f};
    if (type == CoinJumpType::RAMP) return {1.6f, 1.95f};
    return {1, 1.25f};
}

constexpr float kLengthPerSpeed = 25;
// The share of the spread of coins that is added runs from 0.1 to 1.1 over the game's range of speeds.
constexpr float kLeastShare = 0.1f;
constexpr float kSharePerSpeed = 4.444444f;

}  // namespace

RECoinCurveData::RECoinCurveData() : RECoinRowData({0, RECoinData::kHeight, 0}) {
    RECoinCurveData::UpdateCoinPositions();
}

RECoinCurveData::RECoinCurveData(const RERecordReader& record)
    : RECoinRowData(record.Vector("Position")),
      m_CurrentSpeed(record.Number("CurrentSpeed", EditorTestRun::MinSpeed)),
      m_MinCoins(record.WholeNumber("MinCoins", DWCoinCurveDefinition().MinCoins)),
      m_MaxCoins(record.WholeNumber("MaxCoins", DWCoinCurveDefinition().MaxCoins)),
      m_FromCenter(record.Truth("FromCenter", false)),
      m_JumpType(record.Member("JumpType", CoinJumpType::STANDARD)) {
    RECoinCurveData::UpdateCoinPositions();
}

void RECoinCurveData::UpdateCoinPositions() {
    const JumpShape shape = ShapeOf(m_JumpType);
    const Vec3 span = Axis::Forward * (m_CurrentSpeed * kLengthPerSpeed * shape.lengthFactor);
    const Vec3 start = m_FromCenter ? Position() - span / 2.f : Position();
    const float share = (m_CurrentSpeed - EditorTestRun::MinSpeed) * kSharePerSpeed + kLeastShare;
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
