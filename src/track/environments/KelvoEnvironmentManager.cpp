#include "track/environments/KelvoEnvironmentManager.h"

#include "core/GameData.h"
#include "platform/base/EnumNames.h"
#include "platform/base/Log.h"
#include "platform/scene/SceneObject.h"
#include "run/csNurlaRun.h"
#include "track/environments/ZubboRunEnvironment.h"

namespace {

std::string NameOf(const KelvoEnvironmentAssetData& asset) {
    return asset.Tile ? asset.Tile->Name() : fmt::format("a tile of {}", EnumName(asset.Theme));
}

}  // namespace

KelvoEnvironmentAssetData::KelvoEnvironmentAssetData(enCellTheme theme, SceneObject* tile) : Theme(theme), Tile(tile) {}

void KelvoEnvironmentAssetData::Load() {
    m_ObjectData = Tile;
    if (!Tile) Log::Error("EnvironmentAssetData.Load: Issue loading GameObject from path: {}", NameOf(*this));
}

SceneObject* KelvoEnvironmentAssetData::ObjectData() const {
    if (!m_ObjectData) {
        Log::Error("EnvironmentAssetData.ObjectData_get(): Returning a GameObject that hasn't yet been loaded! [{}]",
                   NameOf(*this));
    }
    return m_ObjectData;
}

KelvoEnvironmentManager& KelvoEnvironmentManager::Instance() {
    static KelvoEnvironmentManager manager;
    return manager;
}

void KelvoEnvironmentManager::Initialise() {
    // The records last as long as the templates that they name.
    if (std::ranges::any_of(AssetData, [](const auto& asset) { return asset.Tile.Get() != nullptr; })) return;
    *this = {};
    for (ZubboRunEnvironment* environment : csNurlaRun::Instance->environments) {
        if (environment) environment->Create();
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
}
