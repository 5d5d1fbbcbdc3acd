/*
 * Draws the editor's interface anew on each call of DrawGui: the full set of panels or, if a
 * setting asks for it, the reduced view for a device. A button's action follows its drawing in the
 * same statement, or is queued in PendingGUIOperations. The panels report whether the pointer or a
 * click was theirs, which is gathered in HasInteractedWithGUILastFrame; the camera's zoom reads
 * that flag to leave the wheel alone. Saving and loading leave a notice, which is drawn last and
 * expires by itself.
 */
#include "editor/REMain.h"

#include "core/library/stamp/CurrentCompileTime.h"
#include "editor/scene/RESegmentInstance.h"
#include "editor/windows/ExplorerWindows.h"
#include "editor/windows/NameDialogs.h"
#include "editor/windows/ToolWindows.h"
#include "platform/base/Clock.h"
#include "platform/config/Settings.h"
#include "platform/gui/Gui.h"
#include "platform/gui/Host.h"
#include "platform/input/Input.h"
#include "platform/shell/Screen.h"
#include "platform/text/Numbers.h"

using namespace RunEdit;

namespace {

constexpr float kToolboxGap = 24;
constexpr float kToolHeight = 28;
constexpr float kNoticeSeconds = 6;
/// Pure red is hard to read on the dark panels.
constexpr Color kRed = Color::Hex(0xff6a60);

// Plain text with no tie to the key handling, so a changed shortcut has to be changed here too.
constexpr std::string_view kHelp[]{
    "Up, Down, Left, Right - Move Camera (+Ctrl = Rotate Camera)",
    "W, A, S, D - Move Object (+Shift = Move End Position)",
    "R, F - Raise/Lower Object (+Shift = Move End Position)",
    "Q, E - Rotate Object (+Shift = Change End Rotation)",
    "Comma, Period - Rotate 90 Degrees",
    "Left Bracket, Right Bracket - Change Lane",
    "Ctrl + D - Duplicate Object",
    "Delete - Delete the currently selected object",
    "Equals - When testing to return to editor",
};

bool Tool(std::string_view text) {
    return gui::Button(text, {0, kToolHeight});
}

// For windows that open without an argument. "New Tile" calls Tool itself, since its dialog has to
// be told what it opens for.
template <class Window>
void WindowTool(std::string_view text) {
    if (Tool(text)) BaseWindow::GetWindow<Window>().Open();
}

void DrawHelp() {
    gui::Space(RESettings::SmallGap);
    if (!REUtility::ShortcutHeld(Key::H)) return REUtility::Label("Hold 'H' for Shortcuts");
    REUtility::Label("RUN ENGINE - HELP", RESettings::LabelSelectedStyle());
    for (const std::string_view line : kHelp) REUtility::Label(line);
}

}  // namespace

// Levels other than error and warning stay white.
Color RELog::Tint() const {
    return LType == Log::Level::Error ? kRed : LType == Log::Level::Warning ? Colors::Yellow : Colors::White;
}

void REMain::DrawGui() {
    if (IsInTestingMode) return;
    if (Settings::Flag("editor.liveDevice")) {
        OnGUI_LiveDevice();
    } else {
        // The flag is only raised here, never cleared, so a panel that was not touched cannot wipe
        // out the answer of an earlier one. The operator does not short-circuit either: each panel
        // is drawn even if the flag is already set.
        HasInteractedWithGUILastFrame |= DrawToolbox();
        HasInteractedWithGUILastFrame |= DrawHierarchy();
        // Of several selected objects the last in the list is inspected; with none, null is passed
        // and nothing is drawn.
        DrawInspectorWindow(m_SelectedHierarchyObjects.empty() ? nullptr : m_SelectedHierarchyObjects.back().Get());
        DrawStatus();
        BaseWindow::DrawAllWindows();
        HasInteractedWithGUILastFrame |= gui::Covers(Input::MousePosition());
    }
    DrawNotice();
}

