/*
 * Keeps the coins, obstacles and pickups of one stretch of track in lists, and updates, shifts and
 * empties them together. Neighbours are found through CellDirection, which selects one of four
 * weak links. Removal measures the distance to the runner along z whatever way the cell runs; the
 * public methods choose that distance and private helpers do the work. Coins removed along with
 * obstacles add to GameData::CoinsMissed, whereas RemoveCoins and RemoveFlyingCoins leave it
 * alone, so coins that should not count must go through those two before Release.
 */
#include "track/stCell.h"

#include <algorithm>
#include <ranges>
#include <unordered_set>

#include "core/GameConstants.h"
#include "core/GameData.h"
#include "core/PoolingManager.h"
#include "platform/base/Scratch.h"
#include "progression/DailyTaskManager.h"
#include "run/csNurlaRun.h"
#include "run/player/GamePlayer.h"
#include "track/coins/CoinCircleGenerator.h"
#include "track/coins/GameCoinManager.h"
#include "track/obstacles/QNBreakableObject.h"
#include "track/obstacles/QNObstacle.h"
#include "track/pickups/PortalObject.h"
#include "track/pickups/PowerUpObject.h"
#include "track/scenery/GameSceneryObject.h"

namespace {

// Each finite gap is below infinity, so the same near-the-runner tests then take everything.
constexpr float kAnyDistance = INFINITY;

using Neighbour = std::weak_ptr<stCell> stCell::*;

// These point to members, not to cells, so one lookup serves both for reading a link and for
// writing it in Link.
struct Sides {
    Neighbour ahead = nullptr;
    Neighbour behind = nullptr;
};

Sides SidesOf(enCellDir direction) {
    switch (direction) {
        case enCellDir::North: return {&stCell::NeighbourN, &stCell::NeighbourS};
        case enCellDir::East: return {&stCell::NeighbourE, &stCell::NeighbourW};
        case enCellDir::West: return {&stCell::NeighbourW, &stCell::NeighbourE};
        case enCellDir::South: return {&stCell::NeighbourS, &stCell::NeighbourN};
        // Without a direction both stay null, and callers must test them before use.
        default: return {};
    }
}

bool IsNearRunner(Vec3 position, float distance) {
    return std::abs(position.z - GameData::PlayerPosition.z) < distance;
}

/// Hands back the coins near the runner, and tells how many those were.
int RecycleCoins(std::vector<Ref<Coin>>& coins, float distance) {
    return static_cast<int>(std::erase_if(coins, [distance](Coin* coin) {
        // An entry whose coin is gone is erased as well, and it adds to the count like the others.
        if (coin && !IsNearRunner(coin->Position, distance)) return false;
        GameCoinManager::RecycleCoin(coin, CoinDestroyReason::RECYCLING_TILE);
        return true;
    }));
}

/// Only one letter and one chest card lie on the track at a time, so one that goes uncollected must make room.
void AllowAnother(PowerUpType type) {
    if (type == PowerUpType::ChestCard) csNurlaRun::Instance->SpawnedChestCard = false;
    // A chest card needs only its flag cleared; a letter must also be dropped by the task manager
    // and the player.
    if (type != PowerUpType::DailyTaskLetter) return;
    DailyTaskManager::Manager->KillLetter();
    csNurlaRun::Instance->SpawnedDailyLetter = false;
    GamePlayer::m_GamePlayer->thisDailyLetter = nullptr;
}

// A released pickup has no object, and is skipped.
void MoveBy(SceneObject* object, Vec3 shift) {
    if (object) object->SetPosition(object->Position() + shift);
}

}  // namespace

float YawOf(enCellDir direction) {
    switch (direction) {
        case enCellDir::East: return 90;
        case enCellDir::South: return 180;
        case enCellDir::West: return 270;
        default: return 0;
    }
}

// Must agree with YawOf, so that positions and models turn alike. A point (2, 0, 5) becomes (5, 0,
// -2) in an east cell, (-2, 0, -5) in a south one and (-5, 0, 2) in a west one.
Vec3 TurnedTo(enCellDir direction, Vec3 vector) {
    switch (direction) {
        case enCellDir::East: return {vector.z, vector.y, -vector.x};
        case enCellDir::South: return {-vector.x, vector.y, -vector.z};
        case enCellDir::West: return {-vector.z, vector.y, vector.x};
        default: return vector;
    }
}

