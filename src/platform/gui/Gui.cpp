/*
 * Wraps ImGui in controls and containers that are closed by the Scope they return. Containers push
 * a layout and extend the path in the toolkit of the current pass; controls are either laid out
 * one after another through Advance, or put at a given rectangle through FixedPlace. Many of them
 * also record their name, text and screen area with the toolkit. Scopes have to close in the
 * reverse order of opening, because ImGui's stacks and the toolkit's layouts are unwound by them.
 */
#include "platform/gui/Gui.h"

#include <fmt/format.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "platform/base/Log.h"
#include "platform/gui/Toolkit.h"
#include "platform/render/Texture.h"
#include "platform/shell/Screen.h"
#include "platform/text/Strings.h"

namespace gui {

namespace {

using detail::Toolkit;

constexpr float kTitleHeight = 30;
constexpr float kWindowRounding = 6;
constexpr float kOverlayOpacity = 0.78f;
/// An area narrower than this gives up most of its padding.
constexpr float kNarrowArea = 100;
constexpr float kLongestList = 12.5f;  // Lines; the half shows that there is more.
// Used both to pad sunken boxes and to compute their height in ScrollBoxHeight, so the two agree.
const Vec2 kSunkenPadding(6, 4);

constexpr ImGuiWindowFlags kBare = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoNav |
                                   ImGuiWindowFlags_NoScrollWithMouse;
// For areas, overlays and the canvas: a click on them does not raise them over a gui::Window.
constexpr ImGuiWindowFlags kBehind =
    kBare | ImGuiWindowFlags_NoBringToFrontOnFocus | ImGuiWindowFlags_NoFocusOnAppearing;

ImVec2 Im(Vec2 v) {
    return {v.x, v.y};
}

Vec2 Ours(ImVec2 v) {
    return {v.x, v.y};
}

// Reads ImGui's last item, so it has to be called before anything else is submitted.
Rectangle LastOnScreen() {
    const ImVec2 corner = ImGui::GetItemRectMin();
    return {corner.x, corner.y, ImGui::GetItemRectSize().x, ImGui::GetItemRectSize().y};
}

Toolkit::Layout& CurrentLayout() {
    std::vector<Toolkit::Layout>& layouts = Toolkit::InPass().layouts;
    if (layouts.empty()) throw std::logic_error("open a gui::Area or gui::Window before laying out controls");
    return layouts.back();
}

// Fixed rectangles are relative to the container's origin, not to where the next laid-out control
// would go.
Rectangle OnScreen(Rectangle area) {
    const Vec2 corner = area.Min() + CurrentLayout().origin;
    return {corner.x, corner.y, area.width, area.height};
}

/// Moves to the next control's place and gives the width that it is to have.
float Advance(float width = 0) {
    Toolkit::Layout& layout = CurrentLayout();
    // The first control of a row stays where the cursor is; each later one is pulled up beside its
    // predecessor. The flag is cleared by the first control itself.
    if (layout.openRows > 0 && !std::exchange(layout.rowIsEmpty, false)) ImGui::SameLine();
    // A width asked for wins, then the row's equal share, then all that is left, though at least
    // one pixel.
    if (width > 0) return width;
    return layout.shareWidth > 0 ? layout.shareWidth : std::max(ImGui::GetContentRegionAvail().x, 1.f);
}

Color TextColor(const Style& style) {
    return style.textColor.value_or(Toolkit::skin.text) * Toolkit::InPass().tint;
}

Scope Styled(const Style& style) {
    ImGui::PushFont(Toolkit::InPass().Font(style.font));
    ImGui::PushStyleColor(ImGuiCol_Text, TextColor(style).Packed());
    return Scope([] {
        ImGui::PopStyleColor();
        ImGui::PopFont();
    });
}

/// For the window or child that has just begun; `end` ends it.
Scope Container(std::string_view name, void (*end)(), Vec2 originOffset = {}) {
    Toolkit& toolkit = Toolkit::InPass();
    // Reads the position of ImGui's current window, which is why the window or child must have
    // begun already.
    toolkit.layouts.push_back({Ours(ImGui::GetWindowPos()) + originOffset});
    const std::string outerPath = toolkit.path;
    if (!name.empty()) toolkit.path += fmt::format("/{}", name);
    return Scope([&toolkit, outerPath, end] {
        // The path is put back from a copy, so whatever was appended inside is dropped. The layout
        // goes before the window ends, which leaves the outer container current again.
        toolkit.path = outerPath;
        toolkit.layouts.pop_back();
        end();
    });
}

Scope Panel(std::string_view name, Rectangle area, Color color, Vec2 padding) {
    Toolkit::InPass();
    ImGui::SetNextWindowPos(Im(area.Min()));
    ImGui::SetNextWindowSize(Im(area.Size()));
    ImGui::PushStyleColor(ImGuiCol_WindowBg, color.Packed());
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, Im(padding));
    ImGui::Begin(fmt::format("Area {}", name).c_str(), nullptr, kBehind);
    // Begin has taken the padding and background by now. Popped here, they do not reach windows or
    // children opened inside.
    ImGui::PopStyleVar();
    ImGui::PopStyleColor();
    return Container(name, ImGui::End);
}

/// Opens the screen-wide canvas unless a container is open, and leaves the layout as it found it. Controls that
/// take input are told apart by their order within the window.
Scope FixedPlace(bool takesInput = true) {
    Toolkit& toolkit = Toolkit::InPass();
    const bool onCanvas = toolkit.layouts.empty();
    if (onCanvas) {
        ImGui::SetNextWindowPos({});
        ImGui::SetNextWindowSize(Im(Screen::Size()));
        ImGui::Begin(Toolkit::kCanvasName, nullptr, kBehind | ImGuiWindowFlags_NoBackground);
        toolkit.layouts.emplace_back();
    }
    ImGuiWindow& window = *ImGui::GetCurrentWindow();
    // The number makes the fixed names "handle", "bar" and "scroll" distinct within a window.
    // Leaving out an input control in some frame therefore shifts the identity of those after it,
    // whereas labels and pictures take no number and can come and go freely.
    ImGui::PushID(takesInput ? ++toolkit.fixedControls[&window] : 0);
    // Cursor and extent are put back so that a fixed control neither moves the laid-out ones nor
    // enlarges the content that ImGui measures.
    return Scope([&toolkit, &window, onCanvas, cursor = window.DC.CursorPos, extent = window.DC.CursorMaxPos] {
        ImGui::PopID();
        window.DC.CursorPos = cursor;
        window.DC.CursorMaxPos = extent;
        if (!onCanvas) return;
        toolkit.layouts.pop_back();
        ImGui::End();
    });
}

bool PushButton(std::string_view name, std::string_view text, Vec2 size, const Style& style) {
    const Scope styled = Styled(style);
    // Only the part after ### makes the identity, so the text can change between frames without
    // the button losing a press in progress.
    const bool pressed = ImGui::Button(fmt::format("{}###{}", text, name).c_str(), Im(size));
    Toolkit::InPass().Record(name, text, LastOnScreen(), true);
    return pressed;
}

void BeginScrolling(Vec2& position, Vec2 size, ImGuiWindowFlags flags) {
    // The toolkit keeps the position last seen for each view. If the caller's differs, the caller
    // has moved it and it is applied; if not, ImGui's own scrolling stands. Two laid-out views in
    // one container need different identities, or they would share this entry and the child.
    Vec2& known = Toolkit::InPass().scrollPositions[ImGui::GetID("scroll")];
    // ImGui takes a negative value as "leave this axis alone", so negatives become 0.
    if (position != known) ImGui::SetNextWindowScroll(Im(glm::max(position, 0.f)));
    ImGui::BeginChild("scroll", Im(size), false, flags);
    // Read back after the child has begun, so that both hold the position ImGui settled on rather
    // than the one asked for.
    position = known = {ImGui::GetScrollX(), ImGui::GetScrollY()};
}

/// For a child that is about to begin.
Scope Sunken() {
    ImGui::PushStyleColor(ImGuiCol_ChildBg, Toolkit::skin.well.Packed());
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, Im(kSunkenPadding));
    return Scope([] {
        ImGui::PopStyleVar();
        ImGui::PopStyleColor();
    });
}