// True while the pointer is over the strip, even if no button was clicked.
bool REMain::DrawToolbox() {
    const Rectangle place{0, 0, RESettings::ToolboxWidth, Screen::Size().y};
    const gui::Scope area = gui::Area("Toolbox", place);
    WindowTool<CreateSegmentDialog>("New Seg.");
    if (Tool("New Tile")) BaseWindow::GetWindow<CreateTileDialog>().OpenFor(nullptr);
    gui::Space(kToolboxGap);
    DrawFileButtons();
    gui::Space(kToolboxGap);
    WindowTool<GlobalCoinSettingsWindow>("Coin Sett.");
    gui::Space(kToolboxGap);
    WindowTool<SegmentExplorerWindow>("Segments");
    WindowTool<TileExplorerWindow>("Tiles");
    gui::Space(kToolboxGap);
    WindowTool<TestSettingsWindow>("Test");
    gui::Space(kToolboxGap);
    WindowTool<DebugLogWindow>("Logs");
    // A square as wide as the toolbox, at its lower end: in a strip 100 wide and 900 high it
    // starts at 800.
    if (m_BremsFace) gui::Picture({0, place.height - place.width, place.width, place.width}, *m_BremsFace);
    return place.Contains(gui::MousePosition());
}

void REMain::DrawFileButtons() {
    // A function, not a text made in advance, because the counts must be taken after Load has
    // added to them.
    const auto contents = [this] {
        return fmt::format("{} tiles and {} segments", m_Work.masterTiles.size(), m_Work.masterSegments.size());
    };
    // Saving happens only on a click, and the notice appears only if it succeeded.
    if (Tool("Save") && Save(LevelDataFileName)) {
        ShowNotice({Log::Level::Info, fmt::format("Saved {} in {}", contents(), RELevelFiles::Folder().string())});
    }
    if (Tool("Load") && Load(LevelDataFileName)) ShowNotice({Log::Level::Info, "The editor now has " + contents()});
}

bool REMain::DrawHierarchy() {
    constexpr float kHeader = RESettings::WindowHeaderHeight;
    const Rectangle column{Screen::Size().x - RESettings::HierarchyWidth, 0, RESettings::HierarchyWidth,
                           Screen::Size().y};
    {
        // The braces end the header's scopes before the list's area begins; without them the list
        // would be laid out inside the header.
        const gui::Scope header = gui::HeaderArea("Workspace Header", {column.x, 0, column.width, kHeader});
        const gui::Scope row = gui::Row();
        REUtility::Label("Workspace", RESettings::LabelSelectedStyle());
    }
    const gui::Scope area = gui::Area("Workspace", {column.x, kHeader, column.width, column.height - kHeader});
    const gui::Scope view = gui::ScrollView(m_WorkspaceHierarchyScrollVector);
    const std::vector<REBaseInstance*> entries = Workspace();
    for (REBaseInstance* entry : entries) entry->_DrawGUIInHierarchy(0);
    if (entries.empty()) {
        REUtility::Label("Add a new Segment / Tile to the workspace to get started. Use the toolbar to do so.");
    }
    return column.Contains(gui::MousePosition());
}

// Raises the flag if the inspector was used and otherwise leaves it, so what the other panels
// reported stands.
void REMain::DrawInspectorWindow(REBaseInstance* object) {
    if (object && object->_DrawInspectorWindow()) HasInteractedWithGUILastFrame = true;
}

void REMain::DrawStatus() const {
    using Numbers::Grouped;
    const gui::Scope overlay =
        gui::Overlay("Status", {RESettings::ToolboxWidth + RESettings::SmallGap, RESettings::SmallGap});
    REUtility::Label("Level Editor", RESettings::LabelSelectedStyle());
    REUtility::Label(fmt::format("Build: {}", CurrentCompileTime::Time));
    REUtility::Label(
        fmt::format("Cam Zoom: {}   /   Cam Height: {}", Grouped(m_CameraZoom, 2), Grouped(m_CameraHeight, 2)));
    REUtility::Label("Grid Size: " + Grouped(RESettings::Gridstep, 1));
    REUtility::Label(fmt::format("Requests In Progress: {}", REDataStore::RequestsInProgress));
    REUtility::Label(fmt::format("Testing Speeds: Min[{}] / Max[{}] / Current[{}]", Grouped(GameConstants::MinSpeed, 3),
                                 Grouped(GameConstants::MaxSpeed, 3), Grouped(TestingSpeed, 3)));
    // The time is set when a downloaded record has been parsed, so until then there is none to
    // show.
    REUtility::Label(m_LastUpdateTime ? "Last Update: " + m_LastUpdateTime->ToString() : "No data downloaded");
    DrawHelp();
    DrawPolyCountWarning();
}

