#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "core/TrackEnums.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"

class SceneObject;
class ZubboRunEnvironment;

/// The template of a cell model, named by its path, which is handed out only while its environment is loaded. The
/// template is built when first needed, unless `KelvoEnvironmentManager` has built it ahead.
class KelvoEnvironmentAssetData {
public:
    KelvoEnvironmentAssetData(enCellTheme theme, std::string tile);

    void Load();
    void Unload() { m_IsLoaded = false; }
    bool IsLoaded() const { return m_IsLoaded; }
    /// None, and an error in the log, unless it is loaded.
    SceneObject* ObjectData() const;

    enCellTheme Theme;
    /// The path of the template.
    std::string Tile;

private:
    bool m_IsLoaded = false;
};

/// How far a part of an environment, its tiles or its obstacle pack, is in memory.
enum class Reading {
    /// Nothing of it is asked for or held.
    NotWanted,
    /// Asked for: its models are being read on another thread, or some of its templates are still to be built.
    BeingRead,
    /// Asked for, and every template of it built.
    Read,
    /// No longer asked for: what of it is in memory is let go of once the track no longer uses it.
    LetGo,
};

/// Keeps one environment's cell models loaded at a time, and in memory only those of the environments in use.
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

    /// The environment is about to be needed, in place of any asked for before: its models are read on another thread
    /// and its templates then built over a few frames, so that loading it costs no frame of its own.
    void Prepare(enCellTheme theme);
    /// A tunnel may lead to any of these: their obstacle packs are read ahead, in place of those asked for before, as
    /// the cells beyond the tunnel's end are given their obstacles at once; tiles are needed only a cell later.
    void PrepareObstacles(const std::vector<enCellTheme>& themes);
    /// Once a frame, for a couple of milliseconds at most: builds the templates of what is asked for once its models
    /// have been read, those of the environment in use and of the one a portal leads to first, and lets go of what no
    /// longer is.
    void Tidy();
    /// Builds at once what `Prepare` spreads over frames. For tools and tests.
    void FinishPreparing();

    /// A record never moves.
    std::deque<KelvoEnvironmentAssetData> AssetData;

private:
    /// An environment's two parts are asked for apart, as a tunnel needs only the obstacle packs of where it may lead.
    struct Parts {
        Reading tiles = Reading::LetGo;
        Reading obstacles = Reading::LetGo;
    };

    void SwitchTo(enCellTheme theme);
    /// Asks for the parts of an environment, or no longer.
    void Want(enCellTheme theme, bool tiles, bool obstacles);
    bool WantsTiles(enCellTheme theme) const;
    /// Builds one template asked for, or marks a part built; false when there is nothing to build.
    bool BuildOne(bool isSoon);
    bool BuildOne(enCellTheme theme, Parts& parts);
    /// Lets go of one template of a part no longer asked for, or of its models; false when there is nothing to do.
    bool LetGoOfOne(enCellTheme theme, Parts& parts);
    /// Notes that a step of work was done: true.
    bool HasWorked();
    bool MayLetGo() const;

    bool m_HasLoadedTheme = false;
    enCellTheme m_CurrentTheme = enCellTheme::City;
    std::vector<Ref<ZubboRunEnvironment>> m_Initialised;
    std::map<enCellTheme, Parts> m_Parts;
    /// Frames since the last change of environment, whose first frames are busy enough with the new stretch.
    int m_FramesSinceChange = 0;
    /// Something has been built or let go of in this frame, or in the last.
    bool m_HasWorked = false;
};
