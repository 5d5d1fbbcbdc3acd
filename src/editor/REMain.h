#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/EditorTestRun.h"
#include "editor/storage/REDataStore.h"
#include "editor/storage/RELevelFiles.h"
#include "platform/base/Log.h"
#include "platform/device/DateTime.h"
#include "platform/gui/Skin.h"
#include "platform/text/JsonNode.h"

class Camera;
class csSmoothFollow;
class REBaseInstance;
class RESegmentInstance;
class RESelectableObject;
class RETileData;
class RETileInstance;
class Texture;

/// One captured line of the log.
struct RELog {
    Color Tint() const;

    Log::Level LType;
    std::string Message;
};

/// The level editor. It holds every segment and tile (the master lists), those that stand in the scene (the workspace),
/// the selection and the camera. A GUI pass only draws and queues; the next frame step makes the changes.
class REMain : public Component, public EditorTestRun, private REDataStoreListener {
public:
    using TileData = std::shared_ptr<RETileData>;

    // The bases of the two pairs of level files: the one that a test run reads, and the editor's own level.
    static constexpr std::string_view TempFileName = "tempeditorfile";
    static constexpr std::string_view LevelDataFileName = RELevelFiles::kLevelBase;

    static inline Ref<REMain> Instance;
    /// Oldest first.
    static inline std::deque<RELog> DebugLogs;

    REMain();
    ~REMain() override;
    void Describe(Schema& schema) override;

    // The lists

    const std::vector<std::unique_ptr<RESegmentInstance>>& GetMasterSegmentList() const {
        return m_Work.masterSegments;
    }
    const std::vector<TileData>& GetMasterTileList() const { return m_Work.masterTiles; }
    const std::vector<RESegmentInstance*>& WorkspaceSegments() const { return m_Work.workspaceSegments; }
    const std::vector<std::unique_ptr<RETileInstance>>& WorkspaceTiles() const { return m_Work.workspaceTiles; }
    // Each gives the first of exactly that name, or none.
    TileData GetTileByName(std::string_view name) const;
    RESegmentInstance* GetSegmentByName(std::string_view name) const;
    // What a new one is called unless it is given a name.
    std::string NextSegmentName() const;
    std::string NextTileName() const;

    RESegmentInstance& CreateNewSegment(std::optional<std::string> name = {});
    /// Gives a placement of the new master tile, which is nowhere yet.
    std::unique_ptr<RETileInstance> CreateNewTile(std::optional<std::string> name = {});
    RESegmentInstance& CreateNewSegmentInWorkspace(std::string name);
    RETileInstance& CreateNewTileInWorkspace(std::string name);
    RETileInstance& CreateNewTileInSegment(RESegmentInstance& segment, std::string name);

    // Each also selects what it adds.
    RESegmentInstance& AddToWorkspace(RESegmentInstance& segment);
    RETileInstance& AddToWorkspace(std::unique_ptr<RETileInstance> tile);
    RETileInstance& AddToWorkspace(TileData tile);
    /// To the segment that is selected, if one is and nothing else.
    void AddToSegment(TileData tile);
    static RETileInstance& AddNewTileWithDataToSegment(TileData tile, RESegmentInstance& segment);
    void RemoveFromWorkspace(RESegmentInstance& segment);
    void RemoveFromWorkspace(RETileInstance& tile);
    void DeleteSegment(RESegmentInstance* segment);
    /// With all of its placements, in the workspace and in every segment.
    void DeleteTile(TileData tile);

    // The selection

    bool IsObjectSelected(const REBaseInstance& object) const;
    /// As a click does: makes it the selection or, with Control or Command held, puts it in or takes it out.
    void SetSelectedHeirarchyObject(REBaseInstance& object);
    void AddToSelection(REBaseInstance& object);
    void UnselectObjectIfSelected(REBaseInstance& object);
    /// The object and whatever it holds.
    void UnselectAllWithin(const REBaseInstance& object);
    void UnselectAllObjects();
    /// Applies a click on the scene in a frame step, once no text is being typed.
    void ScheduleSelectHeirarchyObject(RESelectableObject& selectable);
    void SetCameraTarget(Vec3 position) { m_CameraTargetTargetPosition = position; }

    // Level files and test runs

    /// Writes both files of the base; with `saveOnline`, also uploads what has changed. False when one was not written.
    bool Save(std::string_view filename, bool saveOnline = false);
    static void SaveForStandaloneBuild();
    /// Starts a download, and reads the editor's level.
    void Load();
    /// Adds the tiles and segments of both files whose names are new. False when they cannot be read.
    bool Load(std::string_view filename);
    void ParseTile(const JsonNode& tileNode);
    /// With an empty name, the record's own.
    void ParseSegment(const JsonNode& segmentNode, const std::string& name = {});
    /// Leaves both as they are: a tile read again keeps the one already known.
    void OverwriteTileData(const TileData& /*source*/, const TileData& /*dest*/) {}
    /// Whether the level differs from what was last saved, or read when nothing was unsaved.
    bool HasUnsavedChanges();
    /// Ends the program, once the player has said what becomes of the changes since the last save, if there are any.
    void AskToQuit();
    // The work that a quit signal ended without a save, offered back at the next start.

