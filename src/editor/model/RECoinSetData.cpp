#include "editor/model/RECoinSetData.h"

#include "editor/model/RECoinData.h"
#include "editor/model/RERecord.h"
#include "platform/text/Numbers.h"

namespace {

constexpr int kDecimals = 2;

/// A set's values and its coins' places are rounded apart from each other in the file.
bool IsSameCoin(Vec3 a, Vec3 b) {
    constexpr float kRoundingError = 0.03f;
    return glm::distance(a, b) < kRoundingError;
}

}  // namespace

RECoinSetData::RECoinSetData() : RECoinRowData({0, RECoinData::kHeight, 0}) {
    RECoinSetData::UpdateCoinPositions();
}

RECoinSetData::RECoinSetData(const RERecordReader& record)
    : RECoinRowData(record.Vector("Position")),
      m_Curved(record.Truth("Curved", false)),
      m_LaneXOffset(record.Number("XOffset")),
      m_LaneYOffset(record.Number("YOffset")),
      m_LaneZOffset(record.Number("ZOffset")),
      m_CoinNumOffset(record.WholeNumber("CoinNumOffset")) {
    RECoinSetData::UpdateCoinPositions();
}

void RECoinSetData::SetCoinNumOffset(int offset) {
    // The inspector hands the stored value back in every frame, and must not change a set by showing it.
    if (offset == m_CoinNumOffset) return;
    Set(m_CoinNumOffset, offset + RESettings::CoinNumberPerSpawn > 0 ? offset : 0, REChange::CoinLayout);
}

void RECoinSetData::UpdateCoinPositions() {
    const Vec3 end = Position() + Vec3(m_LaneXOffset, m_LaneYOffset, RESettings::CoinLength + m_LaneZOffset);
    const float height = RESettings::CoinHeightCurve;
    Spread(m_CoinNumOffset + RESettings::CoinNumberPerSpawn,
           m_Curved ? Arch(Position(), end, height, height + m_LaneYOffset) : std::vector{Position(), end});
}

std::string RECoinSetData::ConstructEditorJSONString() const {
    return RERecord()
        .Pair("Position", Position())
        .Pair("Curved", m_Curved)
        .Pair("XOffset", Numbers::Fixed(m_LaneXOffset, kDecimals))
        .Pair("YOffset", Numbers::Fixed(m_LaneYOffset, kDecimals))
        .Pair("ZOffset", Numbers::Fixed(m_LaneZOffset, kDecimals))
        .Pair("CoinNumOffset", std::to_string(m_CoinNumOffset))
        .Text();
}

/// The stretch of `stored` that this set wrote; empty if there is none. The global coin settings are not saved, so a
/// set that was laid out under other ones is known only by its first coin, and ends where the next set begins.
std::span<const Vec3> RECoinSetData::FindStoredCoins(std::span<const Vec3> stored, const RECoinSetData* next) const {
    const auto exact = std::ranges::search(stored, m_CoinPositions, IsSameCoin);
    if (!exact.empty()) return exact;

    const auto first = std::ranges::find_if(stored, [&](Vec3 coin) { return IsSameCoin(coin, Position()); });
    if (first == stored.end()) return {};
    const auto beginsNext = [&](Vec3 coin) { return next && IsSameCoin(coin, next->Position()); };
    auto last = std::find_if(first + 1, stored.end(), beginsNext);
    // Where the next set begins on this one's last coin, that place is there twice.
    if (stored.end() - last > 1 && beginsNext(last[1])) ++last;
    return {first, last};
}

std::vector<Vec3> RECoinSetData::ReadCoins(const RERecordReader& owner, REElementList<RECoinSetData>& sets) {
    for (const JsonNode& record : owner["CoinSetData"]) sets.Create(owner.Inner(record));

    const std::vector<Vec3> stored = owner.Vectors("CoinLocations");
    std::span<const Vec3> rest = stored;
    std::vector<Vec3> loose;
    for (int index = 0; index < sets.Count(); ++index) {
        RECoinSetData& set = sets[index];
        const auto own = set.FindStoredCoins(rest, index + 1 < sets.Count() ? &sets[index + 1] : nullptr);
        if (own.empty()) continue;
        // Until the set is edited, its coins stay exactly where the game has them.
        set.m_CoinPositions.assign(own.begin(), own.end());
        loose.insert(loose.end(), rest.data(), own.data());
        rest = rest.subspan(own.data() - rest.data() + own.size());
    }
    loose.insert(loose.end(), rest.begin(), rest.end());
    return loose;
}

void RECoinSetData::WriteCoins(std::vector<Vec3> looseCoins, const REElementList<RECoinSetData>& sets,
                               RERecord& owner) {
    // The loose ones go first, where no set can be taken to reach over them.
    std::vector<Vec3> coins = std::move(looseCoins);
    for (const auto& set : sets) coins.insert(coins.end(), set->CoinPositions().begin(), set->CoinPositions().end());
    owner.Vectors("CoinLocations", coins).List("CoinSetData", sets.Records(&RECoinSetData::ConstructEditorJSONString));
}
