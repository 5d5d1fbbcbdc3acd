// The chain of cells: laid ahead of the runner, released behind it, and rebuilt when the run jumps elsewhere.

#include "run/csNurlaRun.h"

#include "core/GameConstants.h"
#include "core/GameData.h"
#include "core/PlayerData.h"
#include "core/PoolingManager.h"
#include "platform/base/Log.h"
#include "platform/render/Sky.h"
#include "platform/text/Strings.h"
#include "run/player/GamePlayer.h"
#include "track/environments/KelvoEnvironmentManager.h"
#include "track/environments/ZubboRunCreateCellModels.h"
#include "track/environments/ZubboRunEnvironment.h"
#include "track/level/DWSegmentLoader.h"
#include "track/level/DWTile.h"
#include "track/level/QNSegmentManager.h"
#include "track/obstacles/NurlaRunObstacles.h"
#include "track/obstacles/QNTrashDumperManager.h"
#include "track/stCell.h"

namespace {

/// This many cells at the chain's start have their models and coins; with no more than that left, it must grow.
constexpr std::size_t kNearCells = 3;
constexpr int kMostRequests = 100;
constexpr float kFurthestFromOrigin = 25000;
/// The runner's tunnel height in the environment that a run starts in, in the order of `enCellTheme`.
constexpr float kTunnelHeights[]{1.5f, 1.8f, 1.8f, 1.8f, 1.3f, 1.8f, 1.5f, 1.8f};

bool IsRunnersCell(const std::shared_ptr<stCell>& cell) {
    return cell == GameData::PlayerCurrentCell;
}

bool IsUnfilled(const std::shared_ptr<stCell>& cell) {
    return !IsRunnersCell(cell) && !cell->HasInitialized;
}

Vec3 PositionAfter(const stCell& cell) {
    return cell.CellPosition + TurnedTo(cell.CellDirection, Axis::Forward * GameConstants::CellSpacing);
}

}  // namespace

/// Also drops the tiles that were waiting to follow.
template <class Predicate>
void csNurlaRun::ReleaseCellsWhere(Predicate shouldGo) {
    GameData::TileSpawnList.clear();
    QNTrashDumperManager::Release();
    for (auto i = std::ssize(m_cells) - 1; i >= 0; --i) {
        if (shouldGo(m_cells[i])) ReleaseCell(i);
    }
}

void csNurlaRun::ReleaseCell(std::ptrdiff_t index) {
    m_cells[index]->Release();
    m_cells.erase(m_cells.begin() + index);
}

void csNurlaRun::SetEnvironment(ZubboRunEnvironment& enviro) {
    if (environment != &enviro) PoolingManager::DropSpares();
    environment = &enviro;
    Obstacles = enviro.ObstaclePack();
    Sky::SetCurrent(enviro.skybox);
}

void csNurlaRun::CreateCells(ZubboRunEnvironment* enviro, NurlaRunObstacles* obs, enCellTheme theme) {
    SetEnvironment(*enviro);
    Obstacles = obs;
    GameData::CurrentTheme = theme;
    KelvoEnvironmentManager::Instance().LoadEnvironment(theme);
    m_GamePlayer->tunnelHeight = kTunnelHeights[static_cast<int>(theme)];
    GameData::IsInTutorial = !PlayerData::CompletedTutorial();
    StartChain(enCellType::Home, theme);
    Log::Info("CREATE TILES || CompletedTutorial = {}", Strings::FromBool(PlayerData::CompletedTutorial()));
}

void csNurlaRun::StartChain(enCellType firstCell, enCellTheme theme) {
    m_cells.push_back(std::make_shared<stCell>(Vec3(0), enCellDir::North, firstCell, nullptr));
    m_cells.back()->CellTheme = theme;
    if (firstCell == enCellType::Resurect) GameData::TileSpawnList.push_back(DWTile::Resurect);
    CreateNewCellsIfNeeded(true);
}

void csNurlaRun::RequestTiles() {
    auto& queue = GameData::TileSpawnList;
    for (int request = 0; request < kMostRequests && queue.size() <= kNearCells && m_cells.size() <= kNearCells;
         ++request) {
        if (m_GamePlayer->currentPlayerState == PlayerState::DeathRocket) {
            queue.push_back(DWTile::StraightEmpty);
        } else {
            QNSegmentManager::AddSegments(1);
        }
    }
}

void csNurlaRun::CreateNewCellsIfNeeded(bool ForceCreate) {
    RequestTiles();
    if (!ForceCreate) {
        const auto place = std::ranges::find_if(m_cells, IsRunnersCell) - m_cells.begin();
        if (place < CELL_POS_BEFORE_REMOVE || place == std::ssize(m_cells) || GameData::PlayerTimer <= 0.5f) return;
        for (auto behind = place - 1; behind >= 0; --behind) ReleaseCell(behind);
    }
    if (m_cells.empty()) return;
    CreateNextCell(m_cells.back());

    // By index: a transition cell lays the rest of the chain anew while it is being initialised.
    for (std::size_t i = 0; i < std::min(kNearCells, m_cells.size()); ++i) InitializeTile(*m_cells[i]);
    for (const auto& cell : m_cells) InitializeTileObstacles(*cell);
}

