/*
 * Draws a searchable, scrollable list of master list entries, with buttons that act on the
 * selected one. The base class runs each pass in a fixed order, search field, filtered list, add
 * buttons, delete button, and reaches the entries through index-based virtual methods that the
 * tile and segment windows supply. Indices can shift between passes, so the selection refers to
 * the item itself. Add and delete actions go through Defer and look at the selection again when
 * they run.
 */
#include "editor/windows/ExplorerWindows.h"

#include "editor/REMain.h"
#include "editor/REUtility.h"
#include "editor/model/RETileData.h"
#include "editor/scene/RESegmentInstance.h"
#include "platform/gui/Gui.h"
#include "platform/text/Strings.h"

namespace RunEdit {

ExplorerWindow::ExplorerWindow(std::string title)
    : BaseWindow(std::move(title), BesideToolbox(RESettings::ExplorerWidth, RESettings::ExplorerHeight)) {}

void ExplorerWindow::Open() {
    SelectNone();
    BaseWindow::Open();
}

void ExplorerWindow::_DrawWindow() {
    constexpr float kSearchWidth = 200;
    {
        const gui::Scope row = gui::Row();
        REUtility::Label("Search:");
        gui::AlignRight(kSearchWidth);
        gui::TextField("Search:", m_SearchTerm);
    }
    DrawList();
    DrawAddButtons();
    if (gui::Button("Delete", {}, RESettings::ButtonRedStyle())) Defer([this] { DeleteSelected(); });
}

void ExplorerWindow::DrawList() {
    // The title, the search and the two rows of buttons.
    constexpr float kHeightOfTheRest = 128;
    std::vector<int> found;
    for (int index = 0; index < Count(); ++index) {
        if (Strings::Contains(NameAt(index), m_SearchTerm)) found.push_back(index);
    }
    const gui::Scope box = gui::ScrollBox(m_ScrollVector, m_WindowRect.height - kHeightOfTheRest);
    gui::List(static_cast<int>(found.size()), [&](int line) {
        const int index = found[line];
        if (IsSelected(index)) gui::HighlightLine();
        {
            const gui::Scope row = gui::Row();
            DrawRowStart(index);
            REUtility::EntryLabel(NameAt(index), IsSelected(index));
        }
        // Follows the inner block so that the row's scope has ended before the last GUI object is
        // looked up.
        REUtility::CheckLastGUIObjectMouseDown([&] { Select(index); });
    });
}

int TileExplorerWindow::Count() const {
    return static_cast<int>(m_MainInstance->GetMasterTileList().size());
}

std::string TileExplorerWindow::NameAt(int index) const {
    return m_MainInstance->GetMasterTileList()[index]->Name;
}

bool TileExplorerWindow::IsSelected(int index) const {
    // Once the selected tile has no owner left, lock() gives null and no row is highlighted.
    return m_SelectedTile.lock() == m_MainInstance->GetMasterTileList()[index];
}

void TileExplorerWindow::Select(int index) {
    m_SelectedTile = m_MainInstance->GetMasterTileList()[index];
}

void TileExplorerWindow::DrawAddButtons() {
    const gui::Scope row = gui::Row(2);
    if (gui::Button("Add To Workspace")) {
        Defer([this] {
            // Locking inside the deferred call skips a tile that has gone since the click, and
            // keeps a living one alive for the call.
            if (const RETileDataPtr tile = m_SelectedTile.lock()) m_MainInstance->AddToWorkspace(tile);
        });
    }
    if (gui::Button("Add To Segment")) {
        Defer([this] {
            if (const RETileDataPtr tile = m_SelectedTile.lock()) m_MainInstance->AddToSegment(tile);
        });
    }
}

void TileExplorerWindow::DeleteSelected() {
    if (const RETileDataPtr tile = m_SelectedTile.lock()) REDataStore::Instance().Delete(tile->Name, true);
}

RESegmentInstance& SegmentExplorerWindow::SegmentAt(int index) const {
    return *m_MainInstance->GetMasterSegmentList()[index];
}

int SegmentExplorerWindow::Count() const {
    return static_cast<int>(m_MainInstance->GetMasterSegmentList().size());
}

std::string SegmentExplorerWindow::NameAt(int index) const {
    // The list shows and searches this name, whereas DeleteSelected passes Name() to the storage.
    return SegmentAt(index)._GetHeirarchyName();
}

bool SegmentExplorerWindow::IsSelected(int index) const {
    return m_SelectedSegment == &SegmentAt(index);
}

void SegmentExplorerWindow::Select(int index) {
    m_SelectedSegment = &SegmentAt(index);
}

void SegmentExplorerWindow::DrawRowStart(int index) {
    RESegmentInstance& segment = SegmentAt(index);
    // Every row has a toggle labelled " Test", so the index is what tells them apart.
    const gui::Scope unique = gui::Identity(std::to_string(index));
    const gui::Scope group = gui::Group(segment.Name());
    segment.SetShouldTest(gui::Toggle(" Test", segment.ShouldTest()));
    gui::Space(RESettings::SmallGap);
}

void SegmentExplorerWindow::DrawAddButtons() {
    if (!gui::Button("Add To Workspace")) return;
    Defer([this] {
        // Open and OnRequiresRefresh clear the selection, so it may be none by the time this runs.
        if (m_SelectedSegment) m_MainInstance->AddToWorkspace(*m_SelectedSegment);
    });
}

void SegmentExplorerWindow::DeleteSelected() {
    if (m_SelectedSegment) REDataStore::Instance().Delete(m_SelectedSegment->Name(), false);
}

}  // namespace RunEdit
