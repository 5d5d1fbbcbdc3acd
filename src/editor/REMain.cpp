/*
 * Drives the level editor frame by frame and keeps its lists, workspace and selection in
 * agreement. A frame step runs the queued operations first, then moves the camera, applies the
 * scheduled click, lays out the workspace if asked and updates the selected objects. Master lists
 * own the segments and share the tile data with its placements; the workspace points to segments
 * but owns its loose tiles. Code that adds or removes workspace entries only sets RequiresRefresh,
 * and the next frame step moves everything into place.
 */
#include "editor/REMain.h"

#include "core/GameConstants.h"
#include "core/logging/DWDebug.h"
#include "editor/scene/RESegmentInstance.h"
#include "editor/scene/RESelectableObject.h"
#include "editor/scene/RETileInstance.h"
#include "editor/windows/ToolWindows.h"
#include "platform/base/Clock.h"
#include "platform/gui/Gui.h"
#include "platform/render/Texture.h"
#include "platform/scene/Schema.h"
#include "platform/shell/Application.h"
#include "platform/shell/Screen.h"
#include "track/environments/ZubboRunEnvironment.h"

REGISTER_COMPONENT(REMain);

using RunEdit::BaseWindow;

namespace {

// Entries stand two cell spacings apart, starting at the origin: index 0 gives 0 and index 3 gives
// 6 * CellSpacing to the right.
Vec3 WorkspacePlace(std::size_t index) {
    return Axis::Right * (static_cast<float>(index) * 2 * GameConstants::CellSpacing);
}

}  // namespace

REMain::REMain() = default;
REMain::~REMain() = default;

void REMain::Describe(Schema& schema) {
    FIELD(EditorSkin);
    FIELD(environments);
}

// The frame

void REMain::BeforeFirstFrame() {
    // Set before the log listener goes in, because DebugLogCallback opens the log window only when
    // there is an Instance.
    Instance = this;
    m_LogListener.emplace(std::bind_front(&REMain::DebugLogCallback, this));
    m_StoreSubscription = REDataStore::Instance().Subscribers.Add(*this);
    gui::SetSkin(EditorSkin);
    InitCameraSettings();
    Application::WhenClosed([this] { AskToQuit(); });
    if (!IsInTestingMode && !ResumeAfterTest()) {
        // The text of the lists before loading becomes the baseline, so nothing counts as unsaved
        // when Load begins.
        m_Work.savedLevel = LevelText(m_Work);
        Load();
        OfferUnsaved();
    }
    m_BremsFace = Texture::Load("Editor/Art/BremFace");
    BaseWindow::ReportRefreshRequired();
}

void REMain::WhenDestroyed() {
    // A test run that the editor leaves for keeps its own answer.
    if (!IsInTestingMode) Application::WhenClosed(nullptr);
    // The listener is bound to this object. Dropping it before the windows go keeps an error
    // logged during their destruction from opening the log window again.
    m_LogListener.reset();
    BaseWindow::DestroyAllWindows();
}

void REMain::EveryFrame() {
    if (!IsInTestingMode) RunPendingOperations();
    // One of them may have started a test run.
    if (IsInTestingMode) return;
    UpdateCamera();
    ApplyScheduledClick();
    // The flag is cleared before the layout runs, so a request raised during the layout survives
    // until the next frame.
    if (std::exchange(RequiresRefresh, false)) LayOutWorkspace();
    for (RESegmentInstance* segment : m_Work.workspaceSegments) {
        segment->SetMaxPolyCount(segment->GetMaxPolys(RESettings::NumTilesToCheckForLimits));
    }
    UpdateSelectedObjects();
    if (!gui::HasKeyboard()) UpdateGrid();
    if (Screen::Size() != m_ScreenSize) OnScreenSizeChanged();
    if (REUtility::ShortcutPressed(Key::Escape)) {
        // A second press goes on editing, as a dialog's Escape does.
        BaseWindow& dialog = BaseWindow::GetWindow<RunEdit::QuitDialog>();
        dialog.IsOpen() ? dialog._Close() : AskToQuit();
    }
}

void REMain::AskToQuit() {
    if (!HasUnsavedChanges()) return Application::Quit();
    BaseWindow::GetWindow<RunEdit::QuitDialog>().Open();
}

void REMain::RunPendingOperations() {
    // Taking the whole queue out first means that an operation queued by a running one waits for
    // the next frame.
    std::vector<std::function<void()>> operations = std::exchange(PendingGUIOperations, {});
    // With A, B and C queued, C runs first. If C starts a test run, the loop ends there and B and
    // A are dropped with the local list.
    for (; !operations.empty() && !IsInTestingMode; operations.pop_back()) operations.back()();
}

void REMain::ApplyScheduledClick() {
    // Read and cleared even while text is being typed, so an old answer cannot cancel a later
    // click. The click itself stays scheduled until the keyboard is free, and is then used up
    // whether or not it is applied.
    const bool guiHadTheMouse = std::exchange(HasInteractedWithGUILastFrame, false);
    if (gui::HasKeyboard()) return;
    const RESelectableObject* clicked = std::exchange(m_ScheduledSelectableObj, nullptr);
    if (clicked && clicked->REObject && !guiHadTheMouse) SetSelectedHeirarchyObject(*clicked->REObject);
}

