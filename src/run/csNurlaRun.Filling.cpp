// What a cell is given from its tile: obstacles, coins, power-ups and portals.

#include "run/csNurlaRun.h"

#include "core/GameConstants.h"
#include "core/GameData.h"
#include "core/PoolingManager.h"
#include "menus/NMenuManager.h"
#include "menus/home/MenuEvents.h"
#include "platform/base/EnumNames.h"
#include "platform/config/RemoteConfig.h"
#include "platform/math/Random.h"
#include "platform/math/RandomChoice.h"
#include "platform/render/Renderer.h"
#include "progression/DailyTaskManager.h"
#include "run/player/GamePlayer.h"
#include "track/LogOnce.h"
#include "track/coins/CoinCurveGenerator.h"
#include "track/coins/GameCoinManager.h"
#include "track/environments/KelvoEnvironmentManager.h"
#include "track/environments/ZubboRunEnvironment.h"
#include "track/obstacles/NurlaRunObstacles.h"
#include "track/obstacles/QNObstacle.h"
#include "track/pickups/PortalObject.h"
#include "track/pickups/PowerUpObject.h"
#include "track/stCell.h"

namespace {

/// A chest card is due this part of its interval early, as it takes a while to reach it.
constexpr float kChestCardHeadStart = 0.075f;

/// The environments behind a portal: the whole town, or a single one.
std::vector<enCellTheme> ThemesBehind(PortalType type) {
    using enum enCellTheme;
    switch (type) {
        case PortalType::Future: return {Future};
        case PortalType::WildWest: return {WildWest};
        case PortalType::Island: return {Islands};
        case PortalType::Arctic: return {Arctic};
        default: return {City, Suburbs, Park, Subway};
    }
}

}  // namespace

// Runs for the tile's own obstacle list and skips a definition in two cases, each logged once: it
// has no position nodes, or no mesh can be made for its type. A skipped obstacle also loses its
// coins, since these are spawned against its mesh.
void csNurlaRun::CreateObstacles(stCell& cell) {
    for (const QNObstacleDefinition& definition : cell.TileDefinition->Obstacles) {
        if (definition.PositionNodes.empty()) {
            LogErrorOnce(
                fmt::format("The obstacle {} of \"{}\" has no place", EnumName(definition.Type), cell.TileName()));
            continue;
        }
        std::shared_ptr<DWManagedGameObject> mesh = CreateMeshForObstacleType(definition.Type);
        if (!mesh) {
            LogErrorOnce(fmt::format("{} has no obstacle {}", EnumName(environment->theme), EnumName(definition.Type)));
            continue;
        }
        cell.m_ObstacleList.push_back(std::make_unique<QNObstacle>(mesh, definition, cell));
        // These offsets are handed over as they stand, together with the mesh's object, whereas
        // CreateCoins adds the cell position to its points. The coins land in the same m_Coins
        // list that CreateCoins extends.
        for (const Vec3& offset : definition.CoinLocations) {
            cell.m_Coins.emplace_back(m_CoinManager->SpawnCoin(offset, mesh->gameObject()));
        }
    }
}

// Takes a pooled copy of the template and renames it after its type. The result is null when no
// obstacle pack is set or the pack has no template for the type, so a caller that goes on to use
// the mesh has to test it.
std::shared_ptr<DWManagedGameObject> csNurlaRun::CreateMeshForObstacleType(QNObstacleType type) {
    SceneObject* prefab = Obstacles ? Obstacles->TemplateOf(type) : nullptr;
    if (!prefab) return nullptr;
    std::shared_ptr<DWManagedGameObject> mesh = PoolingManager::Create(prefab);
    mesh->SetName(NurlaRunObstacles::ObjectNameOf(type));
    return mesh;
}