/// What a text field edits, in the toolkit's form, and what was typed for it that the toolkit would filter out.
struct FieldEdit {
    std::string text;
    std::string& typedAside;
};

int EditText(ImGuiInputTextCallbackData* data) {
    auto& edit = *static_cast<FieldEdit*>(data->UserData);
    // ImGui needs more or less room: the string is resized and its buffer, which may have moved,
    // is handed back.
    if (data->EventFlag == ImGuiInputTextFlags_CallbackResize) {
        edit.text.resize(data->BufTextLen);
        data->Buf = edit.text.data();
    } else if (!edit.typedAside.empty()) {
        // As a key would, in place of the selection.
        if (data->HasSelection()) {
            // With a selection made backwards from 5 to 2, the cursor goes to 2 and three bytes
            // are deleted, so the insertion lands where the selection began.
            data->CursorPos = std::min(data->SelectionStart, data->SelectionEnd);
            data->DeleteChars(data->CursorPos, std::abs(data->SelectionEnd - data->SelectionStart));
        }
        // Emptied as it is taken, since this callback runs every frame while the field is active
        // and would insert the text again.
        const std::string typed = std::exchange(edit.typedAside, {});
        data->InsertChars(data->CursorPos, typed.data(), typed.data() + typed.size());
    }
    return 0;
}

}  // namespace

