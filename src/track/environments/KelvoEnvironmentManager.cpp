#include "track/environments/KelvoEnvironmentManager.h"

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

/// How long a frame that makes a cell spends on what is needed only later, the last step begun excepted: an obstacle
/// pack takes about 1.5 ms to build, so that such a frame mostly holds the packs of a tunnel's destinations.
constexpr std::chrono::microseconds kWorkAheadPerCellFrame{4000};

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
    Read();
    return m_Template;
}

void KelvoEnvironmentAssetData::Read() const {
    if (!m_Template && !Tile.empty()) m_Template = Scene::LoadTemplate(Tile);
}

bool KelvoEnvironmentAssetData::Release() {
    if (!m_Template) return true;
    if (!PoolingManager::Forget(m_Template)) return false;
    Scene::ForgetTemplate(Tile);
    m_Template = nullptr;
    return true;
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
        // Models of it may have been read ahead at start.
        m_Held.push_back(environment->theme);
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
    // A change of environment ends whatever was asked for ahead: the track that led there is gone.
    m_Prepared.reset();
    m_Candidates.clear();
    m_FramesSinceChange = 0;
    m_FrameOfChange = m_Frame;
    Hold(theme);
}

void KelvoEnvironmentManager::Prepare(enCellTheme theme) {
    if (WantsTiles(theme)) return;
    m_Prepared = theme;
    Hold(theme);
}

void KelvoEnvironmentManager::PrepareObstacles(const std::vector<enCellTheme>& themes) {
    m_Candidates.clear();
    for (enCellTheme theme : themes) {
        if (WantsObstacles(theme)) continue;
        m_Candidates.push_back(theme);
        Hold(theme);
    }
}

/// Starts reading the models of what is wanted of the environment and not yet in memory.
void KelvoEnvironmentManager::Hold(enCellTheme theme) {
    if (std::ranges::count(m_Held, theme) == 0) m_Held.push_back(theme);
    const ZubboRunEnvironment* environment = EnvironmentOf(theme);
    if (!environment) return;
    if (!environment->HasReadObstaclePack()) StartReading(environment->obstacleModels);
    const auto isReadOfTheme = [&](const auto& asset) { return asset.Theme == theme && asset.IsRead(); };
    if (WantsTiles(theme) && std::ranges::none_of(AssetData, isReadOfTheme)) StartReading(environment->models);
}

void KelvoEnvironmentManager::StartReading(const std::string& models) {
    // Started here, in a frame that asks for an environment, as a thread of its own allocates.
    if (models.empty() || IsBeingRead(models)) return;
    Model::Prefetch(models, Model::Turn::InTurn);
    m_Reading.push_back(models);
    m_FrameOfLastRead = m_Frame;
}

bool KelvoEnvironmentManager::IsBeingRead(const std::string& models) {
    return Model::IsPrefetching(models);
}

bool KelvoEnvironmentManager::WantsTiles(enCellTheme theme) const {
    return (m_HasLoadedTheme && m_CurrentTheme == theme) || m_Prepared == theme;
}

bool KelvoEnvironmentManager::WantsObstacles(enCellTheme theme) const {
    return WantsTiles(theme) || std::ranges::count(m_Candidates, theme) > 0;
}

void KelvoEnvironmentManager::Tidy() {
    ++m_Frame;
    std::erase_if(m_Reading, [](const std::string& models) { return !IsBeingRead(models); });
    m_FramesSinceChange = std::min(m_FramesSinceChange + 1, kFramesBeforeLettingGo + 1);
    // Between runs no frame is steady: one template a frame, as no cell may be made for a while.
    if (GameData::GameState != GameState::Playing) Work(Need::Any, false);
    if (MayLetGo() && !m_IsSettled && m_Reading.empty()) {
        // What was read and let go of leaves pages that the heap keeps unless told.
        Heap::GiveBack();
        m_IsSettled = true;
    }
}

