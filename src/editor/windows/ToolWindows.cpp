/*
 * Implements the editor's smaller windows: test run settings, global coin settings, the log, and
 * the two dialogs about unsaved changes. Each redraws its whole content from current state in
 * every pass and acts at once on what its controls return. Starting a test and taking back unsaved
 * work are the exceptions, as they are queued on the main instance's PendingGUIOperations.
 */
#include "editor/windows/ToolWindows.h"

#include "editor/REMain.h"
#include "editor/model/RERecord.h"
#include "platform/gui/Gui.h"
#include "platform/shell/Application.h"
#include "track/environments/ZubboRunEnvironment.h"

namespace RunEdit {

namespace {

// Stores the value and tells the listeners only if it differs: 3 over 3 raises nothing, while 3 to
// 4 raises the event with 4 already in place. The windows call this in every pass, so without the
// test the listeners would be told each time.
template <class T>
void ChangeCoinSetting(T& setting, T value) {
    if (std::exchange(setting, value) == value) return;
    RESettings::OnCoinSettingsChanged.Raise(&RECoinSettingsListener::OnGlobalCoinSettingsChanged);
}

}  // namespace

TestSettingsWindow::TestSettingsWindow()
    : BaseWindow("Test Settings", Centered(RESettings::DialogWidth, RESettings::DialogHeight)),
      tempCellTheme(REMain::testEnvironment ? REMain::testEnvironment->theme : enCellTheme::City) {
    // Higher up than the dialogs, to leave room for an open list.
    m_WindowRect.y -= m_WindowRect.height / 2;
}

void TestSettingsWindow::_DrawWindow() {
    tempCellTheme = m_ThemeDropDown.Choose("Theme:", tempCellTheme);
    // Applied in every pass, so a chosen theme holds even if the window is closed without pressing
    // Test.
    m_MainInstance->SetTestTheme(tempCellTheme);
    gui::Space(RESettings::SmallGap);
    REMain::testSubTheme = m_TypeDropDown.Choose("Type:", REMain::testSubTheme);
    gui::Space(RESettings::Gap);
    if (!gui::Button("Test")) return;
    // Captures the main instance rather than this window, so the queued call does not depend on
    // the window, which closes right away.
    m_MainInstance->PendingGUIOperations.push_back([main = m_MainInstance] { main->StartTest(); });
    _Close();
}

GlobalCoinSettingsWindow::GlobalCoinSettingsWindow()
    : BaseWindow("Global Coin Settings", Centered(RESettings::CoinDialogWidth, RESettings::DialogHeight)) {}

void GlobalCoinSettingsWindow::_DrawWindow() {
    ChangeCoinSetting(RESettings::CoinHeightCurve, m_CoinHeightCurve.OnDraw());
    ChangeCoinSetting(RESettings::CoinLength, m_CoinLength.OnDraw());
    ChangeCoinSetting(RESettings::CoinNumberPerSpawn, ToWholeNumber(m_CoinsPerSet.OnDraw()));
}

void DebugLogWindow::_DrawWindow() {
    constexpr float kHeightOfTheRest = 46;
    const gui::Scope box = gui::ScrollBox(m_ScrollVector, m_WindowRect.height - kHeightOfTheRest);
    for (const RELog& record : REMain::DebugLogs) {
        const gui::Scope tint = gui::Tint(record.Tint());
        REUtility::Label(record.Message);
    }
}

void QuitDialog::_DrawWindow() {
    REUtility::Label("The level has changes since the last save.");
    gui::Space(RESettings::SmallGap);
    const gui::Scope row = gui::Row(3);
    // A save that fails says why, and leaves the dialog open.
    if (gui::Button("Save and Quit") && m_MainInstance->Save(REMain::LevelDataFileName)) Application::Quit();
    if (gui::Button("Discard and Quit")) {
        m_MainInstance->DiscardUnsaved();
        Application::Quit();
    }
    if (gui::Button("Go On Editing")) _Close();
}

void UnsavedWorkDialog::_DrawWindow() {
    REUtility::Label("The editor ended with unsaved changes.");
    gui::Space(RESettings::SmallGap);
    const gui::Scope row = gui::Row(2);
    if (gui::Button("Take Them Back")) {
        m_MainInstance->PendingGUIOperations.push_back([main = m_MainInstance] { main->TakeBackUnsaved(); });
        _Close();
    }
    if (gui::Button("Discard Them")) {
        m_MainInstance->DiscardUnsaved();
        _Close();
    }
}

}  // namespace RunEdit