// Joins two scopes into one that closes the inner first. Both are left with nothing to close, so
// their own destructors do not close a second time; neither may have been closed before, as both
// functions are called unchecked.
Scope::Scope(Scope outer, Scope inner)
    : m_Close([last = std::exchange(outer.m_Close, nullptr), first = std::exchange(inner.m_Close, nullptr)] {
          first();
          last();
      }) {}

Scope Tint(Color color) {
    Toolkit& toolkit = Toolkit::InPass();
    // The new tint replaces the outer one rather than multiplying with it. It colours texts and
    // pictures, not the backgrounds.
    return Scope([&toolkit, outer = std::exchange(toolkit.tint, color)] { toolkit.tint = outer; });
}

bool MouseReleasedOnNothing() {
    return Toolkit::InPass().releasedOnNothing;
}

// The name becomes part of ImGui's window name, so two areas of one name in a frame would be
// filled as a single window.
Scope Area(std::string_view name, Rectangle area) {
    return Panel(name, area, Toolkit::skin.panel, {area.width < kNarrowArea ? 4 : 8, 8});
}

Scope HeaderArea(std::string_view name, Rectangle area) {
    Toolkit::InPass();
    // The padding centres one line of controls: a header 40 high with controls of 24 gets 8 above
    // them, rounded down to whole pixels.
    return Panel(name, area, Toolkit::skin.header, {8, std::floor((area.height - ImGui::GetFrameHeight()) / 2)});
}

Scope Overlay(std::string_view name, Vec2 position, Vec2 pivot) {
    Toolkit::InPass();
    // The pivot is the fraction of the overlay's own size that lies on `position`: 1, 1 hangs it
    // by its lower right corner, which works although its size follows the content.
    ImGui::SetNextWindowPos(Im(position), ImGuiCond_Always, Im(pivot));
    ImGui::PushStyleColor(ImGuiCol_WindowBg, Toolkit::skin.well.WithAlpha(kOverlayOpacity).Packed());
    ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, kWindowRounding);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0);
    ImGui::Begin(fmt::format("Overlay {}", name).c_str(), nullptr,
                 kBehind | ImGuiWindowFlags_NoInputs | ImGuiWindowFlags_AlwaysAutoResize);
    ImGui::PopStyleVar(2);
    ImGui::PopStyleColor();
    return Container(name, ImGui::End);
}

