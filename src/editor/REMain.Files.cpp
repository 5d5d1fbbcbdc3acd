#include "editor/REMain.h"

#include <set>

#include "core/logging/DWDebug.h"
#include "editor/model/RERecord.h"
#include "editor/scene/RESegmentInstance.h"
#include "editor/scene/RETileInstance.h"
#include "editor/windows/ToolWindows.h"
#include "platform/scene/Scene.h"
#include "platform/shell/Application.h"
#include "platform/shell/Process.h"
#include "track/environments/ZubboRunEnvironment.h"

using RELevelFiles::File;

namespace {

constexpr int kFileVersion = 1;

/// None, with a logged error, unless the text is JSON and has that list.
std::optional<JsonNode> ParseLevelFile(std::string_view filename, const std::string& text, std::string_view list) {
    std::string fault = fmt::format("there is no list \"{}\"", list);
    std::optional<JsonNode> root = JsonNode::Parse(text, &fault);
    if (root && (*root)[list].IsArray()) return root;
    Log::Error("Error Loading [{}]: {}", filename, fault);
    return std::nullopt;
}

bool IsRecord(const JsonNode& node) {
    if (!node.IsObject()) Log::Error("{} is neither a tile nor a segment", node.ToString());
    return node.IsObject();
}

/// An upload that fails makes the item dirty again, if it is still there; so does a change while it is under way.
template <class Item, class Find>
void Upload(Item& item, const std::string& name, const std::string& record, Find find) {
    item.SetIsDirty(false);
    REDataStore::Instance().Add(name, record, std::is_same_v<Item, RETileData>, [find] {
        if (const auto found = find()) found->SetIsDirty(true);
    });
}

void StartDownload() {
    // Working without a level storage is the usual thing, and no reason for a warning at every start.
    if (REDataStore::APIURL().empty()) return Log::Info("Nothing is downloaded: no level storage is set up");
    REDataStore::Instance().Load();
}

}  // namespace

class REMain::Safekeeping : public Component {
public:
    static inline Ref<Safekeeping> Current;
    Work work;
    /// The window was closed during the test run, which then returned to the editor to ask about unsaved work.
    bool closeAsked = false;

private:
    /// A quit signal in the test run ends the program without the editor, which would have kept the work.
    void WhenQuitting() override {
        if (Process::QuitSignalled()) KeepUnsaved(work);
    }
};

// Saving

bool REMain::Save(std::string_view filename, bool saveOnline) {
    DWDebug::Log("Save");
    const bool isLevel = filename == LevelDataFileName;
    // What could not be read is forgotten only once it is kept aside: until then no save may replace it.
    if (isLevel && m_Work.levelIsUnread) {
        if (!RELevelFiles::SetLevelAside()) return false;
        m_Work.levelIsUnread = false;
    }
    const std::string tiles = TilesText(m_Work, saveOnline);
    const std::string segments = SegmentsText(m_Work, IsInTestingMode, saveOnline);
    if (!RELevelFiles::Write(filename, tiles, segments)) return false;
    if (!isLevel) return true;
    m_Work.savedLevel = tiles + segments;
    RELevelFiles::ForgetUnsaved();
    m_UnsavedOffered = false;
    return true;
}

std::string REMain::LevelText(Work& work) {
    return TilesText(work, false) + SegmentsText(work, false, false);
}

bool REMain::HasUnsavedChanges() {
    return LevelText(m_Work) != m_Work.savedLevel;
}

void REMain::KeepUnsaved(Work& work) {
    if (LevelText(work) == work.savedLevel) return;
    if (RELevelFiles::KeepUnsaved(TilesText(work, false), SegmentsText(work, false, false))) {
        Log::Warning("The unsaved changes are kept beside the level, to be offered back at the next start");
    }
}

void REMain::SaveForStandaloneBuild() {
    if (Instance) Instance->Save(LevelDataFileName);
}

std::string REMain::SegmentsText(Work& work, bool testOnly, bool saveOnline) {
    std::vector<std::string> records;
    for (const auto& segment : work.masterSegments) {
        if (testOnly && !segment->ShouldTest()) continue;
        const std::string& record = records.emplace_back(segment->ConstructJSONString());
        if (testOnly) Log::Info("Segment String = {}", record);
        if (!saveOnline || !segment->IsDirty()) continue;
        Log::Info("SAVE ONLINE ");
        Upload(*segment, segment->Name(), record, [kept = Ref(segment.get())] { return kept.Get(); });
    }
    return RERecord().Pair("Version", kFileVersion).Pair("Level", "default").List("Segments", records).Text();
}