void REMain::LayOutWorkspace() {
    const std::vector<REBaseInstance*> entries = Workspace();
    for (std::size_t index = 0; index < entries.size(); ++index) {
        entries[index]->_Refresh();
        entries[index]->_SetPosition(WorkspacePlace(index));
    }
}

void REMain::UpdateSelectedObjects() {
    // Goes over a copy, since an update may change the selection and so invalidate iterators into
    // the original list.
    for (REBaseInstance* object : std::vector(m_SelectedHierarchyObjects)) object->_Update(Clock::DeltaTime());
}

void REMain::OnScreenSizeChanged() {
    m_ScreenSize = Screen::Size();
    BaseWindow::ReportResolutionChange();
    for (REBaseInstance* object : m_SelectedHierarchyObjects) object->_OnScreenSizeChanged();
}

void REMain::AfterRender() {
    for (REBaseInstance* object : m_SelectedHierarchyObjects) object->_OnPostRender();
}

void REMain::DebugLogCallback(Log::Level level, std::string_view text) {
    // Stored first, so that the notice can be made from the last entry; trimming comes at the end
    // and drops the oldest lines.
    DebugLogs.push_back({level, std::string(text)});
    if (level == Log::Level::Warning) ShowNotice(DebugLogs.back());
    if (level == Log::Level::Error && Instance) BaseWindow::GetWindow<RunEdit::DebugLogWindow>().Open();
    while (DebugLogs.size() > RESettings::MaxDebugLogs) DebugLogs.pop_front();
}

// The lists

REMain::TileData REMain::GetTileByName(std::string_view name) const {
    const auto found = std::ranges::find(m_Work.masterTiles, name, &RETileData::Name);
    return found == m_Work.masterTiles.end() ? nullptr : *found;
}

RESegmentInstance* REMain::GetSegmentByName(std::string_view name) const {
    const auto found = std::ranges::find(m_Work.masterSegments, name, &RESegmentInstance::Name);
    return found == m_Work.masterSegments.end() ? nullptr : found->get();
}

std::string REMain::NextSegmentName() const {
    // The number is the count before the new segment is added, so the first one is "New Segment
    // 0". The name must be made before the push.
    return fmt::format("New Segment {}", m_Work.masterSegments.size());
}

std::string REMain::NextTileName() const {
    return fmt::format("New Tile {}", m_Work.masterTiles.size());
}

RESegmentInstance& REMain::CreateNewSegment(std::optional<std::string> name) {
    auto segment = std::make_unique<RESegmentInstance>();
    segment->SetName(std::move(name).value_or(NextSegmentName()));
    m_Work.masterSegments.push_back(std::move(segment));
    // Saved after the push, so that the test run's files include the new segment.
    Save(TempFileName);
    return *m_Work.masterSegments.back();
}

// The master list and the returned placement share one RETileData, while the caller alone owns the
// placement.
std::unique_ptr<RETileInstance> REMain::CreateNewTile(std::optional<std::string> name) {
    const auto tile = std::make_shared<RETileData>();
    tile->Name = std::move(name).value_or(NextTileName());
    m_Work.masterTiles.push_back(tile);
    Save(TempFileName);
    return std::make_unique<RETileInstance>(tile);
}

RESegmentInstance& REMain::CreateNewSegmentInWorkspace(std::string name) {
    return AddToWorkspace(CreateNewSegment(std::move(name)));
}

RETileInstance& REMain::CreateNewTileInWorkspace(std::string name) {
    return AddToWorkspace(CreateNewTile(std::move(name)));
}

RETileInstance& REMain::CreateNewTileInSegment(RESegmentInstance& segment, std::string name) {
    segment._Expanded = true;
    return segment.AddTileToSegment(CreateNewTile(std::move(name)));
}

std::vector<REBaseInstance*> REMain::Workspace() const {
    std::vector<REBaseInstance*> entries(m_Work.workspaceSegments.begin(), m_Work.workspaceSegments.end());
    for (const auto& tile : m_Work.workspaceTiles) entries.push_back(tile.get());
    return entries;
}

// The entry must already be in its workspace list, as its index there decides its place. The first
// loose tile beside two segments has index 2 and stands at 4 * CellSpacing. The refresh is needed
// because a new segment shifts the loose tiles after it.
void REMain::Place(REBaseInstance& entry) {
    const std::vector<REBaseInstance*> entries = Workspace();
    entry._AddToScene(nullptr, WorkspacePlace(std::ranges::find(entries, &entry) - entries.begin()));
    RequiresRefresh = true;
}

RESegmentInstance& REMain::AddToWorkspace(RESegmentInstance& segment) {
    // A segment that is already there is neither added twice nor selected; the caller gets it back
    // as usual.
    if (std::ranges::count(m_Work.workspaceSegments, &segment)) {
        DWDebug::Log("Workspace already contains this segment: " + segment.Name());
        RequiresRefresh = true;
        return segment;
    }
    m_Work.workspaceSegments.push_back(&segment);
    Place(segment);
    SetSelectedHeirarchyObject(segment);
    return segment;
}