Scope Window(std::string_view title, Rectangle area) {
    Toolkit& toolkit = Toolkit::InPass();
    ImGui::SetNextWindowPos(Im(area.Min()));
    // The width is fixed and the area's height is only the least: the window grows downwards with
    // its content.
    ImGui::SetNextWindowSizeConstraints(Im(area.Size()), {area.width, FLT_MAX});
    ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, kWindowRounding);
    ImGui::Begin(fmt::format("Window {}", title).c_str(), nullptr,
                 (kBare & ~ImGuiWindowFlags_NoNav) | ImGuiWindowFlags_AlwaysAutoResize);
    ImGui::PopStyleVar();

    const Vec2 corner = Ours(ImGui::GetWindowPos());
    // Drawn by hand because the window has no decoration, and one pixel inside its edge: a width
    // of 300 gives a bar of 298 by 29.
    const Rectangle bar{corner.x + 1, corner.y + 1, area.width - 2, kTitleHeight - 1};
    const Vec2 inset(ImGui::GetStyle().WindowPadding.x, std::floor((kTitleHeight - ImGui::GetFontSize()) / 2));
    ImDrawList& list = *ImGui::GetWindowDrawList();
    list.PushClipRect(Im(bar.Min()), Im(bar.Max()));
    list.AddRectFilled(Im(bar.Min()), Im(bar.Max()), Toolkit::skin.header.Packed(), kWindowRounding - 1,
                       ImDrawFlags_RoundCornersTop);
    list.AddText(Im(corner + inset), Toolkit::skin.text.Packed(), title.data(), title.data() + title.size());
    list.PopClipRect();
    toolkit.Record(title, title, bar, false);
    // Controls start below the bar, which ImGui's layout knows nothing of.
    ImGui::SetCursorPosY(kTitleHeight);
    return Container(title, ImGui::End);
}

Vec2 DragHandle(Rectangle area) {
    const Scope place = FixedPlace();
    ImGui::SetCursorScreenPos(Im(OnScreen(area).Min()));
    ImGui::InvisibleButton("handle", Im(area.Size()));
    // The frame of the press is left out, because its mouse movement happened before the handle
    // was held. Without a drag the result is zero.
    return ImGui::IsItemActive() && !ImGui::IsItemActivated() ? Ours(ImGui::GetIO().MouseDelta) : Vec2();
}

Scope ScrollView(Vec2& position) {
    Advance();
    BeginScrolling(position, {}, ImGuiWindowFlags_HorizontalScrollbar);
    // The empty name adds nothing to the path, so controls inside are found under the outer
    // container's.
    return Container("", ImGui::EndChild);
}

Scope ScrollBox(Vec2& position, float height) {
    const float width = Advance();
    {
        // The block closes the style as soon as the child has begun, before the container is
        // opened, so nested children do not inherit it.
        const Scope sunken = Sunken();
        BeginScrolling(position, {width, height},
                       ImGuiWindowFlags_HorizontalScrollbar | ImGuiWindowFlags_AlwaysUseWindowPadding);
    }
    return Container("", ImGui::EndChild);
}

float ScrollBoxHeight(int lines) {
    Toolkit::InPass();
    // Every line but the last is followed by a gap: three lines of 17, gap of 4 included, make 51
    // - 4 + 8 = 55.
    return lines * ImGui::GetTextLineHeightWithSpacing() - ImGui::GetStyle().ItemSpacing.y + 2 * kSunkenPadding.y;
}

