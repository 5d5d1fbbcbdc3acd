#include "track/environments/KelvoEnvironmentManager.h"

#include <malloc.h>

#include "core/GameData.h"
#include "core/PoolingManager.h"
#include "platform/base/EnumNames.h"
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

const ZubboRunEnvironment* EnvironmentOf(enCellTheme theme) {
    return csNurlaRun::Instance ? csNurlaRun::Instance->EnvironmentOf(theme) : nullptr;
}

/// Starts reading the environment's models, unless some of its templates, which hold them, are in memory.
void ReadModelsAhead(enCellTheme theme, const std::deque<KelvoEnvironmentAssetData>& assets) {
    const ZubboRunEnvironment* environment = EnvironmentOf(theme);
    const auto isReadOfTheme = [&](const auto& asset) { return asset.Theme == theme && asset.IsRead(); };
    if (environment && !environment->models.empty() && std::ranges::none_of(assets, isReadOfTheme))
        Model::Prefetch(environment->models);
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
    if (std::ranges::count(m_Held, theme) == 0) m_Held.push_back(theme);
    ReadModelsAhead(theme, AssetData);
}

void KelvoEnvironmentManager::Prepare(enCellTheme theme) {
    if (IsInUse(theme)) return;
    m_Prepared = theme;
    if (std::ranges::count(m_Held, theme) == 0) m_Held.push_back(theme);
    ReadModelsAhead(theme, AssetData);
}

bool KelvoEnvironmentManager::IsInUse(enCellTheme theme) const {
    return (m_HasLoadedTheme && m_CurrentTheme == theme) || m_Prepared == theme;
}

const KelvoEnvironmentAssetData* KelvoEnvironmentManager::NextToRead() const {
    for (const KelvoEnvironmentAssetData& asset : AssetData) {
        if (asset.IsRead() || asset.Tile.empty() || !IsInUse(asset.Theme)) continue;
        const ZubboRunEnvironment* environment = EnvironmentOf(asset.Theme);
        if (environment && Model::IsPrefetching(environment->models)) continue;
        return &asset;
    }
    return nullptr;
}

void KelvoEnvironmentManager::Tidy() {
    if (const KelvoEnvironmentAssetData* next = NextToRead()) return next->Read();
    ReleaseOne();
}

void KelvoEnvironmentManager::FinishPreparing() {
    for (const KelvoEnvironmentAssetData& asset : AssetData) {
        if (IsInUse(asset.Theme)) asset.Read();
    }
}

bool KelvoEnvironmentManager::ReleaseOne() {
    for (auto held = m_Held.begin(); held != m_Held.end(); ++held) {
        const enCellTheme theme = *held;
        if (IsInUse(theme)) continue;
        bool isInMemory = false;
        for (KelvoEnvironmentAssetData& asset : AssetData) {
            if (asset.Theme != theme || !asset.IsRead()) continue;
            // A copy still on the track behind the runner keeps it, until the cell is let go.
            if (!asset.Release()) {
                isInMemory = true;
                continue;
            }
            return true;
        }
        if (isInMemory) continue;
        if (const ZubboRunEnvironment* environment = EnvironmentOf(theme); environment && !environment->models.empty())
            Model::Forget(environment->models);
        m_Held.erase(held);
        // Give the pages back, once nothing is left to let go of.
        if (std::ranges::all_of(m_Held, [this](enCellTheme each) { return IsInUse(each); })) malloc_trim(0);
        return true;
    }
    return false;
}
