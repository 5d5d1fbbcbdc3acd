#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/TrackEnums.h"
#include "platform/math/Math.h"
#include "platform/scene/Ref.h"

class Coin;
class CoinCircleGenerator;
class DWManagedGameObject;
class PortalObject;
class PowerUpObject;
class QNBreakableObject;
class QNObstacle;
class SceneObject;
struct DWTile;

/// One placed tile: 39.95 units of track with its model and everything on it. The chain owns it, and the runner shares
/// that while it stands there; the links between cells own nothing. It can still be read after `Release`.
class stCell : public std::enable_shared_from_this<stCell> {
public:
    stCell(Vec3 position, enCellDir direction, enCellType type, const std::shared_ptr<stCell>& previous);
    ~stCell();
    stCell(const stCell&) = delete;
    stCell& operator=(const stCell&) = delete;

    /// The neighbour in the cell's own direction.
    std::shared_ptr<stCell> GetNextCell() const;
    std::shared_ptr<stCell> GetCellAfterNext() const;
    std::shared_ptr<stCell> Previous();
    void SetPrevious(const std::shared_ptr<stCell>& previous) { m_Previous = previous; }
    /// Takes the neighbour behind as the previous cell.
    void SetPreviousCell();
    /// Makes the two each other's neighbours along the direction of `previous`.
    static void Link(const std::shared_ptr<stCell>& previous, const std::shared_ptr<stCell>& next);

    /// Empty without a tile.
    std::string_view TileName() const;
    const std::shared_ptr<DWManagedGameObject>& CellModel() const { return m_CellModel; }
    void SetCellModel(std::shared_ptr<DWManagedGameObject> model);

    void OnUpdate();
    /// Moves the cell with everything on it.
    void MoveTo(Vec3 position);

    void StopSounds();
    void StopMovement();
    void Mute(bool mute);
    void Pause(bool paused);
    /// The collider's object of the last obstacle that holds the point.
    SceneObject* CheckIfCollideWithAnObstacle(Vec3 point) const;

    /// Those within 100 units of the runner along z.
    void RemoveObstaclesIfNear();
    /// Coins and power-ups too.
    void RemoveObstaclesIfNear(int distance);
    /// Everything but the model and the portals.
    void RemoveObstacles();
    /// Hands back the ground coins without counting them as missed.
    void RemoveCoins();
    void RemoveFlyingCoins();
    /// Hands everything back to the pools.
    void Release();

    /// None on the first cell of a chain.
    std::shared_ptr<DWTile> TileDefinition;
    /// Its middle.
    Vec3 CellPosition;
    enCellDir CellDirection;
    enCellDir CellDirectionSecondary = enCellDir::None;
    enCellType CellType;
    enCellTheme CellTheme;
    enCellSubTheme cellSubTheme;
    /// Where a transition cell leads.
    enCellSubTheme ToTheme = enCellSubTheme::InnerCity;
    std::weak_ptr<stCell> NeighbourN, NeighbourS, NeighbourE, NeighbourW;

    std::vector<Ref<Coin>> m_Coins;
    /// The trail of a glider flight.
    std::vector<Ref<Coin>> m_FlyingCoins;
    std::vector<std::unique_ptr<QNObstacle>> m_ObstacleList;
    std::vector<std::unique_ptr<CoinCircleGenerator>> m_CoinCircles;
    std::vector<std::shared_ptr<PowerUpObject>> PowerUps;
    std::vector<std::shared_ptr<PortalObject>> Portals;
    std::vector<Ref<QNBreakableObject>> Breakables;

    bool Visited = false;
    bool RezUsedOnCell = false;
    /// It has its model, coins and portals.
    bool HasInitialized = false;
    bool HasInitializedObstacles = false;
    bool HasInitializedPowerups = false;

private:
    /// Each takes away what lies within `distance` of the runner along z.
    void RemoveObstaclesWithin(float distance);
    void RemovePowerupsWithin(float distance);
    void MissCoinsWithin(float distance);

    std::weak_ptr<stCell> m_Previous;
    std::shared_ptr<DWManagedGameObject> m_CellModel;
};

/// The turn about the vertical axis, in degrees, from north to that direction.
float YawOf(enCellDir direction);
/// A vector of a cell that runs north, as it lies in a cell of that direction.
Vec3 TurnedTo(enCellDir direction, Vec3 vector);
