#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Math.h"
#include "platform/scene/Ref.h"

class REMain;

namespace RunEdit {

/// A floating window of the editor. There is at most one of each class; closed, it keeps its place and its contents.
class BaseWindow : public Referable {
public:
    static constexpr float CloseButtonWidth = 20;
    static constexpr float CloseButtonHeight = 20;

    /// Makes it if there is none yet.
    template <class T>
    static T& GetWindow() {
        for (const auto& window : m_Windows) {
            if (auto* found = dynamic_cast<T*>(window.get())) return *found;
        }
        return static_cast<T&>(AddWindowToList(std::make_unique<T>()));
    }
    static BaseWindow& AddWindowToList(std::unique_ptr<BaseWindow> window);
    static void RemoveWindowFromList(const BaseWindow& window);
    static void DrawAllWindows();
    static void ReportResolutionChange();
    static void ReportRefreshRequired();
    static void DestroyAllWindows() { m_Windows.clear(); }

    /// Also brings it back if it was left out of reach.
    virtual void Open();
    /// In the next frame step.
    void _Close();
    bool IsOpen() const { return m_IsOpen; }
    virtual void OnScreenSizeChanged() {}
    virtual void OnRequiresRefresh() {}

    Rectangle m_WindowRect;

protected:
    BaseWindow(std::string name, Rectangle area);

    /// In the middle of the screen.
    static Rectangle Centered(int width, int height);
    /// In the bottom corner beside the toolbox.
    static Rectangle BesideToolbox(int width, int height);

    /// What lies below the title bar.
    virtual void _DrawWindow() = 0;
    /// Runs the action in the next frame step, unless the window is gone by then.
    void Defer(std::function<void()> action);

    Ref<REMain> m_MainInstance;
    Vec2 m_ScrollVector;

private:
    void _OnGUI();

    static std::vector<std::unique_ptr<BaseWindow>> m_Windows;

    std::string m_WindowName;
    bool m_IsOpen = false;
};

}  // namespace RunEdit
