/*
 * Builds a tile from its JSON node, copies one tile's content to another and writes a tile as
 * JSON. Coins take a path of their own: places that belong to no set become single coins on
 * loading, and both kinds go back into one list on saving.
 */
#include "editor/model/RETileData.h"

#include <fmt/format.h>

#include "editor/model/RERecord.h"

namespace {

// A record that is turned down is logged and left out of the list, so it is also absent when the
// tile is next written.
template <class Data>
void ReadList(const RERecordReader& tile, std::string_view key, REElementList<Data>& list) {
    for (const JsonNode& record : tile[key]) {
        if (!record.IsObject()) {
            tile.Complain(key, record.AsText());
        } else if (std::is_same_v<Data, REObstacleData> && !ParseEnum<QNObstacleType>(record["type"].AsText())) {
            // No other kind of obstacle could stand in for it without changing the way through the tile.
            tile.Complain("type", record["type"].AsText());
        } else {
            list.Create(tile.Inner(record));
        }
    }
}

}  // namespace

RETileDataPtr RETileData::CreateFromJSONNode(const JsonNode& tileNode) {
    auto tile = std::make_shared<RETileData>();
    tile->Name = tileNode["Name"].AsText();
    // The name is read first because it begins each complaint, including those of the inner
    // records.
    const RERecordReader record(tileNode, fmt::format("Tile '{}': ", tile->Name));
    tile->m_Type = record.Member("Type", enCellType::StartTile);
    tile->CameraEffect = record["CameraEffect"].AsText();
    ReadList(record, "Portals", tile->Portals);
    ReadList(record, "Powerups", tile->Powerups);
    ReadList(record, "Obstacles", tile->Obstacles);
    // ReadCoins fills the sets and returns the rest: of five places with three in a set, two
    // become single coins.
    for (const Vec3& coin : RECoinSetData::ReadCoins(record, tile->CoinSetData)) tile->CoinData.Create(coin);
    ReadList(record, "CoinCurveData", tile->CoinCurveData);
    // Create reports an edit for each element, so the flag is cleared after the last list is
    // filled.
    tile->m_IsDirty = false;
    return tile;
}

// The elements are shared, not cloned, so a later edit of one shows in both tiles. The name of
// `dest` stays.
void RETileData::Copy(const RETileData& source, RETileData& dest) {
    dest.SetType(source.Type());
    dest.CameraEffect = source.CameraEffect;
    dest.Powerups.Share(source.Powerups);
    dest.Obstacles.Share(source.Obstacles);
    dest.CoinData.Share(source.CoinData);
    dest.CoinSetData.Share(source.CoinSetData);
    dest.CoinCurveData.Share(source.CoinCurveData);
    dest.Portals.Share(source.Portals);
}

void RETileData::SetType(enCellType type) {
    // The exchange stores the new type before the comparison, so those told of the change already
    // find it in place.
    if (std::exchange(m_Type, type) == type) return;
    SendTileTypeChanged();
    m_IsDirty = true;
}

std::string RETileData::ConstructJSONString() const {
    std::vector<Vec3> singleCoins;
    for (const auto& coin : CoinData) singleCoins.push_back(coin->Position());

    RERecord record;
    record.Pair("Name", Name)
        .Pair("Type", m_Type)
        .List("Portals", Portals.Records())
        .List("Powerups", Powerups.Records())
        .List("Obstacles", Obstacles.Records());
    RECoinSetData::WriteCoins(std::move(singleCoins), CoinSetData, record);
    return '\n' + record.List("CoinCurveData", CoinCurveData.Records()).Pair("CameraEffect", CameraEffect).Text();
}
