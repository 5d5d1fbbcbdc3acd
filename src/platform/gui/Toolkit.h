#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/gui/Host.h"
#include "platform/gui/Skin.h"
#include "platform/gui/StandIns.h"

class Texture;
struct ImFont;
struct ImGuiContext;
struct ImGuiWindow;

namespace gui::detail {

/// The one Dear ImGui context, with what the files of this folder keep beside it. Not for use outside them.
class Toolkit {
public:
    /// How an open container places what it holds.
    struct Layout {
        /// The screen point from which fixed controls count.
        Vec2 origin;
        int openRows = 0;
        bool rowIsEmpty = true;
        float shareWidth = 0;
    };

    struct Item {
        Sighting sighting;
        Rectangle area;
        const ImGuiWindow* window = nullptr;
        bool isControl = false;
    };

    Toolkit();
    ~Toolkit();
    /// Starts the toolkit and the pass if need be.
    static Toolkit& InPass();

    ImFont* Font(const std::string& path);
    /// Notes a label or control for scripts, if it is in sight. `name` ends its path.
    Item* Record(std::string_view name, std::string_view label, Rectangle area, bool isControl);

    void BeginPass();
    void EndPass();
    void Draw() const;
    /// The front window that takes input at that point from the top left.
    const ImGuiWindow* WindowAt(Vec2 point) const;

    static inline Skin skin;
    static constexpr const char* kCanvasName = "##Canvas";
    static constexpr std::string_view kTooManyCharacters =
        "The text fields have met too many different characters beyond U+FFFF to keep them apart.";

    bool isInPass = false;
    bool hasKeyboard = false;
    /// The next text field is to take the keyboard.
    bool focusesNextField = false;
    /// A text field of this pass has asked for the keyboard, which it gets in the next.
    bool hasAskedForKeyboard = false;
    bool releasedOnNothing = false;
    Color tint;
    std::map<const ImGuiWindow*, int> fixedControls;
    std::string path;
    std::vector<Layout> layouts;
    std::vector<Item> items;
    /// Where each scroll view stood after the last pass, to notice that its owner has moved it.
    std::map<unsigned, Vec2> scrollPositions;
    StandIns standIns;
    /// Typed in this frame and holding stand-ins, which the toolkit would filter out as keys: the text field that has
    /// the keyboard inserts it itself.
    std::string typedAside;

private:
    void ApplySkin();
    void BuildFonts();
    void FeedInput();
    void TakeTypedText(const std::string& typed);

    ImGuiContext* m_Context;
    std::optional<Skin> m_AppliedSkin;
    /// None for a font that is wanted and not yet built.
    std::map<std::string, ImFont*> m_Fonts;
    std::unique_ptr<Texture> m_Atlas;
};

}  // namespace gui::detail