// Fills the cell in two passes, single points first and then curves, after counting both so that
// the list is reserved once. An event token takes the place of a single coin, so the count is an
// upper estimate there.
void csNurlaRun::CreateCoins(stCell& cell) {
    const GamePlayer& runner = *m_GamePlayer;
    // Room for them all at once: a list grown coin by coin allocates again and again.
    std::size_t coins = cell.m_Coins.size() + cell.TileDefinition->CoinLocations.size();
    for (const DWCoinCurveDefinition& arc : cell.TileDefinition->CoinCurves)
        coins += std::max(0, CoinCurveGenerator::CoinsInCurve(arc.MinCoins, arc.MaxCoins, runner.boostMult));
    cell.m_Coins.reserve(coins);
    for (const Vec3& point : cell.TileDefinition->CoinLocations) {
        // Asked again for each point, because PlaceEventToken sets the wait back to zero. With a
        // positive eventSpawnTimeMax, one token at most replaces a coin in this call and the other
        // points get coins.
        if (CanSpawnEventToken()) {
            PlaceEventToken(cell, cell.CellPosition + point);
        } else {
            cell.m_Coins.emplace_back(m_CoinManager->SpawnCoin(cell.CellPosition + point));
        }
    }
    // The arc grows with the run speed and shrinks with the boost: at a time multiplier of 1, a
    // speed of 20 and a boost of 2 it is 10 times CoinArcLengthPerSpeed. boostMult is a divisor
    // here and must not be zero; TearDownTrack sets it back to 1.
    const float length = runner.PlayerUpdateTimeMultiplier * GameData::PlayerRunSpeed / runner.boostMult *
                         GameConstants::CoinArcLengthPerSpeed;
    for (const DWCoinCurveDefinition& arc : cell.TileDefinition->CoinCurves) {
        CoinCurveGenerator::GenerateCurve(cell.CellPosition + arc.Position, length, cell, *m_CoinManager, arc.MinCoins,
                                          arc.MaxCoins, arc.JumpType, arc.FromCenter, runner.boostMult);
    }
}

// The wait is counted up in UpdateRun, so it stands still while the game is paused or no run is
// being played. A missing events menu means no token.
bool csNurlaRun::CanSpawnEventToken() const {
    const MenuEvents* events = NMenuManager::Manager->m_EventsMenu;
    return events && events->EventActive && !events->isComplete && eventSpawnTime >= eventSpawnTimeMax;
}

// Call it after CanSpawnEventToken has said yes, as the events menu is used here without another
// test. The wait restarts before the token is placed, so a token without a prefab still uses up
// both the wait and the point.
void csNurlaRun::PlaceEventToken(stCell& cell, Vec3 position) {
    eventSpawnTime = 0;
    const SceneObject* token = PlacePowerup(cell, PowerUpType::EventToken, position);
    auto* renderer = token ? token->GetInChildren<MeshRenderer>() : nullptr;
    if (renderer) renderer->material = NMenuManager::Manager->m_EventsMenu->eventPickupMaterial;
}

/// None when the type has no template just now.
SceneObject* csNurlaRun::PlacePowerup(stCell& cell, PowerUpType type, Vec3 position) {
    SceneObject* prefab = GetPowerupGameObject(type);
    if (!prefab) return nullptr;
    // The cell keeps the shared pointer to the power-up; the caller gets a plain pointer to its
    // object and does not own it.
    cell.PowerUps.push_back(std::make_shared<PowerUpObject>(PoolingManager::Create(prefab, position), type));
    return cell.PowerUps.back()->Object();
}

// Asks ChoosePowerup what each point of the tile gets and places that. The choice can change
// state, such as restarting the power-up wait, so it must be made once per point.
void csNurlaRun::CreatePowerups(stCell& cell) {
    for (const DWPowerupDefinition& point : cell.TileDefinition->Powerups) {
        const std::optional<PowerUpType> type = ChoosePowerup(point);
        if (!type) continue;
        Log::Info("SPAWN POWERUP: {}", EnumName(*type));
        const Vec3 position = cell.CellPosition + point.Position;
        if (type == PowerUpType::DailyTaskLetter) {
            PlaceLetter(cell, position);
        } else if (type != PowerUpType::MysteryBox) {
            // Random is swapped for a concrete type here because GetPowerupGameObject has no
            // prefab for it. A MysteryBox never gets this far and leaves its point empty, although
            // choosing it has restarted the wait.
            PlacePowerup(cell, type == PowerUpType::Random ? GetRandomPowerupIndexFromArray() : *type, position);
        }
    }
}

/// A letter or a chest card that is due takes the point, this once.
std::optional<PowerUpType> csNurlaRun::ChoosePowerup(const DWPowerupDefinition& point) {
    const bool letterDue = DailyLetterReadyToSpawn();
    // With only the card due, the first half decides without a draw. With both due, a draw of 0 or
    // 1 settles it, and on 0 the letter takes the point.
    if (ChestCardReadyToSpawn() && (!letterDue || Random::Range(0, 2) == 1)) return PowerUpType::ChestCard;
    if (letterDue) return PowerUpType::DailyTaskLetter;
    // A point marked as a letter or a chest card is filled through the two timers above and by no
    // other way. Testing this first also keeps such a point from restarting the regular wait.
    const bool regular = point.Type != PowerUpType::DailyTaskLetter && point.Type != PowerUpType::ChestCard;
    return regular && RegularPowerupIsDue(point) ? std::optional(point.Type) : std::nullopt;
}