RETileInstance& REMain::AddToWorkspace(std::unique_ptr<RETileInstance> tile) {
    // The reference is to the tile on the heap, so it stays valid when the vector grows.
    RETileInstance& placed = *m_Work.workspaceTiles.emplace_back(std::move(tile));
    Place(placed);
    SetSelectedHeirarchyObject(placed);
    return placed;
}

RETileInstance& REMain::AddToWorkspace(TileData tile) {
    return AddToWorkspace(std::make_unique<RETileInstance>(std::move(tile)));
}

void REMain::AddToSegment(TileData tile) {
    if (m_SelectedHierarchyObjects.size() != 1) return;
    // Null when the one selected object is no segment, and then nothing is added.
    auto* segment = dynamic_cast<RESegmentInstance*>(m_SelectedHierarchyObjects.front().Get());
    if (segment) AddNewTileWithDataToSegment(std::move(tile), *segment);
}

RETileInstance& REMain::AddNewTileWithDataToSegment(TileData tile, RESegmentInstance& segment) {
    return segment.AddTileToSegment(std::make_unique<RETileInstance>(std::move(tile)));
}

void REMain::RemoveFromWorkspace(RESegmentInstance& segment) {
    segment.Withdraw();
    // Drops only the pointer; the segment lives on in masterSegments.
    std::erase(m_Work.workspaceSegments, &segment);
    RequiresRefresh = true;
}

void REMain::RemoveFromWorkspace(RETileInstance& tile) {
    tile.Withdraw();
    // Destroys the tile, which the workspace owns. It must therefore be withdrawn before this, and
    // a caller must not use its reference afterwards.
    std::erase_if(m_Work.workspaceTiles, [removed = &tile](const auto& each) { return each.get() == removed; });
    RequiresRefresh = true;
}

void REMain::DeleteSegment(RESegmentInstance* segment) {
    if (!segment) return;
    // Must come before the erase below, which destroys the segment and would leave the workspace
    // with a dangling pointer.
    RemoveFromWorkspace(*segment);
    std::erase_if(m_Work.masterSegments, [segment](const auto& each) { return each.get() == segment; });
}

// Taking the pointer by value keeps the data alive through all the removals, even when the caller
// passes an element of masterTiles.
void REMain::DeleteTile(TileData tile) {
    if (!tile) return;
    // Counts down because each removal shifts the later entries. With placements at 0 and 2,
    // removing 2 leaves index 0 where it was.
    for (std::size_t index = m_Work.workspaceTiles.size(); index-- > 0;) {
        if (m_Work.workspaceTiles[index]->data == tile) RemoveFromWorkspace(*m_Work.workspaceTiles[index]);
    }
    for (const auto& segment : m_Work.masterSegments) segment->RemovePlacementsOf(*tile);
    std::erase(m_Work.masterTiles, tile);
}

// The selection

bool REMain::IsObjectSelected(const REBaseInstance& object) const {
    return std::ranges::count(m_SelectedHierarchyObjects, &object, &Ref<REBaseInstance>::Get) > 0;
}

// A plain click on the only selected object does nothing, so it gets no focus calls. With A and B
// selected, a plain click on A clears both and selects A anew.
void REMain::SetSelectedHeirarchyObject(REBaseInstance& object) {
    if (REUtility::CommandControlHeld()) {
        IsObjectSelected(object) ? UnselectObjectIfSelected(object) : AddToSelection(object);
    } else if (!IsObjectSelected(object) || m_SelectedHierarchyObjects.size() > 1) {
        UnselectAllObjects();
        AddToSelection(object);
    }
}

void REMain::AddToSelection(REBaseInstance& object) {
    if (IsObjectSelected(object)) return;
    // List and flag are both set before the callback, so it finds them in agreement.
    m_SelectedHierarchyObjects.emplace_back(&object);
    object._Selected = true;
    object._OnGainedFocusInHeirarchy();
}

void REMain::UnselectObjectIfSelected(REBaseInstance& object) {
    // Nothing erased means that it was not selected, and then it gets no lost-focus call.
    if (std::erase(m_SelectedHierarchyObjects, &object) == 0) return;
    object._Selected = false;
    object._OnLostFocusInHeirarchy();
}

void REMain::UnselectAllWithin(const REBaseInstance& object) {
    // A copy again, because unselecting shrinks the list. The walk up through the containers ends
    // at the given object, or at null when the selected one lies outside it.
    for (REBaseInstance* selected : std::vector(m_SelectedHierarchyObjects)) {
        const REBaseInstance* holder = selected;
        while (holder && holder != &object) holder = holder->Container();
        if (holder) UnselectObjectIfSelected(*selected);
    }
}

void REMain::UnselectAllObjects() {
    while (!m_SelectedHierarchyObjects.empty()) UnselectObjectIfSelected(*m_SelectedHierarchyObjects.front());
}

void REMain::ScheduleSelectHeirarchyObject(RESelectableObject& selectable) {
    // Holds one click: a later one before the frame step replaces it.
    m_ScheduledSelectableObj = &selectable;
}