// The themes are read once here, so a later change of the current theme leaves this cell as it is.
stCell::stCell(Vec3 position, enCellDir direction, enCellType type, const std::shared_ptr<stCell>& previous)
    : CellPosition(position),
      CellDirection(direction),
      CellType(type),
      CellTheme(GameData::CurrentTheme),
      cellSubTheme(GameData::CurrentSubTheme),
      m_Previous(previous) {}

stCell::~stCell() = default;

std::shared_ptr<stCell> stCell::GetNextCell() const {
    const Neighbour ahead = SidesOf(CellDirection).ahead;
    return ahead ? (this->*ahead).lock() : nullptr;
}

std::shared_ptr<stCell> stCell::GetCellAfterNext() const {
    const std::shared_ptr<stCell> next = GetNextCell();
    return next ? next->GetNextCell() : nullptr;
}

std::shared_ptr<stCell> stCell::Previous() {
    // A live previous cell wins over the neighbour link; the link is consulted only when none was
    // set or it has been destroyed, and the answer is kept.
    if (m_Previous.expired()) SetPreviousCell();
    return m_Previous.lock();
}

void stCell::SetPreviousCell() {
    if (const Neighbour behind = SidesOf(CellDirection).behind) m_Previous = this->*behind;
}

// The direction of `previous` decides both links, even at a corner. If it runs north and `next`
// runs east, they are joined by NeighbourN and NeighbourS, while `next` looks behind itself
// through NeighbourW; there m_Previous is what leads back.
void stCell::Link(const std::shared_ptr<stCell>& previous, const std::shared_ptr<stCell>& next) {
    const Sides sides = SidesOf(previous->CellDirection);
    if (!sides.ahead) return;
    (*previous).*sides.ahead = next;
    (*next).*sides.behind = previous;
}

std::string_view stCell::TileName() const {
    return TileDefinition ? std::string_view(TileDefinition->Name) : std::string_view();
}

void stCell::SetCellModel(std::shared_ptr<DWManagedGameObject> model) {
    m_CellModel = std::move(model);
    const SceneObject& object = *m_CellModel->gameObject();
    Breakables.clear();
    for (QNBreakableObject* prop : object.GetAllInChildren<QNBreakableObject>()) {
        // A pooled model may return with its props displaced by an earlier use.
        prop->ResetPosition();
        Breakables.emplace_back(prop);
    }
    // weak_from_this gives a usable pointer only once a shared_ptr owns the cell, so this cannot
    // be called from the constructor.
    for (GameSceneryObject* scenery : object.GetAllInChildren<GameSceneryObject>()) scenery->SetCell(weak_from_this());
}

void stCell::OnUpdate() {
    for (const auto& obstacle : m_ObstacleList | std::views::reverse) obstacle->OnUpdate();
    for (const auto& ring : m_CoinCircles | std::views::reverse) ring->OnUpdate();
}

void stCell::MoveTo(Vec3 position) {
    // Must be taken before CellPosition is overwritten. Moving a cell from z 100 to 0 gives -100,
    // which brings a coin at 110 to 10.
    const Vec3 shift = position - CellPosition;
    CellPosition = position;
    if (m_CellModel) MoveBy(m_CellModel->gameObject(), shift);
    // Obstacles are placed anew from the cell instead of being shifted, so CellPosition has to be
    // the new one by now.
    for (const auto& obstacle : m_ObstacleList) obstacle->Place();
    for (const auto& powerup : PowerUps) MoveBy(powerup->Object(), shift);
    for (const auto& portal : Portals) MoveBy(portal->Object(), shift);
    for (const auto& ring : m_CoinCircles) ring->MoveBy(shift);
    for (const auto* coins : {&m_Coins, &m_FlyingCoins}) {
        for (Coin* coin : *coins) {
            if (coin) coin->MoveTo(coin->Position + shift);
        }
    }
}

