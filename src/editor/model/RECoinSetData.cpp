#include "editor/model/RECoinSetData.h"

#include <glm/ext/vector_int3_sized.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <unordered_map>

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

/// The places of a list of coins, by the cube of space they fall in, so that finding the first coin at a place after a
/// given one looks only at the coins nearby. Built once for a read: a read then grows with the coins, not with the
/// coins times the sets.
class RECoinSetData::CoinPlaces {
public:
    explicit CoinPlaces(std::span<const Vec3> coins) : m_Coins(coins) {
        for (std::size_t index = 0; index < coins.size(); ++index) {
            if (const auto cube = CubeOf(coins[index])) m_Cubes[*cube].push_back(index);
        }
    }

    std::span<const Vec3> Coins() const { return m_Coins; }

    /// The first coin from `from` on that is at `place`; the end if there is none.
    std::size_t FindFrom(std::size_t from, Vec3 place) const {
        std::size_t found = m_Coins.size();
        const auto centre = CubeOf(place);
        if (!centre) return found;
        for (std::int64_t x = -1; x <= 1; ++x) {
            for (std::int64_t y = -1; y <= 1; ++y) {
                for (std::int64_t z = -1; z <= 1; ++z) found = FindInCube(*centre + Cube(x, y, z), from, found, place);
            }
        }
        return found;
    }

    /// The first stretch from `from` on that holds `row`, coin for coin; empty if there is none.
    std::span<const Vec3> FindRowFrom(std::size_t from, std::span<const Vec3> row) const {
        if (row.empty() || row.size() > m_Coins.size()) return {};
        const std::size_t lastStart = m_Coins.size() - row.size();
        for (std::size_t start = FindFrom(from, row.front()); start <= lastStart; start = FindFrom(start + 1, row[0])) {
            const auto stretch = m_Coins.subspan(start, row.size());
            if (std::ranges::equal(stretch, row, IsSameCoin)) return stretch;
        }
        return {};
    }

private:
    using Cube = glm::i64vec3;
    /// Wider than two coins taken as one stand apart, so that those lie in the same or in neighbouring cubes.
    static constexpr double kCubeSide = 0.0625;
    /// Beyond this, cubes would no longer be told apart; the places the editor handles lie far within it.
    static constexpr double kFarthestCube = 1e15;

    /// The first coin of the cube from `from` on and before `before` that is at `place`; else `before`.
    std::size_t FindInCube(Cube cube, std::size_t from, std::size_t before, Vec3 place) const {
        const auto found = m_Cubes.find(cube);
        if (found == m_Cubes.end()) return before;
        const std::vector<std::size_t>& indices = found->second;
        for (auto index = std::ranges::lower_bound(indices, from); index != indices.end() && *index < before; ++index) {
            if (IsSameCoin(m_Coins[*index], place)) return *index;
        }
        return before;
    }

    struct CubeHash {
        std::size_t operator()(const Cube& cube) const {
            const std::hash<std::int64_t> hash;
            return hash(cube.x) ^ (hash(cube.y) * 0x9E3779B97F4A7C15ULL) ^ (hash(cube.z) * 0xC2B2AE3D27D4EB4FULL);
        }
    };

    /// None for a place that matches no other, one not finite or too far out.
    static std::optional<Cube> CubeOf(Vec3 place) {
        Cube cube{};
        for (int axis = 0; axis < 3; ++axis) {
            const double side = std::floor(static_cast<double>(place[axis]) / kCubeSide);
            if (!std::isfinite(side) || std::abs(side) > kFarthestCube) return std::nullopt;
            cube[axis] = static_cast<std::int64_t>(side);
        }
        return cube;
    }

    std::span<const Vec3> m_Coins;
    /// The coins of each cube, in their order in the list.
    std::unordered_map<Cube, std::vector<std::size_t>, CubeHash> m_Cubes;
};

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

/// The stretch of the stored coins from `from` on that this set wrote; empty if there is none. The global coin settings
/// are not saved, so a set that was laid out under other ones is known only by its first coin, and ends where the next
/// set begins.
std::span<const Vec3> RECoinSetData::FindStoredCoins(const CoinPlaces& stored, std::size_t from,
                                                     const RECoinSetData* next) const {
    const std::span<const Vec3> coins = stored.Coins();
    if (const auto exact = stored.FindRowFrom(from, m_CoinPositions); !exact.empty()) return exact;

    const std::size_t first = stored.FindFrom(from, Position());
    if (first == coins.size()) return {};
    std::size_t last = next ? stored.FindFrom(first + 1, next->Position()) : coins.size();
    // Where the next set begins on this one's last coin, that place is there twice.
    if (coins.size() - last > 1 && IsSameCoin(coins[last + 1], next->Position())) ++last;
    return coins.subspan(first, last - first);
}

std::vector<Vec3> RECoinSetData::ReadCoins(const RERecordReader& owner, REElementList<RECoinSetData>& sets) {
    for (const JsonNode& record : owner["CoinSetData"]) sets.Create(owner.Inner(record));

    const std::vector<Vec3> stored = owner.Vectors("CoinLocations");
    const CoinPlaces places(stored);
    std::size_t rest = 0;
    std::vector<Vec3> loose;
    for (int index = 0; index < sets.Count(); ++index) {
        RECoinSetData& set = sets[index];
        const auto own = set.FindStoredCoins(places, rest, index + 1 < sets.Count() ? &sets[index + 1] : nullptr);
        if (own.empty()) continue;
        // Until the set is edited, its coins stay exactly where the game has them.
        set.m_CoinPositions.assign(own.begin(), own.end());
        const auto begins = static_cast<std::size_t>(own.data() - stored.data());
        loose.insert(loose.end(), stored.begin() + static_cast<std::ptrdiff_t>(rest),
                     stored.begin() + static_cast<std::ptrdiff_t>(begins));
        rest = begins + own.size();
    }
    loose.insert(loose.end(), stored.begin() + static_cast<std::ptrdiff_t>(rest), stored.end());
    return loose;
}

void RECoinSetData::WriteCoins(std::vector<Vec3> looseCoins, const REElementList<RECoinSetData>& sets,
                               RERecord& owner) {
    // The loose ones go first, where no set can be taken to reach over them.
    std::vector<Vec3> coins = std::move(looseCoins);
    for (const auto& set : sets) coins.insert(coins.end(), set->CoinPositions().begin(), set->CoinPositions().end());
    owner.Vectors("CoinLocations", coins).List("CoinSetData", sets.Records(&RECoinSetData::ConstructEditorJSONString));
}