Scope Row(int shares) {
    // Rows can nest, but only the outermost lays out; an inner row's number of shares is ignored.
    if (CurrentLayout().openRows++ == 0) {
        const float gaps = (shares - 1) * ImGui::GetStyle().ItemSpacing.x;
        CurrentLayout().rowIsEmpty = true;
        // With 300 pixels free, gaps of 8 and three shares, each gets (300 - 16) / 3, about 94.7.
        // With no shares, controls fall back to their own or the remaining width.
        CurrentLayout().shareWidth = shares > 0 ? (ImGui::GetContentRegionAvail().x - gaps) / shares : 0;
        ImGui::BeginGroup();
    }
    return Scope([] {
        // Looks up the layout anew, so a container opened within the row has to be closed before
        // the row is.
        if (--CurrentLayout().openRows > 0) return;
        CurrentLayout().shareWidth = 0;
        ImGui::EndGroup();
    });
}

Scope Identity(std::string_view unique) {
    Toolkit::InPass();
    // Tells apart controls of the same name, for instance in repeated rows, without changing the
    // recorded path.
    ImGui::PushID(std::string(unique).c_str());
    return Scope(ImGui::PopID);
}

Scope Group(std::string_view name) {
    std::string& path = Toolkit::InPass().path;
    // Copies the path before the name is appended, so closing restores the outer one.
    Scope named([&path, outerPath = path] { path = outerPath; });
    path += fmt::format("/{}", name);
    return Scope(std::move(named), Identity(name));
}

// Calls drawRow only for the rows in view, plus those ImGui needs for measuring. It derives the
// positions of the rest from one row's height, so all rows must be equally high. A count of 0
// draws nothing.
void List(int count, const std::function<void(int)>& drawRow) {
    Advance();
    ImGuiListClipper clipper;
    clipper.Begin(count);
    while (clipper.Step()) {
        for (int index = clipper.DisplayStart; index < clipper.DisplayEnd; ++index) drawRow(index);
    }
}

void Space(float pixels) {
    // The gap that the layout leaves after anything counts towards it.
    const float rest = pixels - ImGui::GetStyle().ItemSpacing.x;
    // In a row with a spacing of 8, a space of 20 adds a filler of 12. One smaller than the
    // spacing adds nothing and does not count as the row's first control.
    if (rest < 0) return;
    Advance();
    ImGui::Dummy(CurrentLayout().openRows > 0 ? ImVec2(rest, 0) : ImVec2(0, rest));
}

void AlignRight(float width) {
    Advance();
    ImGui::SetCursorPosX(ImGui::GetCursorPosX() + std::max(ImGui::GetContentRegionAvail().x - width, 0.f));
    // Marks the row as empty so that the next control skips SameLine, which would pull it back
    // beside the previous one and undo the shift.
    CurrentLayout().rowIsEmpty = true;
}

// Has to be called before the line's controls, as what is drawn later lies on top. It does not
// move the cursor.
void HighlightLine() {
    const ImRect& line = ImGui::GetCurrentWindow()->InnerClipRect;
    const float top = ImGui::GetCursorScreenPos().y;
    ImGui::GetWindowDrawList()->AddRectFilled({line.Min.x, top}, {line.Max.x, top + ImGui::GetFrameHeight()},
                                              ImGui::GetColorU32(ImGuiCol_Header), ImGui::GetStyle().FrameRounding);
}

void Label(std::string_view text, const Style& style) {
    Advance();
    const bool fitsContent = ImGui::GetCurrentWindow()->Flags & ImGuiWindowFlags_NoMouseInputs;
    const bool isInRow = CurrentLayout().openRows > 0;
    // Lowers the text to the line on which neighbouring buttons and fields write theirs.
    if (isInRow) ImGui::AlignTextToFramePadding();
    const Scope styled = Styled(style);
    // 0 wraps at the container's edge and a negative value not at all. An overlay, recognised by
    // taking no mouse input, sizes itself to its text and so has no edge to wrap at.
    ImGui::PushTextWrapPos(isInRow || fitsContent ? -1 : 0);
    // An empty view may carry a null pointer, which is replaced by an empty text.
    ImGui::TextUnformatted(text.empty() ? "" : text.data(), text.empty() ? nullptr : text.data() + text.size());
    ImGui::PopTextWrapPos();
    Toolkit::InPass().Record(text, text, LastOnScreen(), false);
}