/// Restarts the wait when it answers yes.
bool csNurlaRun::RegularPowerupIsDue(const DWPowerupDefinition& point) {
    // A global chance of zero or less turns off regular power-ups altogether, including points
    // that carry their own chance, and holds the wait at zero.
    const auto globalChance = static_cast<float>(RemoteConfig::GetInt("GlobalPowerupChance"));
    if (globalChance <= 0) {
        timeSincePowerupSpawned = 0;
        return false;
    }
    // The draw applies only up to TimeBeforePowerupSpawn. After a longer drought it is skipped,
    // and the next regular point succeeds if the minimum gap below has passed too.
    if (timeSincePowerupSpawned <= GameConstants::TimeBeforePowerupSpawn) {
        const float speed = std::max(GameData::PlayerRunSpeed, GameConstants::MinSpeed);
        // The global chance is divided by the speed, so a faster run, which passes more points,
        // gets less from each. A global chance of 200 at speed 20 gives 10, and the point then
        // fails on draws above 10. MinSpeed is the least divisor used.
        const float chance = point.UseGlobalChance ? globalChance / speed : point.Chance;
        if (chance < static_cast<float>(Random::Range(0, 100))) return false;
    }
    // Checked after the draw and also when the draw was skipped, so no regular power-up follows
    // another within the minimum time.
    if (timeSincePowerupSpawned <= GameConstants::MinTimeBetweenPowerups) return false;
    timeSincePowerupSpawned = 0;
    return true;
}

// Does nothing once the runner has thisDailyLetter. Otherwise the pickup is placed at each call,
// while DailyTaskManager is told just the first time, until SpawnedDailyLetter is cleared.
void csNurlaRun::PlaceLetter(stCell& cell, Vec3 position) {
    if (m_GamePlayer->thisDailyLetter) return;
    PlacePowerup(cell, PowerUpType::DailyTaskLetter, position);
    if (!std::exchange(SpawnedDailyLetter, true)) DailyTaskManager::Manager->SpawnLetter(cell, position);
}

// The configured time is shared out among the letters of the current word, and the runner must
// have played longer than one share. An empty word is turned away first, as its size is the
// divisor.
bool csNurlaRun::DailyLetterReadyToSpawn() const {
    const auto letters = static_cast<int>(DailyTaskManager::Manager->m_CurrentWord.size());
    if (!DailyTaskManager::SpawningLetters || letters == 0) return false;
    // Whole-number division drops the remainder: 100 seconds for 3 letters is 33 each, so a letter
    // is due once the time played exceeds 33.
    const int wholeSecondsEach = RemoteConfig::GetInt("DailyWordTime") / letters;
    return m_GamePlayer->dailyLetterTimePlayed > static_cast<float>(wholeSecondsEach);
}

bool csNurlaRun::ChestCardReadyToSpawn() const {
    const auto interval = static_cast<float>(RemoteConfig::GetInt("ChestCardSpawnTime"));
    // With an interval of 200 seconds the card is due after 200 * 0.925, that is once more than
    // 185 seconds have been played.
    return m_GamePlayer->globalTimePlayed > interval * (1 - kChestCardHeadStart);
}

/// Asking for a chest card counts as placing it.
SceneObject* csNurlaRun::GetPowerupGameObject(PowerUpType type) {
    const Powerups& prefabs = PowerupPrefabs;
    switch (type) {
        using enum PowerUpType;
        case CoinMultiplier: return prefabs.CoinMultiplierPrefab;
        case Magnet: return prefabs.MagnetPrefab;
        case ScoreMultiplier: return prefabs.ScoreMultiplierPrefab;
        case DailyTaskLetter: return prefabs.DailyTaskLetter;
        case MonthlyCollectable: return prefabs.MonthlyCollectable;
        case MysteryBox: return prefabs.MysteryBox;
        case DoubleJump: return prefabs.DoubleJump;
        case ChristmasPresent: return prefabs.ChristmasPresent;
        // No glider is handed out in a tunnel, so a Fly point there stays empty.
        case Fly: return GameData::CurrentSubTheme == enCellSubTheme::Tunnel ? nullptr : prefabs.Fly.Get();
        // The exchange sets the flag while reading it: the first request gets the prefab and later
        // ones get null until the flag is cleared. Don't call this just to look the prefab up.
        case ChestCard: return std::exchange(SpawnedChestCard, true) ? nullptr : prefabs.Chest.Get();
        case EventToken: return prefabs.eventToken;
        default: return nullptr;
    }
}

