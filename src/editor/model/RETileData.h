#pragma once

#include <memory>
#include <string>

#include "editor/model/RECoinCurveData.h"
#include "editor/model/RECoinData.h"
#include "editor/model/REObstacleData.h"
#include "editor/model/REPickupData.h"

class JsonNode;

class RETileListener {
public:
    virtual void OnTileTypeChanged(enCellType type) = 0;

protected:
    ~RETileListener() = default;
};

/// A master tile: its name, its type and everything on it. All of its placements show this one object.
class RETileData {
public:
    /// From an element of the tiles file's "Tiles". What cannot be read is logged and left out.
    static std::shared_ptr<RETileData> CreateFromJSONNode(const JsonNode& tileNode);
    /// Gives `dest` the type, the camera effect and the very elements of `source`.
    static void Copy(const RETileData& source, RETileData& dest);

    /// Changed since it was read or uploaded. Any change of the type, a list or an element sets it.
    bool IsDirty() const { return m_IsDirty; }
    void SetIsDirty(bool dirty) { m_IsDirty = dirty; }
    enCellType Type() const { return m_Type; }
    void SetType(enCellType type);
    void SendTileTypeChanged() const { SubscribedTiles.Raise(&RETileListener::OnTileTypeChanged, m_Type); }

    /// Its record in the tiles file, after a line feed.
    std::string ConstructJSONString() const;

    /// Segments name their tiles by it.
    std::string Name;
    /// Carried from file to file; nothing uses it.
    std::string CameraEffect;
    REElementList<REPowerupData> Powerups{MarkDirty()};
    REElementList<REObstacleData> Obstacles{MarkDirty()};
    REElementList<RECoinData> CoinData{MarkDirty()};
    REElementList<RECoinSetData> CoinSetData{MarkDirty()};
    REElementList<RECoinCurveData> CoinCurveData{MarkDirty()};
    REElementList<REPortalData> Portals{MarkDirty()};
    RESubscribers<RETileListener> SubscribedTiles;

private:
    std::function<void()> MarkDirty() {
        return [this] { m_IsDirty = true; };
    }

    bool m_IsDirty = true;
    enCellType m_Type = enCellType::StartTile;
};

using RETileDataPtr = std::shared_ptr<RETileData>;