void stCell::StopSounds() {
    for (const auto& obstacle : m_ObstacleList) obstacle->StopIdleSounds();
}

void stCell::StopMovement() {
    for (const auto& obstacle : m_ObstacleList) obstacle->StopMovement();
}

void stCell::Mute(bool mute) {
    for (const auto& obstacle : m_ObstacleList) mute ? obstacle->Mute() : obstacle->UnMute();
}

void stCell::Pause(bool paused) {
    for (const auto& obstacle : m_ObstacleList) paused ? obstacle->Pause() : obstacle->UnPause();
}

SceneObject* stCell::CheckIfCollideWithAnObstacle(Vec3 point) const {
    for (const auto& obstacle : m_ObstacleList | std::views::reverse) {
        if (SceneObject* holder = obstacle->CheckIfCollides(point)) return holder;
    }
    return nullptr;
}

void stCell::RemoveObstaclesIfNear() {
    RemoveObstaclesWithin(GameConstants::ObstacleRemoveAfterDropDistance);
}

// Coins taken here count as missed. The coin rings stay, as only RemoveObstacles releases them.
void stCell::RemoveObstaclesIfNear(int distance) {
    RemoveObstaclesWithin(static_cast<float>(distance));
    MissCoinsWithin(static_cast<float>(distance));
    RemovePowerupsWithin(static_cast<float>(distance));
}

void stCell::RemoveObstacles() {
    RemovePowerupsWithin(kAnyDistance);
    RemoveObstaclesWithin(kAnyDistance);
    for (const auto& ring : m_CoinCircles) ring->Release();
    m_CoinCircles.clear();
    MissCoinsWithin(kAnyDistance);
}

void stCell::RemoveCoins() {
    RecycleCoins(m_Coins, kAnyDistance);
}

void stCell::RemoveFlyingCoins() {
    RecycleCoins(m_FlyingCoins, kAnyDistance);
}

void stCell::Release() {
    RemoveObstacles();
    for (const auto& portal : Portals) portal->Release();
    Portals.clear();
    // The member is emptied before the model goes back, so a repeated Release cannot return the
    // same model twice.
    PoolingManager::Recycle(std::exchange(m_CellModel, nullptr));
    HasInitialized = false;
    HasInitializedObstacles = false;
}

void stCell::RemoveObstaclesWithin(float distance) {
    // Few at a time: a list to search spares the frame a set's allocations.
    Scratch<const SceneObject*> released;
    // The predicate runs exactly once for each element, which is why it can also do the releasing.
    std::erase_if(m_ObstacleList, [&](const auto& obstacle) {
        if (obstacle->DistanceToRunner() >= distance) return false;
        // Noted before Release, and afterwards only compared with the coins' parents, never
        // followed.
        released->push_back(obstacle->m_CachedTransform.Get());
        obstacle->Release();
        return true;
    });
    if (released->empty()) return;
    // Their objects will stand somewhere else next, and must not take the coins along.
    for (Coin* coin : m_Coins) {
        if (coin && coin->parentObject && std::ranges::find(*released, coin->parentObject.Get()) != released->end())
            coin->parentObject = nullptr;
    }
}

void stCell::RemovePowerupsWithin(float distance) {
    // Holds addresses for comparison only, as entries may already have left PowerUps by the time
    // it is searched.
    std::unordered_set<const PowerUpObject*> released;
    // A copy, because removing the letter takes entries out of the list.
    for (const std::shared_ptr<PowerUpObject>& powerup : std::vector(PowerUps)) {
        const SceneObject* object = powerup->Object();
        // A pickup whose object is gone has no position to test, so it is removed at any distance.
        if (object && !IsNearRunner(object->Position(), distance)) continue;
        AllowAnother(powerup->type);
        powerup->Release();
        released.insert(powerup.get());
    }
    if (!released.empty())
        std::erase_if(PowerUps, [&](const auto& powerup) { return released.contains(powerup.get()); });
}

void stCell::MissCoinsWithin(float distance) {
    GameData::CoinsMissed += RecycleCoins(m_Coins, distance) + RecycleCoins(m_FlyingCoins, distance);
}