/// Turns the whole queue into cells; false when it was empty.
bool csNurlaRun::CreateNextCell(std::shared_ptr<stCell> previous) {
    // The queue is taken whole, and the room of the last one taken is left in its place: a new queue allocates. What
    // a turn cut short by an error left behind is dropped.
    std::deque<std::shared_ptr<DWTile>>& tiles = m_TakenTiles;
    tiles.clear();
    tiles.swap(GameData::TileSpawnList);
    for (const std::shared_ptr<DWTile>& tile : tiles) {
        auto cell = std::make_shared<stCell>(PositionAfter(*previous), previous->CellDirection, tile->Type, previous);
        cell->TileDefinition = tile;
        stCell::Link(previous, cell);
        m_cells.push_back(cell);
        previous = std::move(cell);
    }
    const bool madeAny = !tiles.empty();
    tiles.clear();
    return madeAny;
}

void csNurlaRun::InitializeTile(stCell& cell) {
    if (std::exchange(cell.HasInitialized, true)) return;
    ZubboRunCreateCellModels::_Instance->CreateCellModels(cell);
    if (!cell.TileDefinition) return;
    CreateCoins(cell);
    InitializeTilePowerups(cell);
    CreatePortals(cell);
}

void csNurlaRun::InitializeTileObstacles(stCell& cell) {
    if (!std::exchange(cell.HasInitializedObstacles, true) && cell.TileDefinition) CreateObstacles(cell);
}

void csNurlaRun::InitializeTilePowerups(stCell& cell) {
    if (!std::exchange(cell.HasInitializedPowerups, true)) CreatePowerups(cell);
}

void csNurlaRun::DestroyAllCells() {
    ReleaseCellsWhere([](const auto&) { return true; });
}

void csNurlaRun::DestroyAndCreate() {
    GameData::SpawnFlightTiles = GameData::SpawnFlightTiles2 = GameData::SpawnBoostTiles = false;
    ReleaseCellsWhere(std::not_fn(IsRunnersCell));
    GameData::TileSpawnList.push_back(DWTile::StraightEmpty);
    CreateNewCellsIfNeeded(true);
}

void csNurlaRun::ClearUninitilized() {
    ReleaseCellsWhere(IsUnfilled);
    CreateNewCellsIfNeeded(true);
}

Routine csNurlaRun::ClearUninitilized(bool force) {
    GameData::TileSpawnList.clear();
    QNTrashDumperManager::Release();
    for (auto i = std::ssize(m_cells) - 1; i >= 0; --i) {
        if (i >= std::ssize(m_cells) || !IsUnfilled(m_cells[i])) continue;
        ReleaseCell(i);
        co_await GameData::waitForPoint2Seconds;
    }
    GameData::TileSpawnList.clear();
    CreateNewCellsIfNeeded(force);
}

void csNurlaRun::RecreateCells() {
    ZubboRunEnvironment* enviro = EnvironmentOf(static_cast<enCellTheme>(PlayerData::CharacterSelected()));
    if (!enviro) return;
    DestroyAllCells();
    CreateCells(enviro, enviro->ObstaclePack(), enviro->theme);
}

void csNurlaRun::CreateResurrectionCells() {
    const enCellTheme themeOfDeath = GameData::PlayerCurrentCell->CellTheme;
    DestroyAllCells();
    StartChain(enCellType::Resurect, themeOfDeath);
    GameData::PlayerCurrentCell = m_cells.front();
    m_GamePlayer->EnterNewTrack();
}

void csNurlaRun::CreateTransition(enCellTheme newTheme) {
    RemoveNearbyObstacles();
    ZubboRunEnvironment* enviro = EnvironmentOf(newTheme);
    if (!enviro) return;
    DestroyAllCells();
    GameData::CurrentTheme = enviro->theme;
    GameData::CurrentSubTheme = enCellSubTheme::InnerCity;
    SetEnvironment(*enviro);
    DWSegmentLoader::SetNewEnvironment(enviro);
    KelvoEnvironmentManager::Instance().LoadEnvironment(enviro->theme);
    StartChain(enCellType::Resurect, enviro->theme);

    constexpr float kAtCellsEnd = 0.99f;
    GameData::PlayerCurrentCell = m_cells.front();
    GameData::PlayerTimer = kAtCellsEnd;
    m_GamePlayer->EnterNewTrack();
}

void csNurlaRun::ResetBackToOrigin() {
    if (m_GamePlayer->Position.z > kFurthestFromOrigin) updateNeeded = true;
    // The runner cannot stand on the near half of the cell at the origin, so the move waits for the next cell.
    if (!updateNeeded || m_cells.empty() || IsRunnersCell(m_cells.front())) return;
    const Vec3 before = GameData::PlayerCurrentCell->CellPosition;
    Vec3 position(0);
    for (const auto& cell : m_cells) {
        cell->MoveTo(position);
        position = PositionAfter(*cell);
    }
    updateNeeded = false;
    m_GamePlayer->ShiftWithTrack(GameData::PlayerCurrentCell->CellPosition - before);
}