std::string REMain::TilesText(Work& work, bool saveOnline) {
    std::vector<std::string> records;
    for (const TileData& tile : work.masterTiles) {
        const std::string& record = records.emplace_back(tile->ConstructJSONString());
        if (!saveOnline || !tile->IsDirty()) continue;
        Upload(*tile, tile->Name, record, [kept = std::weak_ptr(tile)] { return kept.lock(); });
    }
    return RERecord().Pair("Version", kFileVersion).List("Tiles", records).Text();
}

// Loading

void REMain::Load() {
    Log::Info("Load");
    StartDownload();
    Load(LevelDataFileName);
}

bool REMain::Load(std::string_view filename) {
    // What is read adds to what the editor holds, which stays unsaved if it was.
    const bool wasSaved = filename == LevelDataFileName && !HasUnsavedChanges();
    const std::optional<std::string> tilesText = RELevelFiles::Read(filename, File::Tiles);
    const std::optional<std::string> segmentsText = RELevelFiles::Read(filename, File::Segments);
    if (!tilesText || !segmentsText) {
        Log::Warning("Tile/Segment file doesn't exist");
        return false;
    }
    const std::optional<JsonNode> tiles = ParseLevelFile(filename, *tilesText, "Tiles");
    const std::optional<JsonNode> segments = tiles ? ParseLevelFile(filename, *segmentsText, "Segments") : std::nullopt;
    if (filename == LevelDataFileName) m_Work.levelIsUnread = !segments;
    if (!segments) return false;
    TakeIn(*tiles, *segments);
    if (wasSaved) m_Work.savedLevel = LevelText(m_Work);
    return true;
}

void REMain::TakeIn(const JsonNode& tiles, const JsonNode& segments) {
    // The first of a name counts, as in `GetTileByName`.
    TileIndex byName;
    for (const TileData& tile : m_Work.masterTiles) byName.try_emplace(tile->Name, tile);
    for (const JsonNode& tile : tiles["Tiles"]) {
        if (!IsRecord(tile) || byName.contains(tile["Name"].AsText())) continue;
        const TileData& read = m_Work.masterTiles.emplace_back(RETileData::CreateFromJSONNode(tile));
        byName.try_emplace(read->Name, read);
    }
    // Only the names from before count: the game lets segments of one file share a name.
    std::set<std::string> known;
    for (const auto& segment : m_Work.masterSegments) known.insert(segment->Name());
    for (const JsonNode& segment : segments["Segments"]) {
        const std::string& name = segment["Name"].AsText();
        if (IsRecord(segment) && !known.contains(name)) AddSegment(segment, name, &byName);
    }
}

void REMain::OfferUnsaved() {
    m_Unsaved = RELevelFiles::ReadUnsaved();
    m_UnsavedOffered = m_Unsaved.has_value();
    if (m_Unsaved) RunEdit::BaseWindow::GetWindow<RunEdit::UnsavedWorkDialog>().Open();
}

void REMain::TakeBackUnsaved() {
    const std::optional<JsonNode> unsaved = std::exchange(m_Unsaved, std::nullopt);
    m_UnsavedOffered = false;
    if (!unsaved) return;
    UnselectAllObjects();
    for (REBaseInstance* entry : Workspace()) entry->Withdraw();
    m_Work.workspaceSegments.clear();
    m_Work.workspaceTiles.clear();
    m_Work.masterSegments.clear();
    m_Work.masterTiles.clear();
    // What was saved stays the measure, so that the work taken back counts as unsaved.
    TakeIn((*unsaved)["Tiles"], (*unsaved)["Segments"]);
    RunEdit::BaseWindow::ReportRefreshRequired();
}

void REMain::DiscardUnsaved() {
    m_Unsaved.reset();
    m_UnsavedOffered = false;
    RELevelFiles::ForgetUnsaved();
}

void REMain::WhenQuitting() {
    if (!Process::QuitSignalled()) return;
    // A signal cannot wait for an answer. An offer not yet answered stays for the next start.
    if (HasUnsavedChanges()) return KeepUnsaved(m_Work);
    if (!m_UnsavedOffered) RELevelFiles::ForgetUnsaved();
}

void REMain::ParseTile(const JsonNode& tileNode) {
    if (!IsRecord(tileNode) || GetTileByName(tileNode["Name"].AsText())) return;
    m_Work.masterTiles.push_back(RETileData::CreateFromJSONNode(tileNode));
}

