#include "track/environments/KelvoEnvironmentManager.h"

#include <algorithm>
#include <chrono>

#include "core/GameData.h"
#include "core/PoolingManager.h"
#include "platform/base/EnumNames.h"
#include "platform/base/Heap.h"
#include "platform/base/Log.h"
#include "platform/base/Resources.h"
#include "platform/render/Model.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "run/csNurlaRun.h"
#include "track/environments/ZubboRunEnvironment.h"

namespace {

std::string NameOf(const KelvoEnvironmentAssetData& asset) {
    return asset.Tile.empty() ? fmt::format("a tile of {}", EnumName(asset.Theme)) : asset.Tile;
}

/// In a run, what an environment no longer in use holds is let go of this long after a change: 5 s at 60 frames a
/// second.
constexpr int kFramesBeforeLettingGo = 300;

/// How long a frame spends on building ahead and letting go, the last step begun excepted: a template takes up to a
/// few milliseconds to build and an environment's all about ten, so that an environment asked for is built in a few
/// frames, well before the runner gets there.
constexpr std::chrono::microseconds kWorkPerFrame{2000};

bool IsWanted(Reading part) {
    return part == Reading::BeingRead || part == Reading::Read;
}

/// What becomes wanted starts being read, unless it is in memory, and what no longer is is to be let go of.
void Wish(Reading& part, bool isWanted, bool isInMemory, const std::string& models) {
    if (isWanted == IsWanted(part)) return;
    part = isWanted ? Reading::BeingRead : Reading::LetGo;
    // Read in turn, after any reading asked for before, so that reading ahead during play needs little memory.
    if (isWanted && !isInMemory && !models.empty()) Model::Prefetch(models, Model::Turn::InTurn);
}

ZubboRunEnvironment* EnvironmentOf(enCellTheme theme) {
    return csNurlaRun::Instance ? csNurlaRun::Instance->EnvironmentOf(theme) : nullptr;
}

}  // namespace

KelvoEnvironmentAssetData::KelvoEnvironmentAssetData(enCellTheme theme, std::string tile)
    : Theme(theme), Tile(std::move(tile)) {}

void KelvoEnvironmentAssetData::Load() {
    m_IsLoaded = true;
    if (Tile.empty() || !Resources::Exists(Tile + ".xml"))
        Log::Error("EnvironmentAssetData.Load: Issue loading GameObject from path: {}", NameOf(*this));
}

SceneObject* KelvoEnvironmentAssetData::ObjectData() const {
    if (!m_IsLoaded) {
        Log::Error("EnvironmentAssetData.ObjectData_get(): Returning a GameObject that hasn't yet been loaded! [{}]",
                   NameOf(*this));
        return nullptr;
    }
    return Tile.empty() ? nullptr : Scene::LoadTemplate(Tile);
}

KelvoEnvironmentManager& KelvoEnvironmentManager::Instance() {
    static KelvoEnvironmentManager manager;
    return manager;
}

void KelvoEnvironmentManager::Initialise() {
    // The records last as long as the environments that made them.
    if (std::ranges::any_of(m_Initialised, [](const auto& environment) { return environment.Get() != nullptr; }))
        return;
    *this = {};
    for (ZubboRunEnvironment* environment : csNurlaRun::Instance->environments) {
        if (!environment) continue;
        environment->Create();
        m_Initialised.emplace_back(environment);
        // Models of it may have been read ahead at start: they are let go of unless asked for.
        m_Parts[environment->theme] = {};
    }
}

void KelvoEnvironmentManager::CreateAssets() {
    for (ZubboRunEnvironment* environment : csNurlaRun::Instance->environments) {
        if (environment) environment->ForgetAssets();
    }
    *this = {};
    csNurlaRun::Instance->environment->Create();
}

void KelvoEnvironmentManager::LoadEnvironment(enCellTheme theme) {
    if (m_HasLoadedTheme && m_CurrentTheme == theme) return;
    SwitchTo(theme);
    for (KelvoEnvironmentAssetData& asset : AssetData) {
        if (asset.Theme == theme) asset.Load();
    }
}

Routine KelvoEnvironmentManager::LoadNewEnvironment(enCellTheme theme) {
    if (m_HasLoadedTheme && m_CurrentTheme == theme) co_await NextFrame{};
    SwitchTo(theme);
    for (std::size_t i = 0; i < AssetData.size(); ++i) {
        if (AssetData[i].Theme != theme) continue;
        AssetData[i].Load();
        co_await GameData::waitForPoint1Seconds;
    }
}

void KelvoEnvironmentManager::UnloadEnvironment(enCellTheme theme) {
    m_HasLoadedTheme = false;
    for (KelvoEnvironmentAssetData& asset : AssetData) {
        if (asset.Theme == theme) asset.Unload();
    }
}

void KelvoEnvironmentManager::SwitchTo(enCellTheme theme) {
    if (m_HasLoadedTheme) UnloadEnvironment(m_CurrentTheme);
    m_HasLoadedTheme = true;
    m_CurrentTheme = theme;
    m_FramesSinceChange = 0;
    // A change of environment ends whatever was asked for ahead: the track that led there is gone.
    m_Parts[theme];
    for (const auto& [each, parts] : m_Parts) Want(each, each == theme, each == theme);
}

void KelvoEnvironmentManager::Prepare(enCellTheme theme) {
    if (WantsTiles(theme)) return;
    m_Parts[theme];
    for (const auto& [each, parts] : m_Parts) {
        const bool isCurrent = m_HasLoadedTheme && each == m_CurrentTheme;
        if (each == theme || (!isCurrent && WantsTiles(each))) Want(each, each == theme, each == theme);
    }
}