PowerUpType csNurlaRun::GetRandomPowerupIndexFromArray() {
    return AnyOf(randomPowerupsForSpawn);
}

// Places a portal when the wait is over, and leaves the loop at the first point reached before
// that. As the wait is not counted on inside the loop, one point tried ends the work for this cell
// when portalTransitionTimeMax is positive.
void csNurlaRun::CreatePortals(stCell& cell) {
    for (const PortalDefinition& point : cell.TileDefinition->Portals) {
        if (portalTransitionTime < portalTransitionTimeMax) return;
        // Restarted before the target is drawn, so a draw that yields no gate, be it the current
        // environment or nothing unlocked, costs a full wait as well.
        portalTransitionTime = 0;
        const std::optional<PortalType> target = GetRandomPortalIndexFromArray();
        SceneObject* gate = target && PortalIsNotCurrentTheme(*target) ? GetPortalGameObject(*target) : nullptr;
        if (!gate) continue;
        const Vec3 position = cell.CellPosition + point.position;
        // The runner reaches it seconds from now: the environment behind it is read meanwhile.
        KelvoEnvironmentManager::Instance().Prepare(ThemesBehind(*target).front());
        cell.Portals.push_back(std::make_shared<PortalObject>(PoolingManager::Create(gate, position), *target));
    }
}

/// One of the unlocked targets, which may be where the run is already.
std::optional<PortalType> csNurlaRun::GetRandomPortalIndexFromArray() const {
    std::vector<PortalType> open = EnumValues<PortalType>();
    // Locked targets go before the draw, so the open ones share it among themselves. The empty
    // list is caught next, because there would be nothing to draw from.
    std::erase_if(open, [this](PortalType type) { return !EnvironmentIsUnlocked(type); });
    if (open.empty()) return std::nullopt;
    return AnyOf(open);
}

// The town portal needs all four of its environments unlocked, the others just their one. An
// environment that is not in the list counts as locked.
bool csNurlaRun::EnvironmentIsUnlocked(PortalType type) const {
    return std::ranges::all_of(ThemesBehind(type), [this](enCellTheme theme) {
        const ZubboRunEnvironment* target = EnvironmentOf(theme);
        return target && target->isUnlocked;
    });
}

// Compares with everything behind the portal: in Suburbs the City portal is refused too, because
// Suburbs is one of its four themes.
bool csNurlaRun::PortalIsNotCurrentTheme(PortalType type) const {
    return std::ranges::count(ThemesBehind(type), GameData::CurrentTheme) == 0;
}

SceneObject* csNurlaRun::GetPortalGameObject(PortalType type) const {
    switch (type) {
        case PortalType::City: return portalPrefabs.city;
        case PortalType::Future: return portalPrefabs.future;
        case PortalType::WildWest: return portalPrefabs.wildWest;
        case PortalType::Island: return portalPrefabs.island;
        case PortalType::Arctic: return portalPrefabs.arctic;
    }
    return nullptr;
}

/// Gives the pool of each common obstacle its first copy.
void csNurlaRun::CreateInitialObstacles() {
    for (const QNObstacleType type : EnumValues<QNObstacleType>()) {
        // This leans on the order of the enum: whatever is declared up to ONELANE3 is warmed,
        // except RAMP4. A type inserted before ONELANE3 joins in without further change.
        const bool common = type <= QNObstacleType::ONELANE3 && type != QNObstacleType::RAMP4;
        if (common) PoolingManager::Recycle(CreateMeshForObstacleType(type));
    }
}

/// The same for the power-ups.
void csNurlaRun::CreatePowerups() {
    const auto warm = [this](PowerUpType type) {
        if (SceneObject* prefab = GetPowerupGameObject(type)) PoolingManager::Recycle(PoolingManager::Create(prefab));
    };
    using enum PowerUpType;
    warm(DoubleJump);
    if (!m_CoinManager->Coins.empty()) warm(CoinMultiplier);
    // The letter is warmed under the same condition that PlaceLetter demands before placing one.
    if (!m_GamePlayer->thisDailyLetter) warm(DailyTaskLetter);
    // ChestCard must stay out of this list. Asking for its prefab sets SpawnedChestCard, and the
    // run would then get no card.
    for (const PowerUpType type : {Magnet, ScoreMultiplier, MysteryBox, ChristmasPresent, EventToken}) warm(type);
}
