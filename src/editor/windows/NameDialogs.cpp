/*
 * Runs the dialogs that name a new segment or tile or rename an existing item. A subclass's Open
 * supplies the suggested name through OpenWith, the shared window checks it while the user types
 * and again on the button, and only a name without objection reaches the subclass's Confirm, after
 * which the dialog closes.
 */
#include "editor/windows/NameDialogs.h"

#include "editor/REMain.h"
#include "editor/RESettings.h"
#include "editor/REUtility.h"
#include "editor/scene/RESegmentInstance.h"
#include "platform/gui/Gui.h"
#include "platform/text/Strings.h"

namespace RunEdit {

// The verb is kept as a view, so its text must outlive the dialog, as a string literal does.
NameDialog::NameDialog(std::string title, std::string_view verb, bool isTile)
    : BaseWindow(std::move(title), Centered(RESettings::DialogWidth, RESettings::DialogHeight)),
      IsTile(isTile),
      m_Verb(verb) {}

void NameDialog::OpenWith(std::string name) {
    m_NewName = std::move(name);
    m_FocusesName = true;
    BaseWindow::Open();
}

void NameDialog::RunDuplicateCheck() {
    const bool isTaken = IsTile ? m_MainInstance->GetTileByName(m_NewName) != nullptr
                                : m_MainInstance->GetSegmentByName(m_NewName) != nullptr;
    // Trimming serves the blank test only: " a " is looked up and confirmed with its spaces.
    m_Objection = Strings::Trim(m_NewName).empty() ? "A name is needed." : isTaken ? "Name already in use." : "";
}

void NameDialog::_DrawWindow() {
    constexpr float kGap = 20;
    if (std::exchange(m_FocusesName, false)) gui::FocusNextTextField();
    if (gui::TextField("Name", m_NewName).changed) RunDuplicateCheck();
    gui::Space(kGap);
    {
        // Drawn when it is empty too, so that the button stays where it is.
        const gui::Scope yellow = gui::Tint(Colors::Yellow);
        REUtility::Label(m_Objection);
    }
    if (!gui::Button(m_Verb)) return;
    // An unedited suggestion has not been checked since opening, and a name can be taken after the
    // last keystroke.
    RunDuplicateCheck();
    if (!m_Objection.empty()) return;
    Confirm(m_NewName);
    _Close();
}

void CreateSegmentDialog::Open() {
    OpenWith(m_MainInstance->NextSegmentName());
}

void CreateSegmentDialog::Confirm(const std::string& name) {
    m_MainInstance->CreateNewSegmentInWorkspace(name);
}

void CreateTileDialog::Open() {
    OpenWith(m_MainInstance->NextTileName());
}

void CreateTileDialog::OpenFor(RESegmentInstance* segment) {
    // Set before Open, so that Confirm finds the target segment.
    SegmentToAddTo = segment;
    Open();
}

void CreateTileDialog::Confirm(const std::string& name) {
    if (SegmentToAddTo) {
        m_MainInstance->CreateNewTileInSegment(*SegmentToAddTo, name);
    } else {
        m_MainInstance->CreateNewTileInWorkspace(name);
    }
}

void RenameDialog::Confirm(const std::string& name) {
    REDataStore::Instance().Rename(OriginalName, name, IsTile);
}

}  // namespace RunEdit