void REMain::ParseSegment(const JsonNode& segmentNode, const std::string& name) {
    const std::string& chosen = name.empty() ? segmentNode["Name"].AsText() : name;
    if (IsRecord(segmentNode) && !GetSegmentByName(chosen)) AddSegment(segmentNode, chosen);
}

void REMain::AddSegment(const JsonNode& segmentNode, const std::string& name, const TileIndex* tiles) {
    RESegmentInstance& segment = *m_Work.masterSegments.emplace_back(std::make_unique<RESegmentInstance>());
    segment.SetName(name);
    segment.ReadProperties(segmentNode);
    const auto find = [&](const std::string& tileName) {
        if (!tiles) return GetTileByName(tileName);
        const auto found = tiles->find(tileName);
        return found == tiles->end() ? nullptr : found->second;
    };
    for (const JsonNode& tileName : segmentNode["Tiles"]) {
        if (TileData tile = find(tileName.AsText())) {
            AddNewTileWithDataToSegment(std::move(tile), segment);
        } else {
            Log::Warning("Segment '{}': there is no tile '{}'", name, tileName.AsText());
        }
    }
    segment.SetIsDirty(false);
}

// The level storage's answers

std::optional<JsonNode> REMain::ParseDownload(const std::string& name, const std::string& record) {
    std::string fault = "it is no record";
    std::optional<JsonNode> node = JsonNode::Parse(record, &fault);
    if (!node || !node->IsObject()) {
        Log::Error("Error Loading [{}]: {}", name, fault);
        return std::nullopt;
    }
    m_LastUpdateTime = DateTime::Now();
    return node;
}

void REMain::OnTileLoad(const std::string& name, const std::string& record) {
    // A rename in the storage changes the item's key, and leaves the old name inside its record.
    if (std::optional<JsonNode> node = ParseDownload(name, record)) ParseTile(node->Set("Name", name));
}

void REMain::OnSegmentLoad(const std::string& name, const std::string& record) {
    if (const std::optional<JsonNode> node = ParseDownload(name, record)) ParseSegment(*node, name);
}

void REMain::OnRenameSuccess(const std::string& src, const std::string& dest, bool isTile) {
    if (!isTile) {
        if (RESegmentInstance* segment = GetSegmentByName(src)) segment->SetName(dest);
    } else if (const TileData tile = GetTileByName(src)) {
        tile->Name = dest;
        for (const auto& segment : m_Work.masterSegments) {
            if (segment->Holds(*tile)) segment->SetIsDirty(true);
        }
        Save(TempFileName);
    }
}

void REMain::OnDeleteResponse(const std::string& name, bool isTile) {
    isTile ? DeleteTile(GetTileByName(name)) : DeleteSegment(GetSegmentByName(name));
}

// Test runs

void REMain::SetTestTheme(enCellTheme theme) {
    for (ZubboRunEnvironment* environment : environments) {
        if (environment && environment->theme == theme) testEnvironment = environment;
    }
}

void REMain::StartTest() {
    REDataStore::Instance().Subscribers.Clear();
    if (!testEnvironment) SetTestTheme(enCellTheme::City);
    IsInTestingMode = true;
    Save(TempFileName);
    RunEdit::BaseWindow::DestroyAllWindows();

    for (REBaseInstance* entry : Workspace()) entry->Withdraw();
    SceneObject& keeper = Scene::Create("Editor Work");
    Scene::MakePersistent(keeper);
    Safekeeping::Current = &keeper.Add<Safekeeping>();
    Safekeeping::Current->work = std::exchange(m_Work, {});
    // The game knows nothing of the kept work, so the editor answers the window's closing when it is back.
    Application::WhenClosed([] {
        if (Safekeeping::Current) Safekeeping::Current->closeAsked = true;
        ReturnToEditor();
    });

    Instance = nullptr;
    Scene::Load("preloader");
}

/// The files are not read again: they would bring back what has been deleted or renamed since the last save.
bool REMain::ResumeAfterTest() {
    Safekeeping* keeper = std::exchange(Safekeeping::Current, nullptr);
    if (!keeper) return false;
    m_Work = std::move(keeper->work);
    const bool closeAsked = keeper->closeAsked;
    Scene::Destroy(&keeper->Object());
    for (REBaseInstance* entry : Workspace()) Place(*entry);
    StartDownload();
    if (closeAsked) AskToQuit();
    return true;
}
