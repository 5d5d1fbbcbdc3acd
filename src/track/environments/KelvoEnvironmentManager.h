#pragma once

#include <deque>

#include "core/TrackEnums.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"

class SceneObject;

/// The template of a cell model, which is handed out only while its environment is loaded.
class KelvoEnvironmentAssetData {
public:
    KelvoEnvironmentAssetData(enCellTheme theme, SceneObject* tile);

    void Load();
    void Unload() { m_ObjectData = nullptr; }
    /// None, and an error in the log, unless it is loaded.
    SceneObject* ObjectData() const;

    enCellTheme Theme;
    Ref<SceneObject> Tile;

private:
    Ref<SceneObject> m_ObjectData;
};

/// Keeps one environment's cell models loaded at a time.
class KelvoEnvironmentManager {
public:
    static KelvoEnvironmentManager& Instance();

    /// Registers the tiles of every environment, unless that has been done.
    void Initialise();
    void LoadEnvironment(enCellTheme theme);
    void UnloadEnvironment(enCellTheme theme);
    /// The same load, a tile every 0.1 s.
    Routine LoadNewEnvironment(enCellTheme theme);
    /// Keeps the records of the current environment only.
    void CreateAssets();

    /// A record never moves.
    std::deque<KelvoEnvironmentAssetData> AssetData;

private:
    void SwitchTo(enCellTheme theme);

    bool m_HasLoadedTheme = false;
    enCellTheme m_CurrentTheme = enCellTheme::City;
};
