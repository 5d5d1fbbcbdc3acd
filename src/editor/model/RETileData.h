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

    // Each kind of element by name. Every placement hears of the change, and the tile is marked changed, even when
    // there was nothing to remove.
    void CreateNewCoin() { CoinData.Create(); }
    void DuplicateCoin(const RECoinData& source) { CoinData.Create(source); }
    void RemoveCoin(const RECoinData& coin) { Remove(CoinData, coin); }
    void CreateNewCoinSet() { CoinSetData.Create(); }
    void DuplicateCoinSet(const RECoinSetData& source) { CoinSetData.Create(source); }
    void RemoveCoinSet(const RECoinSetData& set) { Remove(CoinSetData, set); }
    void CreateNewCoinCurve() { CoinCurveData.Create(); }
    void DuplicateCoinCurve(const RECoinCurveData& source) { CoinCurveData.Create(source); }
    void RemoveCoinCurve(const RECoinCurveData& curve) { Remove(CoinCurveData, curve); }
    void CreateNewObstacle() { Obstacles.Create(); }
    void DuplicateObstacle(const REObstacleData& source) { Obstacles.Create(source); }
    void RemoveObstacle(const REObstacleData& obstacle) { Remove(Obstacles, obstacle); }
    void CreateNewPowerup() { Powerups.Create(); }
    void DuplicatePowerup(const REPowerupData& source) { Powerups.Create(source); }
    void RemovePowerup(const REPowerupData& powerup) { Remove(Powerups, powerup); }
    void CreateNewPortal() { Portals.Create(); }
    void DuplicatePortal(const REPortalData& source) { Portals.Create(source); }
    void RemovePortal(const REPortalData& portal) { Remove(Portals, portal); }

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
    template <class Data>
    void Remove(REElementList<Data>& list, const Data& element) {
        list.Remove(element);
        m_IsDirty = true;
    }

    std::function<void()> MarkDirty() {
        return [this] { m_IsDirty = true; };
    }

    bool m_IsDirty = true;
    enCellType m_Type = enCellType::StartTile;
};

using RETileDataPtr = std::shared_ptr<RETileData>;