void KelvoEnvironmentManager::CellMade() {
    // Between runs `Tidy` does the work. The frame of a change of environment has enough to do with the new stretch.
    if (GameData::GameState != GameState::Playing || m_FrameOfWork == m_Frame || m_FrameOfChange == m_Frame) return;
    m_FrameOfWork = m_Frame;
    // Models asked for in this frame are still being read, and what they are for is built in the next cell's frame.
    // Those asked for a cell or more ago have been read by then, unless frames come much faster than the game is
    // played, a tool's: they are waited for, so that the templates are built in the frame they would have been, and
    // the wait takes nothing from the time for building.
    if (m_FrameOfLastRead == m_Frame) return;
    for (const std::string& models : m_Reading) Model::AwaitPrefetch(models);
    const auto start = std::chrono::steady_clock::now();
    // What a portal's environment or the one entered needs is built whole, as the runner is a cell or two from it.
    while (ReadOneAhead(Need::Soon, true)) m_IsSettled = false;
    while (std::chrono::steady_clock::now() - start < kWorkAheadPerCellFrame && Work(Need::Later, true)) {
    }
}

bool KelvoEnvironmentManager::MayLetGo() const {
    // Between runs nothing is busy with a new stretch.
    return GameData::GameState != GameState::Playing || m_FramesSinceChange > kFramesBeforeLettingGo;
}

bool KelvoEnvironmentManager::Work(Need need, bool mayWait) {
    if (!ReadOneAhead(need, mayWait) && !(need != Need::Soon && MayLetGo() && ReleaseOne())) return false;
    m_IsSettled = false;
    return true;
}

bool KelvoEnvironmentManager::ReadOneAhead(Need need, bool mayWait) {
    for (enCellTheme theme : m_Held) {
        const ZubboRunEnvironment* environment = EnvironmentOf(theme);
        if (!environment || !WantsObstacles(theme) || environment->HasReadObstaclePack()) continue;
        if (need != Need::Any && WantsTiles(theme) != (need == Need::Soon)) continue;
        if (!mayWait && IsBeingRead(environment->obstacleModels)) continue;
        environment->ObstaclePack();
        return true;
    }
    if (need == Need::Later) return false;
    for (const KelvoEnvironmentAssetData& asset : AssetData) {
        if (asset.IsRead() || asset.Tile.empty() || !WantsTiles(asset.Theme)) continue;
        const ZubboRunEnvironment* environment = EnvironmentOf(asset.Theme);
        if (!mayWait && environment && IsBeingRead(environment->models)) continue;
        asset.Read();
        return true;
    }
    return false;
}

void KelvoEnvironmentManager::FinishPreparing() {
    for (enCellTheme theme : m_Held) {
        const ZubboRunEnvironment* environment = EnvironmentOf(theme);
        if (environment && WantsObstacles(theme)) environment->ObstaclePack();
    }
    for (const KelvoEnvironmentAssetData& asset : AssetData) {
        if (WantsTiles(asset.Theme)) asset.Read();
    }
}

bool KelvoEnvironmentManager::ReleaseOne() {
    for (auto held = m_Held.begin(); held != m_Held.end(); ++held) {
        const enCellTheme theme = *held;
        ZubboRunEnvironment* environment = EnvironmentOf(theme);
        // What is still on the track behind the runner is kept until its cell is let go.
        bool isInMemory = false;
        if (!WantsTiles(theme)) {
            for (KelvoEnvironmentAssetData& asset : AssetData) {
                if (asset.Theme != theme || !asset.IsRead()) continue;
                if (asset.Release()) return true;
                isInMemory = true;
            }
        }
        if (environment && !WantsObstacles(theme) && environment->HasReadObstaclePack()) {
            if (environment->ReleaseObstaclePack()) return true;
            isInMemory = true;
        }
        if (isInMemory || WantsObstacles(theme)) continue;
        if (environment) {
            for (const std::string& models : {environment->models, environment->obstacleModels}) {
                if (!models.empty()) Model::Forget(models);
            }
        }
        m_Held.erase(held);
        return true;
    }
    return false;
}
