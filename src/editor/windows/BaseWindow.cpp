/*
 * Owns the editor's floating windows and gives each its frame, drag area and close button.
 * DrawAllWindows goes through the list, and _OnGUI skips a closed window or puts the frame around
 * what _DrawWindow draws. Closing and other deferred actions are queued on REMain instead of
 * running during the draw.
 */
#include "editor/windows/BaseWindow.h"

#include "editor/REMain.h"
#include "editor/RESettings.h"
#include "platform/gui/Gui.h"
#include "platform/shell/Screen.h"

namespace RunEdit {

std::vector<std::unique_ptr<BaseWindow>> BaseWindow::m_Windows;

// REMain::Instance is taken once, here, so it must be set before a window is made; Defer relies on
// it.
BaseWindow::BaseWindow(std::string name, Rectangle area)
    : m_WindowRect(area), m_MainInstance(REMain::Instance), m_WindowName(std::move(name)) {}

BaseWindow& BaseWindow::AddWindowToList(std::unique_ptr<BaseWindow> window) {
    return *m_Windows.emplace_back(std::move(window));
}

void BaseWindow::RemoveWindowFromList(const BaseWindow& window) {
    // The list is the owner, so this destroys the window.
    std::erase_if(m_Windows, [&](const auto& each) { return each.get() == &window; });
}

void BaseWindow::DrawAllWindows() {
    // An error that is logged on the way adds the log window to the list.
    for (std::size_t index = 0; index < m_Windows.size(); ++index) m_Windows[index]->_OnGUI();
}

void BaseWindow::ReportResolutionChange() {
    for (const auto& window : m_Windows) window->OnScreenSizeChanged();
}

void BaseWindow::ReportRefreshRequired() {
    for (const auto& window : m_Windows) window->OnRequiresRefresh();
}

Rectangle BaseWindow::Centered(int width, int height) {
    const Vec2 size(width, height);
    // Rounding half the screen down keeps windows of even size on whole pixels: a screen 1281 wide
    // and a window of 400 give 640 - 200 = 440.
    const Vec2 corner = glm::floor(Screen::Size() / 2.f) - size / 2.f;
    return {corner.x, corner.y, size.x, size.y};
}

Rectangle BaseWindow::BesideToolbox(int width, int height) {
    const Vec2 size(width, height);
    return {RESettings::ToolboxWidth, Screen::Size().y - size.y, size.x, size.y};
}

void BaseWindow::Open() {
    constexpr float kLeastInSight = 10;
    m_IsOpen = true;
    Rectangle& area = m_WindowRect;
    const Vec2 screen = Screen::Size();
    // On a screen 1280 wide, a window of 400 at x = 1275 is past 1270 and moves to 880. The top
    // edge may not be above the screen at all, since the drag area is there.
    if (area.x < -area.width) area.x = 0;
    if (area.x >= screen.x - kLeastInSight) area.x = screen.x - area.width;
    if (area.y < 0) area.y = 0;
    if (area.y >= screen.y - kLeastInSight) area.y = screen.y - area.height;
}

void BaseWindow::_Close() {
    Defer([this] { m_IsOpen = false; });
}

void BaseWindow::Defer(std::function<void()> action) {
    // The action usually holds a bare `this`, so it runs only if the reference shows that the
    // window still exists.
    m_MainInstance->PendingGUIOperations.push_back([self = Ref(this), action = std::move(action)] {
        if (self) action();
    });
}

void BaseWindow::_OnGUI() {
    constexpr float kMargin = 5;
    constexpr float kDragAreaHeight = 28;
    if (!m_IsOpen) return;
    const gui::Scope window = gui::Window(m_WindowName, m_WindowRect);
    const Rectangle closeButton{m_WindowRect.width - CloseButtonWidth - kMargin, kMargin, CloseButtonWidth,
                                CloseButtonHeight};
    // The drag area stops where the close button begins, at 375 for a width of 400, so the two do
    // not overlap.
    const Vec2 dragged = gui::DragHandle({0, 0, closeButton.x, kDragAreaHeight});
    m_WindowRect.x += dragged.x;
    m_WindowRect.y += dragged.y;
    if (gui::Button(closeButton, "X")) _Close();
    gui::Space(RESettings::SmallGap);
    _DrawWindow();
}

}  // namespace RunEdit