void REMain::DrawPolyCountWarning() const {
    bool hasHeading = false;
    for (const auto& segment : m_Work.masterSegments) {
        const int count = segment->MaxPolyCount();
        // A count equal to the limit is still accepted.
        if (count <= RESettings::PolyCountWarning) continue;
        // The exchange returns the old value and sets the new one, so the heading appears once,
        // before the first segment listed, and not at all if none is.
        if (!std::exchange(hasHeading, true)) {
            gui::Space(RESettings::SmallGap);
            REUtility::Label("####### Poly counts high on following segments ####### ");
        }
        // Lives for one pass of the loop, so each segment's line has its own colour.
        const gui::Scope tint = gui::Tint(count > RESettings::PolyCountError ? kRed : Colors::Yellow);
        REUtility::Label(fmt::format("'{}' Sequential Poly Count: {}", segment->Name(), count));
    }
}

// There is one notice at a time: a new one replaces the last and starts the six seconds afresh.
void REMain::ShowNotice(RELog notice) {
    m_Notice = std::move(notice);
    m_NoticeEnd = Clock::RealTime() + kNoticeSeconds;
}

void REMain::DrawNotice() const {
    if (Clock::RealTime() >= m_NoticeEnd) return;
    // In the middle of the view that the toolbox and an inspector leave, which would cover it.
    const float middle =
        (RESettings::ToolboxWidth + Screen::Size().x - RESettings::HierarchyWidth - RESettings::InspectorWidth) / 2;
    // With a toolbox of 100, a hierarchy of 200, an inspector of 300 and a screen of 1600, the
    // middle is 600, halfway between 100 and 1100.
    const gui::Scope overlay = gui::Overlay("Notice", {middle, Screen::Size().y - RESettings::Gap}, {0.5f, 1});
    const gui::Scope tint = gui::Tint(m_Notice.Tint());
    REUtility::Label(m_Notice.Message);
}

/// All that a device shows, on which a level is downloaded and tried.
void REMain::OnGUI_LiveDevice() {
    constexpr float kThumbSize = 0.1f;
    const Vec2 screen = Screen::Size();
    // The order of the checks matters: a running download hides the rest, then comes the download
    // button while there is no data, and only after that the speed bar and the play button.
    if (REDataStore::IsDownloadingNewData) {
        const gui::Scope overlay = gui::Overlay("Download", screen / 2.f, Vec2(0.5f));
        return REUtility::Label("Downloading");
    }
    if (!m_LastUpdateTime) {
        // The button covers the whole screen, notice and all, so it tells why the last download came to nothing.
        const bool failed = Clock::RealTime() < m_NoticeEnd && m_Notice.LType == Log::Level::Warning;
        if (gui::Button({0, 0, screen.x, screen.y}, failed ? "Download\n\n" + m_Notice.Message : "Download")) {
            PendingGUIOperations.push_back([] { REDataStore::Instance().Load(); });
        }
        return;
    }
    const Rectangle bar{0.2f * screen.x, 0.2f * screen.y, 0.6f * screen.x, 0.3f * screen.y};
    // The range is longer by the thumb's size, as the value marks the thumb's near edge: without
    // the extra length the highest speed could not be reached.
    TestingSpeed = gui::HorizontalScrollBar(bar, TestingSpeed, kThumbSize, GameConstants::MinSpeed,
                                            GameConstants::MaxSpeed + kThumbSize);
    // The lowest position of the bar does not mean a fixed speed but one that increases, and the
    // label below says so.
    IsIncrementingSpeed = TestingSpeed <= GameConstants::MinSpeed;
    gui::Label(REUtility::Add(bar, {RESettings::Gap, 0.1f * screen.y}),
               "Speed: " + (IsIncrementingSpeed ? "Incrementing" : Numbers::Grouped(TestingSpeed, 3)));
    const float half = std::floor(screen.y / 2);
    if (gui::Button({0, half, screen.x, half}, "Play! " + m_LastUpdateTime->ToString())) {
        // Queued because StartTest destroys the windows and empties the workspace, which must not
        // happen in the middle of drawing.
        PendingGUIOperations.push_back([this] { StartTest(); });
    }
}
