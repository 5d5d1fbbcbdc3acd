#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "core/TrackEnums.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"

class SceneObject;
class ZubboRunEnvironment;

/// The template of a cell model, named by its path, which is handed out only while its environment is loaded. The
/// template is read when first needed, or ahead of need by `KelvoEnvironmentManager::Prepare`, and let go again
/// when its environment is not in use.
class KelvoEnvironmentAssetData {
public:
    KelvoEnvironmentAssetData(enCellTheme theme, std::string tile);

    void Load();
    void Unload() { m_IsLoaded = false; }
    bool IsLoaded() const { return m_IsLoaded; }
    /// None, and an error in the log, unless it is loaded.
    SceneObject* ObjectData() const;

    /// Reads the template, unless it is in memory.
    void Read() const;
    bool IsRead() const { return m_Template.Get() != nullptr; }
    /// Destroys the template and its pool; false, with nothing done, while a copy of it is in use.
    bool Release();

    enCellTheme Theme;
    /// The path of the template.
    std::string Tile;

private:
    bool m_IsLoaded = false;
    mutable Ref<SceneObject> m_Template;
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

    /// The environment is about to be needed: its models are read on another thread, and then its templates are built
    /// in the frames that make cells, so that loading it costs no frame of its own.
    void Prepare(enCellTheme theme);
    /// A tunnel may lead to any of these: their obstacle packs are read ahead, in place of those asked for before, as
    /// the cells beyond the tunnel's end are given their obstacles at once; tiles are needed only a cell later.
    void PrepareObstacles(const std::vector<enCellTheme>& themes);
    /// Once a frame. In a run, it only sees which models have been read, as building or letting go of a template
    /// allocates and a frame that makes no cell should not; between runs it does what `CellMade` does.
    void Tidy();
    /// A cell is being made, a frame busy with building already: the templates read ahead are built in it, or those of
    /// an environment no longer in use let go of, as many as fit in a short while. Once a frame, however many cells.
    void CellMade();
    /// Does the work that `Prepare` spreads over frames at once. For tools and tests.
    void FinishPreparing();

    /// A record never moves.
    std::deque<KelvoEnvironmentAssetData> AssetData;

private:
    void SwitchTo(enCellTheme theme);
    void Hold(enCellTheme theme);
    bool WantsTiles(enCellTheme theme) const;
    bool WantsObstacles(enCellTheme theme) const;
    /// Starts reading models on another thread, unless they are being read.
    void StartReading(const std::string& models);
    static bool IsBeingRead(const std::string& models);
    /// Soon: what the environment in use or the one a portal leads to needs. Later: the obstacle packs of a tunnel's
    /// destinations. Any: both, the packs first.
    enum class Need { Soon, Later, Any };
    /// Builds a template ahead or, unless for a need soon, lets go of one no longer in use; false when there was
    /// nothing to do.
    bool Work(Need need, bool mayWait);
    bool MayLetGo() const;
    /// Reads one template ahead, once its models have been read or, if `mayWait`, waiting for them; false when there
    /// was none to read.
    bool ReadOneAhead(Need need, bool mayWait);
    /// Lets go of one template of an environment not in use; false when there was none to let go of.
    bool ReleaseOne();

    bool m_HasLoadedTheme = false;
    enCellTheme m_CurrentTheme = enCellTheme::City;
    std::vector<Ref<ZubboRunEnvironment>> m_Initialised;
    /// The environment asked for ahead, until one is loaded.
    std::optional<enCellTheme> m_Prepared;
    /// Those whose obstacle packs are asked for ahead, until one is loaded.
    std::vector<enCellTheme> m_Candidates;
    /// The environments whose templates may still be in memory.
    std::vector<enCellTheme> m_Held;
    /// The models asked for that are still being read.
    std::vector<std::string> m_Reading;
    /// Nothing has been read or let go of since the memory set free was last given back.
    bool m_IsSettled = true;
    /// Frames since the last change of environment, whose first frames are busy enough with the new stretch.
    int m_FramesSinceChange = 0;
    /// Frames counted by `Tidy`; the last in which `CellMade` did its work, and the last of a change of environment,
    /// whose work is enough for a frame.
    long m_Frame = 0;
    long m_FrameOfWork = -1;
    long m_FrameOfChange = -1;
    /// The last frame that asked for models to be read.
    long m_FrameOfLastRead = -1;
};
