/*
 * Keeps a segment's ordered list of tile placements and its properties, and mirrors them in the
 * scene while it has an object there. A tile's place follows from its index alone, so removing or
 * swapping tiles is followed by _RefreshPositions. Edits of tiles and properties raise m_IsDirty,
 * whereas reading a record leaves it as it was. The inspector writes its values back on each pass
 * and relies on Set to ignore unchanged ones.
 */
#include "editor/scene/RESegmentInstance.h"

#include "core/GameConstants.h"
#include "editor/REMain.h"
#include "editor/model/RERecord.h"
#include "editor/scene/RETileInstance.h"
#include "editor/windows/ExplorerWindows.h"
#include "editor/windows/NameDialogs.h"
#include "platform/gui/Gui.h"
#include "platform/scene/Scene.h"
#include "platform/text/Numbers.h"

namespace {

Vec3 TilePlace(std::size_t index) {
    return Axis::Forward * (static_cast<float>(index) * GameConstants::CellSpacing);
}

/// Gives `value` unless the field holds another number that is not negative.
float SpawnField(std::string_view label, float value) {
    constexpr float kWidth = 40;
    REUtility::Label(label);
    std::string text = Numbers::Shortest(value);
    gui::TextField(label, text, kWidth);
    const float typed = Numbers::ParseFloat(text).value_or(value);
    // With a value of 5, typing 7 gives 7, while -3 or text that does not parse gives 5 again.
    return typed >= 0 ? typed : value;
}

}  // namespace

// Defined here because the header only forward-declares RETileInstance, and the list of unique_ptr
// needs the whole type to destroy its tiles.
RESegmentInstance::RESegmentInstance() = default;
RESegmentInstance::~RESegmentInstance() = default;

// Location and theme take part in the choice of a tile's model, so a change adds the tiles again.
// Set returns false for an equal value, which spares the scene that work on each inspector pass.
void RESegmentInstance::SetSegmentLocation(SegmentSpawnLoc location) {
    if (Set(m_SegmentLocation, location)) AddTilesToScene();
}

void RESegmentInstance::SetCellTheme(enCellTheme theme) {
    if (Set(m_CellTheme, theme)) AddTilesToScene();
}

bool RESegmentInstance::Holds(const RETileData& tile) const {
    return std::ranges::any_of(m_Tiles, [&](const auto& placement) { return placement->data.get() == &tile; });
}

RESegmentInstance::TileList::iterator RESegmentInstance::Find(const RETileInstance& tile) {
    return std::ranges::find(m_Tiles, &tile, &TileList::value_type::get);
}

RETileInstance& RESegmentInstance::AddTileToSegment(std::unique_ptr<RETileInstance> tile) {
    tile->CurrentParent = this;
    // The size is still the index that the new tile is about to get: with 3 tiles in the list, it
    // goes to place 3.
    if (m_Mesh) tile->_AddToScene(m_Mesh, TilePlace(m_Tiles.size()));
    m_IsDirty = true;
    return *m_Tiles.emplace_back(std::move(tile));
}

void RESegmentInstance::RemoveTileFromList(RETileInstance& tile) {
    const auto found = Find(tile);
    if (found == m_Tiles.end()) return;
    // Comes before erase, which destroys the instance and leaves the caller's reference dangling.
    tile.Withdraw();
    m_Tiles.erase(found);
    _RefreshPositions();
    m_IsDirty = true;
}

void RESegmentInstance::RemovePlacementsOf(const RETileData& tile) {
    // Runs from the back, because a removal shifts the later tiles down by one, and going forward
    // would skip the second of two matching neighbours. Testing before the decrement lets the
    // unsigned index still visit 0.
    for (std::size_t index = m_Tiles.size(); index-- > 0;) {
        if (m_Tiles[index]->data.get() == &tile) RemoveTileFromList(*m_Tiles[index]);
    }
}

void RESegmentInstance::MoveTile(const RETileInstance& tile, int step) {
    const auto found = Find(tile);
    const std::ptrdiff_t other = found - m_Tiles.begin() + step;
    // For the first tile and a step of -1, other is -1 and nothing happens, not even the dirty
    // mark.
    if (found == m_Tiles.end() || other < 0 || other >= std::ssize(m_Tiles)) return;
    std::swap(*found, m_Tiles[other]);
    _RefreshPositions();
    m_IsDirty = true;
}

int RESegmentInstance::GetPolysAtTileIndex(int index) const {
    return index >= 0 && index < std::ssize(m_Tiles) ? m_Tiles[index]->_GetPolyCountIncludingChildren() : 0;
}

int RESegmentInstance::GetMaxPolys(int numTilesToCheck) const {
    int most = 0;
    for (int first = 0; first < std::ssize(m_Tiles); ++first) {
        int sum = 0;
        // The window may run past the end, where GetPolysAtTileIndex gives 0. Counts of 5, 1 and 7
        // with two tiles to check give sums of 6, 8 and 7, so the result is 8.
        for (int index = first; index < first + numTilesToCheck; ++index) sum += GetPolysAtTileIndex(index);
        most = std::max(most, sum);
    }
    return most;
}