void KelvoEnvironmentManager::PrepareObstacles(const std::vector<enCellTheme>& themes) {
    for (enCellTheme theme : themes) m_Parts[theme];
    for (const auto& [theme, parts] : m_Parts) {
        if (!WantsTiles(theme)) Want(theme, false, std::ranges::count(themes, theme) > 0);
    }
}

void KelvoEnvironmentManager::Want(enCellTheme theme, bool tiles, bool obstacles) {
    Parts& parts = m_Parts[theme];
    const ZubboRunEnvironment* environment = EnvironmentOf(theme);
    if (!environment) {
        // Nothing to read: what is asked for is all there is.
        parts = {.tiles = tiles ? Reading::Read : Reading::NotWanted,
                 .obstacles = obstacles ? Reading::Read : Reading::NotWanted};
        return;
    }
    const auto isBuilt = [&](const KelvoEnvironmentAssetData& asset) {
        return asset.Theme == theme && Scene::HasTemplate(asset.Tile);
    };
    Wish(parts.tiles, tiles, std::ranges::any_of(AssetData, isBuilt), environment->models);
    Wish(parts.obstacles, obstacles, environment->HasReadObstaclePack(), environment->obstacleModels);
}

bool KelvoEnvironmentManager::WantsTiles(enCellTheme theme) const {
    const auto parts = m_Parts.find(theme);
    return parts != m_Parts.end() && IsWanted(parts->second.tiles);
}

void KelvoEnvironmentManager::Tidy() {
    const bool isFrameOfChange = m_FramesSinceChange == 0;
    m_FramesSinceChange = std::min(m_FramesSinceChange + 1, kFramesBeforeLettingGo + 1);
    // The frame of a change of environment has enough to do with the new stretch.
    if (isFrameOfChange && GameData::GameState == GameState::Playing) return;
    const bool hadWorked = std::exchange(m_HasWorked, false);
    const auto start = std::chrono::steady_clock::now();
    const auto workOnce = [this] {
        // What the environment in use or the one a portal leads to needs comes first, as the runner is seconds from it.
        if (BuildOne(true) || BuildOne(false)) return true;
        return MayLetGo() &&
               std::ranges::any_of(m_Parts, [this](auto& each) { return LetGoOfOne(each.first, each.second); });
    };
    while (workOnce() && std::chrono::steady_clock::now() - start < kWorkPerFrame) {
    }
    // Reading a model and building its templates leaves pages free, and so does what was let go of once it has been
    // destroyed as its frame ended: they are given back once the work is over, as the heap keeps them unless told.
    if (hadWorked && !m_HasWorked) Heap::GiveBack();
}

bool KelvoEnvironmentManager::HasWorked() {
    m_HasWorked = true;
    return true;
}

bool KelvoEnvironmentManager::MayLetGo() const {
    // Between runs nothing is busy with a new stretch.
    return GameData::GameState != GameState::Playing || m_FramesSinceChange > kFramesBeforeLettingGo;
}

bool KelvoEnvironmentManager::BuildOne(bool isSoon) {
    return std::ranges::any_of(m_Parts, [&](auto& each) {
        return IsWanted(each.second.tiles) == isSoon && BuildOne(each.first, each.second);
    });
}

bool KelvoEnvironmentManager::BuildOne(enCellTheme theme, Parts& parts) {
    const ZubboRunEnvironment* environment = EnvironmentOf(theme);
    if (!environment) return false;
    if (parts.obstacles == Reading::BeingRead && !Model::IsPrefetching(environment->obstacleModels)) {
        environment->ObstaclePack();
        parts.obstacles = Reading::Read;
        return HasWorked();
    }
    if (parts.tiles != Reading::BeingRead || Model::IsPrefetching(environment->models)) return false;
    for (const KelvoEnvironmentAssetData& asset : AssetData) {
        if (asset.Theme != theme || asset.Tile.empty() || Scene::HasTemplate(asset.Tile)) continue;
        // A missing template, which its record reports, is passed over.
        if (Scene::LoadTemplate(asset.Tile)) return HasWorked();
    }
    parts.tiles = Reading::Read;
    return true;
}

void KelvoEnvironmentManager::FinishPreparing() {
    for (const auto& [theme, parts] : m_Parts) {
        if (const ZubboRunEnvironment* environment = EnvironmentOf(theme)) {
            for (const std::string& models : {environment->models, environment->obstacleModels})
                Model::AwaitPrefetch(models);
        }
    }
    while (BuildOne(true) || BuildOne(false)) {
    }
}

bool KelvoEnvironmentManager::LetGoOfOne(enCellTheme theme, Parts& parts) {
    ZubboRunEnvironment* environment = EnvironmentOf(theme);
    if (parts.tiles == Reading::LetGo) {
        // What is still on the track behind the runner is kept until its cell is let go.
        bool isInUse = false;
        for (const KelvoEnvironmentAssetData& asset : AssetData) {
            if (asset.Theme != theme || !Scene::HasTemplate(asset.Tile)) continue;
            if (!PoolingManager::Forget(Scene::LoadTemplate(asset.Tile))) {
                isInUse = true;
                continue;
            }
            Scene::ForgetTemplate(asset.Tile);
            return HasWorked();
        }
        if (!isInUse) {
            if (environment && !environment->models.empty()) Model::Forget(environment->models);
            parts.tiles = Reading::NotWanted;
            return HasWorked();
        }
    }
    if (parts.obstacles != Reading::LetGo || (environment && !environment->ReleaseObstaclePack())) return false;
    if (environment && !environment->obstacleModels.empty()) Model::Forget(environment->obstacleModels);
    parts.obstacles = Reading::NotWanted;
    return HasWorked();
}
