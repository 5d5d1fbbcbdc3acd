#pragma once

#include "core/TrackEnums.h"
#include "editor/RESettings.h"
#include "editor/controls/GUIPopup.h"
#include "editor/controls/REGUIFloatWidget.h"
#include "editor/windows/BaseWindow.h"

namespace RunEdit {

/// Chooses where a test run takes place, and starts it.
class TestSettingsWindow : public BaseWindow {
public:
    TestSettingsWindow();

private:
    void _DrawWindow() override;

    GUIPopup m_TypeDropDown, m_ThemeDropDown;
    enCellTheme tempCellTheme;
};

/// Edits what every coin set is computed from.
class GlobalCoinSettingsWindow : public BaseWindow {
public:
    GlobalCoinSettingsWindow();

private:
    void _DrawWindow() override;

    REGUIFloatWidget m_CoinHeightCurve{"Curve Height", RESettings::CoinHeightCurve};
    REGUIFloatWidget m_CoinLength{"Length", RESettings::CoinLength};
    REGUIFloatWidget m_CoinsPerSet{"Coins Per Set", static_cast<float>(RESettings::CoinNumberPerSpawn)};
};

/// Shows the captured log.
class DebugLogWindow : public BaseWindow {
public:
    static constexpr int WindowWidth = 400;
    static constexpr int WindowHeight = 400;

    DebugLogWindow() : BaseWindow("Logs", BesideToolbox(WindowWidth, WindowHeight)) {}

private:
    void _DrawWindow() override;
};

/// Asks what becomes of the changes since the last save before the editor ends.
class QuitDialog : public BaseWindow {
public:
    QuitDialog() : BaseWindow("Unsaved Changes", Centered(RESettings::DialogWidth, RESettings::DialogHeight)) {}

private:
    void _DrawWindow() override;
};

/// Offers back, at a start, the work that a quit signal ended without a save.
class UnsavedWorkDialog : public BaseWindow {
public:
    UnsavedWorkDialog() : BaseWindow("Unsaved Work", Centered(RESettings::DialogWidth, RESettings::DialogHeight)) {}

private:
    void _DrawWindow() override;
};

}  // namespace RunEdit