bool Button(std::string_view text, Vec2 size, const Style& style) {
    const float width = Advance(size.x);
    if (size.y <= 0) return PushButton(text, text, {width, 0}, style);
    // A button of its own height is centred on the line, and its text in it.
    ImGui::SetCursorPosY(ImGui::GetCursorPosY() + std::max(std::floor((ImGui::GetFrameHeight() - size.y) / 2), 0.f));
    // Without padding, a button lower than the usual line still has its whole height for the text.
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, {0, 0});
    const bool pressed = PushButton(text, text, {width, size.y}, style);
    ImGui::PopStyleVar();
    return pressed;
}

// Only draws the button and reports the press; opening a list is up to the caller. Its identity is
// `name`, so `text` can show the current choice.
bool DropDownButton(std::string_view name, std::string_view text, float width) {
    constexpr float kArrowScale = 0.6f;
    width = Advance(width);
    ImGui::PushStyleVar(ImGuiStyleVar_ButtonTextAlign, {0, 0.5f});
    const bool pressed = PushButton(name, text, {width, 0}, {});
    ImGui::PopStyleVar();
    const Rectangle area = LastOnScreen();
    const float size = ImGui::GetFontSize();
    ImGui::RenderArrow(ImGui::GetWindowDrawList(), {area.Max().x - size, area.Center().y - size * kArrowScale / 2},
                       TextColor({}).Packed(), ImGuiDir_Down, kArrowScale);
    return pressed;
}

bool SelectionList(std::span<const std::string> items, int& selected, float width, const Style& style) {
    const float lines = std::min(static_cast<float>(items.size()), kLongestList);
    const Vec2 size(Advance(width), lines * ImGui::GetTextLineHeightWithSpacing() + ImGui::GetStyle().ItemSpacing.y);
    {
        const Scope sunken = Sunken();
        ImGui::BeginChild("choices", Im(size), false, ImGuiWindowFlags_AlwaysUseWindowPadding);
    }
    // Declared before the style, so it is destroyed after it: font and colour are popped while the
    // child is still open.
    const Scope list = Container("", ImGui::EndChild);
    const Scope styled = Styled(style);
    bool picked = false;
    for (int index = 0; index < std::ssize(items); ++index) {
        // True also when the selected row is clicked again. Each text is its row's identity too,
        // so the items should differ.
        if (ImGui::Selectable(items[index].c_str(), index == selected))
            std::tie(selected, picked) = std::pair(index, true);
        // Only in the frame in which the list appears; later it would fight the player's
        // scrolling.
        if (index == selected && ImGui::IsWindowAppearing()) ImGui::SetScrollHereY();
        Toolkit::InPass().Record(items[index], items[index], LastOnScreen(), true);
    }
    return picked;
}

// Gives the state after this frame, not whether it changed; the caller compares if it needs to
// know.
bool Toggle(std::string_view text, bool isOn) {
    Advance();
    ImGui::PushStyleVar(ImGuiStyleVar_FrameBorderSize, 1);
    ImGui::PushStyleColor(ImGuiCol_Border, Toolkit::skin.button.Packed());
    ImGui::Checkbox(fmt::format("{}##toggle", text).c_str(), &isOn);
    ImGui::PopStyleColor();
    ImGui::PopStyleVar();
    Toolkit& toolkit = Toolkit::InPass();
    // One without a text goes by the name of its group.
    Toolkit::Item* item = toolkit.Record(text, text, LastOnScreen(), true);
    if (item && text.empty()) item->sighting.path = toolkit.path;
    return isOn;
}

