#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "platform/gui/Skin.h"

class Texture;

/// The immediate-mode GUI, for tools. Call it from `Component::DrawGui`: each call draws a control for this frame and
/// reports what the user did to it. Positions are pixels from the top left. It needs no graphics context until a frame
/// is drawn.
///
///     const gui::Scope area = gui::Area("Tools", {0, 0, 200, 400});
///     if (gui::Button("Save")) Save();
namespace gui {

/// Holds a container open until the end of the block.
class [[nodiscard]] Scope {
public:
    explicit Scope(std::function<void()> close) : m_Close(std::move(close)) {}
    /// Closes `inner`, then `outer`.
    Scope(Scope outer, Scope inner);
    Scope(Scope&& other) noexcept : m_Close(std::exchange(other.m_Close, nullptr)) {}
    ~Scope() {
        if (m_Close) m_Close();
    }

private:
    std::function<void()> m_Close;
};

/// Holds from the next pass on.
void SetSkin(const Skin& skin);
/// Multiplies the colour of text and pictures for as long as it is open.
Scope Tint(Color color);
Vec2 MousePosition();
/// A text field had the keyboard, or had asked for it, when the last pass ended. Unlike the rest, this may be asked at
/// any time.
bool HasKeyboard();
/// A mouse button came up in this frame, and no control had captured it.
bool MouseReleasedOnNothing();

// Containers. What they hold is laid out from top to bottom.

/// A fixed panel, below all windows. The name tells it from the others and is not shown.
Scope Area(std::string_view name, Rectangle area);
/// The same in the colour of a title bar, for one row.
Scope HeaderArea(std::string_view name, Rectangle area);
/// A see-through card that fits its content and takes no input. `pivot` is the point of it, from 0 to 1 on each axis,
/// that lies at `position`.
Scope Overlay(std::string_view name, Vec2 position, Vec2 pivot = {});
/// A floating window, which is drawn taller than `area` while its content needs that.
Scope Window(std::string_view title, Rectangle area);
/// Makes part of a window a handle; gives how far the user dragged it in this frame.
Vec2 DragHandle(Rectangle area);
/// Fills the rest of its container.
Scope ScrollView(Vec2& position);
/// Sunken, and of the given height.
Scope ScrollBox(Vec2& position, float height);
/// The height of a scroll box that shows that many labels, one a line, before it scrolls.
float ScrollBoxHeight(int lines);
/// Lays its controls out from left to right. With `shares`, a control without a width gets that part of the row.
Scope Row(int shares = 0);
/// Tells its controls from others of the same label in the container.
Scope Identity(std::string_view unique);
/// The same, and for scripts too, which find them as "NAME/LABEL".
Scope Group(std::string_view name);
/// Rows of one height, of which only those in sight are drawn.
void List(int count, const std::function<void(int index)>& drawRow);

// Laid-out controls. One without a width takes the rest of the line.

/// Downwards, or to the right in a row.
void Space(float pixels);
/// In a row: skips to where only `width` is left.
void AlignRight(float width);
/// Marks the line that is drawn next as selected.
void HighlightLine();
/// Wraps at the container's edge, except in a row.
void Label(std::string_view text, const Style& style = {});
bool Button(std::string_view text, Vec2 size = {}, const Style& style = {});
/// A button that looks like a closed drop-down; scripts find it by `name` too.
bool DropDownButton(std::string_view name, std::string_view text, float width = 0);
/// One column of choices, which scrolls when it is long. True when one was picked.
bool SelectionList(std::span<const std::string> items, int& selected, float width = 0, const Style& style = {});
/// Gives the state after this frame.
bool Toggle(std::string_view text, bool isOn);

struct TextFieldState {
    bool changed = false;
    /// Return, Escape and a click elsewhere take the focus away.
    bool focused = false;
};
/// While it has the focus it shows what is being typed, whatever `text` is set to. The name is not shown.
TextFieldState TextField(std::string_view name, std::string& text, float width = 0);
/// Gives the keyboard to the next text field of this pass, with its text selected, so that what is typed replaces it.
/// The field takes the keys from the next pass on; in between `HasKeyboard` already answers true, so that nothing
/// typed at once reaches the scene's shortcuts.
void FocusNextTextField();

/// Of the last control or row, as the fixed controls take it.
Rectangle LastRectangle();
/// Makes the last label, or the row that holds it, something to click: whether the pointer is on its visible part or
/// on the line to the right of it.
bool PointerIsOnLast();

// Fixed controls. Their places count from the corner of the open container, or of the screen outside any.

void Label(Rectangle area, std::string_view text, const Style& style = {});
bool Button(Rectangle area, std::string_view text, const Style& style = {});
/// The texture must live until the frame has been drawn.
void Picture(Rectangle area, const Texture& texture);
/// Gives the value after this frame, which runs from `left` to `right - thumbSize`.
float HorizontalScrollBar(Rectangle area, float value, float thumbSize, float left, float right);
/// Shows through `area` the part of `content` that begins `position` from its corner.
Scope ScrollView(Rectangle area, Vec2& position, Rectangle content);

}  // namespace gui