    /// Takes it in place of the level, as changes since the last save.
    void TakeBackUnsaved();
    /// Forgets it, and the copy beside the level.
    void DiscardUnsaved();
    void SetTestTheme(enCellTheme theme);
    /// Leaves for the game, which plays the segments that are marked for testing. The work is kept for the return.
    void StartTest();

    /// Takes in one line of the log. An error opens the log window, and a warning shows as a notice.
    void DebugLogCallback(Log::Level level, std::string_view text);
    /// The log is taken in from the start of the scene, so there is nothing to set up.
    void InitDebugLogging() {}

    /// Run in the next frame step, the last one first.
    std::vector<std::function<void()>> PendingGUIOperations;
    /// The workspace must be laid out again.
    bool RequiresRefresh = false;

private:
    struct Work {
        std::vector<TileData> masterTiles;
        std::vector<std::unique_ptr<RESegmentInstance>> masterSegments;
        std::vector<RESegmentInstance*> workspaceSegments;
        std::vector<std::unique_ptr<RETileInstance>> workspaceTiles;
        /// The level files are there but could not be read, so the lists do not hold what they do.
        bool levelIsUnread = false;
        /// The level in the files' form, as it was last saved or read.
        std::string savedLevel;
    };
    /// Holds the work while a test run has the scene.
    class Safekeeping;

    void BeforeFirstFrame() override;
    void EveryFrame() override;
    void AfterRender() override;
    void WhenDestroyed() override;
    /// A quit signal cannot wait for an answer, so the unsaved changes are kept beside the level.
    void WhenQuitting() override;
    void RunPendingOperations();
    void ApplyScheduledClick();
    void LayOutWorkspace();
    void UpdateSelectedObjects();
    void OnScreenSizeChanged();
    /// The segments and then the loose tiles, as they stand from left to right.
    std::vector<REBaseInstance*> Workspace() const;
    void Place(REBaseInstance& entry);

    // REMain.Files.cpp
    /// With `testOnly`, the segments marked for testing alone.
    static std::string SegmentsText(Work& work, bool testOnly, bool saveOnline);
    static std::string TilesText(Work& work, bool saveOnline);
    static std::string LevelText(Work& work);
    /// Writes the work beside the level, if it has changes since the last save.
    static void KeepUnsaved(Work& work);
    void TakeIn(const JsonNode& tiles, const JsonNode& segments);
    void OfferUnsaved();
    /// Tiles by name, so that a level of many is read in time that grows with it.
    using TileIndex = std::unordered_map<std::string, TileData>;
    /// Its tiles are looked up in `tiles`, or without it among all the tiles.
    void AddSegment(const JsonNode& segmentNode, const std::string& name, const TileIndex* tiles = nullptr);
    bool ResumeAfterTest();
    std::optional<JsonNode> ParseDownload(const std::string& name, const std::string& record);
    void OnTileLoad(const std::string& name, const std::string& record) override;
    void OnSegmentLoad(const std::string& name, const std::string& record) override;
    void OnRenameSuccess(const std::string& src, const std::string& dest, bool isTile) override;
    void OnDeleteResponse(const std::string& name, bool isTile) override;

    // REMain.Camera.cpp
    void InitCameraSettings();
    void UpdateCamera();
    void UpdateCameraZoom(float seconds);

    // REMain.Gui.cpp; those that answer say whether the pointer is on them.
    void DrawGui() override;
    void OnGUI_LiveDevice();
    bool DrawToolbox();
    void DrawFileButtons();
    bool DrawHierarchy();
    void DrawInspectorWindow(REBaseInstance* object);
    void DrawStatus() const;
    void DrawPolyCountWarning() const;
    void DrawNotice() const;
    void ShowNotice(RELog notice);

    gui::Skin EditorSkin;
    /// Those that a test run can take place in.
    std::vector<Ref<ZubboRunEnvironment>> environments;

    Work m_Work;
    /// In the order of selection.
    std::vector<Ref<REBaseInstance>> m_SelectedHierarchyObjects;
    Ref<RESelectableObject> m_ScheduledSelectableObj;

    Ref<Camera> m_MainCamera;
    Ref<csSmoothFollow> m_SmoothFollowCamera;
    Ref<SceneObject> m_CameraTarget;
    /// What the camera target glides towards.
    Vec3 m_CameraTargetTargetPosition;
    // Factors of the default distance and height.
    float m_CameraZoom = 1;
    float m_CameraHeight = 1;
    bool m_IsOrthographic = false;

    bool HasInteractedWithGUILastFrame = false;
    Vec2 m_WorkspaceHierarchyScrollVector;
    Vec2 m_ScreenSize;
    std::shared_ptr<Texture> m_BremsFace;
    RELog m_Notice{};
    /// In real time.
    float m_NoticeEnd = 0;
    /// When the last downloaded item was taken in; none before the first.
    std::optional<DateTime> m_LastUpdateTime;

    RESubscription m_StoreSubscription;
    std::optional<Log::Listener> m_LogListener;
    /// What a quit signal left unsaved, while it is offered.
    std::optional<JsonNode> m_Unsaved;
    /// The copy beside the level has been offered and not yet taken back or discarded.
    bool m_UnsavedOffered = false;
};