// Fills the fields directly, so the tiles in the scene are not added again. The name must be set
// beforehand, as the messages use it.
void RESegmentInstance::ReadProperties(const JsonNode& segmentNode) {
    const RERecordReader record(segmentNode, fmt::format("Exception on le parsing: segment '{}': ", m_Name));
    m_MaxPolyCount = record.WholeNumber("MaxPolyCount");
    m_ShouldTest = record.Truth("ShouldTest", false);
    if (m_ShouldTest) Log::Info("Should test: {}", m_Name);
    m_CellTheme = record.Member("theme", enCellTheme::City);
    m_SegmentLocation = record.Member("location", SegmentSpawnLoc::Anywhere);
    m_IsEditorDevVersion = record.Truth("EditorDev", false);
    m_MinSpawn = record.Number("MinSpawnDistance");
    m_MaxSpawn = record.Number("MaxSpawnDistance");
    m_TimeUntilNextAllowed = record.Number("TimeUntilNextAllowed");
}

std::string RESegmentInstance::ConstructJSONString() const {
    std::vector<std::string> tileNames;
    // Only the names of the tiles are recorded, in list order, so the order in the file is the
    // order of the run.
    for (const auto& tile : m_Tiles) tileNames.push_back(JsonNode(tile->data->Name).ToString());
    return '\n' + RERecord()
                      .Pair("Name", m_Name)
                      .Pair("ShouldTest", m_ShouldTest)
                      .Pair("EditorDev", m_IsEditorDevVersion)
                      .Pair("MaxPolyCount", m_MaxPolyCount)
                      .Pair("location", m_SegmentLocation)
                      .Pair("theme", m_CellTheme)
                      .List("Tiles", tileNames)
                      .Pair("MinSpawnDistance", Numbers::Shortest(m_MinSpawn))
                      .Pair("MaxSpawnDistance", Numbers::Shortest(m_MaxSpawn))
                      .Pair("TimeUntilNextAllowed", Numbers::Shortest(m_TimeUntilNextAllowed))
                      .Text();
}

void RESegmentInstance::_AddToScene(SceneObject* parent, Vec3 position) {
    // An existing object is reused, so a second call moves the segment and adds its tiles again.
    if (!m_Mesh) m_Mesh = &Scene::Create(m_Name);
    m_Mesh->SetParent(parent);
    m_Mesh->SetPosition(position);
    AddTilesToScene();
}

void RESegmentInstance::AddTilesToScene() {
    if (!m_Mesh) return;
    for (std::size_t index = 0; index < m_Tiles.size(); ++index) m_Tiles[index]->_AddToScene(m_Mesh, TilePlace(index));
}

void RESegmentInstance::_RemoveFromScene() {
    // The tiles go first, while the object they hang from still exists. They stay in m_Tiles, so
    // the segment can be shown again.
    for (const auto& tile : m_Tiles) tile->_RemoveFromScene();
    REBaseInstance::_RemoveFromScene();
}

void RESegmentInstance::_RefreshPositions() {
    for (std::size_t index = 0; index < m_Tiles.size(); ++index) m_Tiles[index]->_SetPosition(TilePlace(index));
}

void RESegmentInstance::_Refresh() {
    for (const auto& tile : m_Tiles) tile->_Refresh();
}

void RESegmentInstance::_DrawExpandedGUI(int level) {
    if (!_Expanded) return;
    for (const auto& tile : m_Tiles) tile->_DrawGUIInHierarchy(level);
}

void RESegmentInstance::DrawInspector() {
    DrawNameWidget();
    gui::Space(RESettings::Gap);
    for (int index = 0; index < std::ssize(m_Tiles); ++index) {
        REUtility::Label(fmt::format("Poly Count ({}): {}", index, GetPolysAtTileIndex(index)));
    }
    gui::Space(RESettings::Gap);
    SetSegmentLocation(m_TypeDropDown.Choose("Type:", m_SegmentLocation));
    gui::Space(RESettings::Gap);
    SetCellTheme(m_ThemeDropDown.Choose("Theme:", m_CellTheme));
    gui::Space(RESettings::Gap);
    DrawSpawnWidget();
    gui::Space(RESettings::Gap);
    DrawButtonsWidget();
}

void RESegmentInstance::DrawNameWidget() {
    REUtility::Label(m_Name, RESettings::LabelSelectedStyle());
    const gui::Scope row = gui::Row();
    REUtility::Label(fmt::format("Polys: {}", GetMaxPolys(RESettings::NumTilesToCheckForLimits)));
    DrawRenameButton(m_Name, false);
}

void RESegmentInstance::DrawSpawnWidget() {
    const gui::Scope row = gui::Row();
    SetMinSpawn(SpawnField("Min Spawn:", m_MinSpawn));
    gui::Space(RESettings::Gap);
    SetMaxSpawn(SpawnField("Max Spawn:", m_MaxSpawn));
}

void RESegmentInstance::DrawButtonsWidget() {
    using RunEdit::BaseWindow;
    {
        const gui::Scope row = gui::Row(2);
        if (gui::Button("Create New Tile")) {
            Defer([this] { BaseWindow::GetWindow<RunEdit::CreateTileDialog>().OpenFor(this); });
        }
        if (gui::Button("Add Existing Tile")) BaseWindow::GetWindow<RunEdit::TileExplorerWindow>().Open();
    }
    gui::Space(RESettings::LargeGap);
    // The removal is deferred, because the lines below still draw from this segment in the same
    // pass.
    if (gui::Button("Remove Segment From Workspace")) Defer([this] { REMain::Instance->RemoveFromWorkspace(*this); });

    constexpr std::string_view kMarkLabel = "Editor Use Only:";
    const gui::Scope group = gui::Group(kMarkLabel);
    const gui::Scope row = gui::Row();
    REUtility::Label(kMarkLabel);
    Set(m_IsEditorDevVersion, gui::Toggle("", m_IsEditorDevVersion));
}