// Edits a copy in the form the toolkit can show, and writes back to `text` only when ImGui reports
// a change. The state returned tells whether that happened and whether the field is being edited.
TextFieldState TextField(std::string_view name, std::string& text, float width) {
    constexpr ImGuiInputTextFlags kFlags =
        ImGuiInputTextFlags_CallbackResize | ImGuiInputTextFlags_CallbackAlways | ImGuiInputTextFlags_AutoSelectAll;
    Toolkit& toolkit = Toolkit::InPass();
    // The request is used up by the first field that comes after it, and has to reach ImGui before
    // the field is submitted.
    if (std::exchange(toolkit.focusesNextField, false)) {
        ImGui::SetKeyboardFocusHere();
        toolkit.hasAskedForKeyboard = true;
    }
    ImGui::SetNextItemWidth(Advance(width));
    // A text that cannot be handed over whole is shown, and left as it is.
    std::optional<std::string> hidden = toolkit.standIns.Hide(text);
    const ImGuiInputTextFlags flags = kFlags | (hidden ? 0 : ImGuiInputTextFlags_ReadOnly);
    FieldEdit edit{hidden ? std::move(*hidden) : text, toolkit.typedAside};
    // The size counts the terminating zero. Longer texts grow the string through the resize
    // callback.
    const bool changed = ImGui::InputText(fmt::format("##{}", name).c_str(), edit.text.data(), edit.text.capacity() + 1,
                                          flags, EditText, &edit);
    // However the text came in, typed, pasted or held before, a field gives back only UTF-8.
    if (changed) text = Strings::WellFormed(toolkit.standIns.Reveal(edit.text));
    // Still a valid test, as an optional that was moved from keeps its value. Warning on
    // activation alone gives one line per visit to the field, not one per frame.
    if (!hidden && ImGui::IsItemActivated())
        Log::Warning("{} This text cannot be changed.", Toolkit::kTooManyCharacters);
    const Rectangle area = LastOnScreen();
    if (ImGui::IsItemActive()) {
        ImGui::GetWindowDrawList()->AddRect(Im(area.Min()), Im(area.Max()), Toolkit::skin.accent.Packed(),
                                            ImGui::GetStyle().FrameRounding);
    }
    toolkit.Record(name, text, area, true);
    return {changed, ImGui::IsItemActive()};
}

void FocusNextTextField() {
    Toolkit::InPass().focusesNextField = true;
}

Rectangle LastRectangle() {
    const Rectangle area = LastOnScreen();
    // Takes the origin off again, so the result can be passed to the controls that take a
    // rectangle in the same container.
    const Vec2 corner = area.Min() - CurrentLayout().origin;
    return {corner.x, corner.y, area.width, area.height};
}

bool PointerIsOnLast() {
    const Rectangle area = LastOnScreen();
    std::vector<Toolkit::Item>& items = Toolkit::InPass().items;
    // An item whose centre lies in this rectangle is now treated as something to click, even if it
    // was recorded as plain text.
    if (!items.empty() && area.Contains(items.back().area.Center())) items.back().isControl = true;

    // Widens a low item to the height of a line of controls: 14 high against 24 adds 5 above and
    // below. To the right the zone runs on to the container's edge, where ImGui clips it.
    const float margin = std::max(ImGui::GetFrameHeight() - area.height, 0.f) / 2;
    return ImGui::IsWindowHovered(ImGuiHoveredFlags_AllowWhenBlockedByActiveItem) &&
           ImGui::IsMouseHoveringRect({area.x, area.y - margin}, {FLT_MAX, area.Max().y + margin});
}

void Label(Rectangle area, std::string_view text, const Style& style) {
    const Scope place = FixedPlace(false);
    area = OnScreen(area);
    // Texts scrolled out of view are neither drawn nor recorded.
    if (text.empty() || !ImGui::IsRectVisible(Im(area.Min()), Im(area.Max()))) return;
    ImFont* font = Toolkit::InPass().Font(style.font);
    ImGui::GetWindowDrawList()->AddText(font, font->FontSize, Im(area.Min()), TextColor(style).Packed(), text.data(),
                                        text.data() + text.size(), area.width + 1);
    // Scripts see a text once, however often it is drawn again for an outline.
    std::vector<Toolkit::Item>& items = Toolkit::InPass().items;
    const bool isRepeat = !items.empty() && items.back().sighting.label == text;
    if (!isRepeat) Toolkit::InPass().Record(text, text, area, false);
}

bool Button(Rectangle area, std::string_view text, const Style& style) {
    const Scope place = FixedPlace();
    // Comes after FixedPlace on purpose of order: a button too small to draw still takes its
    // number, and those after it keep their identity.
    if (area.width < 1 || area.height < 1) return false;
    ImGui::SetCursorScreenPos(Im(OnScreen(area).Min()));
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, {0, 0});
    const bool pressed = PushButton(text, text, area.Size(), style);
    ImGui::PopStyleVar();
    return pressed;
}

void Picture(Rectangle area, const Texture& texture) {
    const Scope place = FixedPlace(false);
    area = OnScreen(area);
    // The draw list keeps only the pointer, so the texture has to live until the frame has been
    // rendered.
    ImGui::GetWindowDrawList()->AddImage(const_cast<Texture*>(&texture), Im(area.Min()), Im(area.Max()), {0, 0}, {1, 1},
                                         Toolkit::InPass().tint.Packed());
}

float HorizontalScrollBar(Rectangle area, float value, float thumbSize, float left, float right) {
    const Scope place = FixedPlace();
    area = OnScreen(area);
    const float pixelsPerUnit = area.width / (right - left);
    ImGui::SetCursorScreenPos(Im(area.Min()));
    ImGui::InvisibleButton("bar", Im(glm::max(area.Size(), 1.f)));
    // Puts the thumb's middle under the pointer. On a bar 200 wide for 0 to 100, with a thumb of
    // 20, the pointer 100 pixels in gives 50 - 10 = 40.
    if (ImGui::IsItemActive()) value = left + (MousePosition().x - area.x) / pixelsPerUnit - thumbSize / 2;
    // `value` is the thumb's left end, at most 80 in that example. A thumb longer than the range
    // stays at `left`, since the upper bound may not fall below the lower.
    value = std::clamp(value, left, std::max(left, right - thumbSize));

    const float thumbLeft = area.x + (value - left) * pixelsPerUnit;
    ImDrawList& list = *ImGui::GetWindowDrawList();
    list.AddRectFilled(Im(area.Min()), Im(area.Max()), Toolkit::skin.well.Packed(), kWindowRounding);
    list.AddRectFilled({thumbLeft, area.y}, {thumbLeft + thumbSize * pixelsPerUnit, area.Max().y},
                       Toolkit::skin.accent.Packed(), kWindowRounding);
    Toolkit::InPass().Record("Scroll Bar", "", area, true);
    return value;
}

Scope ScrollView(Rectangle area, Vec2& position, Rectangle content) {
    Scope place = FixedPlace();
    ImGui::SetCursorScreenPos(Im(OnScreen(area).Min()));
    // Stated up front, because controls at fixed places leave no trace in the extent that ImGui
    // would measure.
    ImGui::SetNextWindowContentSize(Im(content.Size()));
    BeginScrolling(position, glm::max(area.Size(), 1.f), ImGuiWindowFlags_HorizontalScrollbar);
    // Shifts the origin by the scrolling that BeginScrolling has just settled, so controls use the
    // content's own coordinates: in a view at y 100 scrolled by 50, with content from 0, one at
    // 100 is drawn at 150.
    return Scope(std::move(place), Container("", ImGui::EndChild, -position - content.Min()));
}

}  // namespace gui
