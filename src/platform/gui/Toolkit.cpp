/*
 * Runs one shared Dear ImGui context from pass to pass. The first control of a pass reaches it
 * through `InPass`, which creates it if need be and calls `BeginPass` to bring skin, fonts and
 * input up to date before the frame opens. `Record` notes what is in sight, and `EndPass` renders
 * the frame and settles who has the keyboard. `Draw` then hands the triangles to `Painter`. The
 * recorded items answer `Covers`, `VisibleControls` and `FindControl` until the next pass clears
 * them.
 */
#include "platform/gui/Toolkit.h"

#include <imgui.h>
#include <imgui_freetype.h>
#include <imgui_internal.h>

#include <cstring>

#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/base/Resources.h"
#include "platform/gui/Gui.h"
#include "platform/input/Input.h"
#include "platform/render/Painter.h"
#include "platform/render/Texture.h"
#include "platform/scene/Schema.h"
#include "platform/shell/Screen.h"
#include "platform/text/Strings.h"

namespace gui {

namespace {

using detail::Toolkit;

constexpr int kMouseButtons = 3;
// Dear ImGui demands a positive time step after its first frame, so a frame in which no time
// passed is given this much.
constexpr float kShortestFrameSeconds = 1e-4f;

// clang-format off
constexpr std::pair<ImGuiKey, Key> kEditingKeys[]{
    {ImGuiKey_Tab, Key::Tab}, {ImGuiKey_LeftArrow, Key::Left}, {ImGuiKey_RightArrow, Key::Right},
    {ImGuiKey_Home, Key::Home}, {ImGuiKey_End, Key::End}, {ImGuiKey_Delete, Key::Delete},
    {ImGuiKey_Backspace, Key::Backspace}, {ImGuiKey_Enter, Key::Return}, {ImGuiKey_KeyPadEnter, Key::KeypadEnter},
    {ImGuiKey_Escape, Key::Escape}, {ImGuiKey_A, Key::A}, {ImGuiKey_C, Key::C}, {ImGuiKey_V, Key::V},
    {ImGuiKey_X, Key::X}, {ImGuiKey_Y, Key::Y}, {ImGuiKey_Z, Key::Z},
};
// clang-format on

std::unique_ptr<Toolkit> toolkit;

/// Between points from the top left and points from the bottom left, either way.
Vec2 Flipped(Vec2 point) {
    // Its own inverse: on a screen 600 high, y 100 becomes 500, and 500 becomes 100.
    return {point.x, Screen::Height() - point.y};
}

void SetMetrics(ImGuiStyle& style) {
    style.WindowPadding = {8, 8};
    style.FramePadding = {4, 3};
    style.ItemSpacing = {4, 4};
    style.WindowMinSize = {1, 1};
    style.FrameRounding = style.ChildRounding = style.GrabRounding = 3;
    style.ScrollbarSize = 11;
    style.ScrollbarRounding = 6;
}

// The toolkit's `Header` colours are those of selectable rows and so take the accent; the skin's
// `header` goes to the title bar.
void SetColors(ImGuiStyle& style, const Skin& skin) {
    const auto set = [&](Color color, std::initializer_list<ImGuiCol> parts) {
        for (ImGuiCol part : parts) style.Colors[part] = {color.r, color.g, color.b, color.a};
    };
    const Color hovered = Lerp(skin.button, skin.accent, 0.55f);
    set(skin.text, {ImGuiCol_Text});
    set(skin.panel, {ImGuiCol_WindowBg});
    set(skin.header, {ImGuiCol_TitleBg});
    set(skin.border, {ImGuiCol_Border});
    set(skin.well, {ImGuiCol_FrameBg});
    set(Lerp(skin.well, skin.accent, 0.2f), {ImGuiCol_FrameBgHovered, ImGuiCol_FrameBgActive});
    set(skin.button, {ImGuiCol_Button, ImGuiCol_ScrollbarGrab});
    set(hovered, {ImGuiCol_ButtonHovered, ImGuiCol_ScrollbarGrabHovered, ImGuiCol_HeaderHovered});
    set(skin.accent, {ImGuiCol_ButtonActive, ImGuiCol_ScrollbarGrabActive, ImGuiCol_HeaderActive});
    set(skin.accent.WithAlpha(0.6f), {ImGuiCol_Header, ImGuiCol_TextSelectedBg});
    set(Lerp(skin.accent, Colors::White, 0.35f), {ImGuiCol_CheckMark});
    set(Colors::Clear, {ImGuiCol_ChildBg, ImGuiCol_ScrollbarBg, ImGuiCol_NavHighlight});
}

ImFont* AddFont(ImFontAtlas& atlas, const std::string& path, float size) {
    // Pairs of first and last character, ended by a zero. Static because the atlas keeps the
    // pointer and reads it only when it is built.
    static constexpr ImWchar kLatinAndPunctuation[]{0x20, 0x17f, 0x2013, 0x2026, 0};
    const std::optional<std::string> bytes = path.empty() ? std::nullopt : Resources::Read(path + ".ttf");
    if (!bytes && !path.empty()) Log::Error("The font {} is missing", path);
    // Falling back to the built-in face also keeps the result from being null, which `BeginPass`
    // would take for a font still to be built, in every pass.
    if (!bytes) return atlas.AddFontDefault();
    // The atlas frees its copy.
    void* copy = std::memcpy(IM_ALLOC(bytes->size()), bytes->data(), bytes->size());
    return atlas.AddFontFromMemoryTTF(copy, static_cast<int>(bytes->size()), size, nullptr, kLatinAndPunctuation);
}

void DrawCommand(const ImDrawList& list, const ImDrawCmd& command) {
    std::vector<Painter::Vertex> vertices;
    vertices.reserve(command.ElemCount);
    for (const ImDrawIdx index : std::span(list.IdxBuffer.Data + command.IdxOffset, command.ElemCount)) {
        // Indices count from the command's own vertex offset, which the toolkit uses because the
        // constructor sets `RendererHasVtxOffset`. Without adding it, a long list would draw the
        // wrong vertices.
        const ImDrawVert& vertex = list.VtxBuffer[static_cast<int>(command.VtxOffset + index)];
        vertices.push_back({Flipped({vertex.pos.x, vertex.pos.y}), {vertex.uv.x, vertex.uv.y}, vertex.col});
    }
    // Holds two corners from the top left, while `Painter` is given a bottom-left corner and a
    // size. On a screen 600 high, (10, 20, 110, 70) becomes x 10, y 530, width 100, height 50.
    const ImVec4& clip = command.ClipRect;
    Painter::Triangles(vertices, static_cast<const Texture*>(command.TextureId),
                       Rectangle{clip.x, Screen::Height() - clip.w, clip.z - clip.x, clip.w - clip.y});
}

}  // namespace

void Skin::Describe(Schema& schema) {
    FIELD(font);
    FIELD(fontSize);
    FIELD(text);
    FIELD(panel);
    FIELD(header);
    FIELD(well);
    FIELD(button);
    FIELD(border);
    FIELD(accent);
}

Toolkit::Toolkit() : m_Context(ImGui::CreateContext()) {
    ImGuiIO& io = ImGui::GetIO();
    // Keeps the toolkit from saving window places to a file and loading them again.
    io.IniFilename = nullptr;
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    io.Fonts->FontBuilderIO = ImGuiFreeType::GetBuilderForFreeType();
    // The fonts' own hints: the light automatic ones close the gap over a bold "i", which then reads as "I".
    io.Fonts->FontBuilderFlags = ImGuiFreeTypeBuilderFlags_NoAutoHint;
    // The map holds indices into `KeysDown`, so `FeedInput` must write each key's state at the
    // same index.
    for (const auto& [theirs, ours] : kEditingKeys) io.KeyMap[theirs] = static_cast<int>(ours);
    SetMetrics(ImGui::GetStyle());
}

Toolkit::~Toolkit() {
    if (isInPass) ImGui::EndFrame();
    ImGui::DestroyContext(m_Context);
}

Toolkit& Toolkit::InPass() {
    if (!toolkit) toolkit = std::make_unique<Toolkit>();
    if (!toolkit->isInPass) toolkit->BeginPass();
    return *toolkit;
}

ImFont* Toolkit::Font(const std::string& font) {
    // Looking up a font not seen before leaves a null entry, which makes the next `BeginPass`
    // build it. The atlas can't change while a frame is open, so until then the default font
    // stands in.
    ImFont* built = font.empty() ? nullptr : m_Fonts[font];
    return built ? built : ImGui::GetIO().FontDefault;
}

void Toolkit::ApplySkin() {
    m_AppliedSkin = skin;
    SetColors(ImGui::GetStyle(), skin);
    // Marks the skin's font as unbuilt even if it was loaded before, so that a change of
    // `fontSize` alone also rebuilds the atlas.
    m_Fonts[skin.font] = nullptr;
}

void Toolkit::BuildFonts() {
    ImGuiIO& io = ImGui::GetIO();
    // Frees every font, so all entries of `m_Fonts` are loaded again and no `ImFont` pointer from
    // before may be used.
    io.Fonts->Clear();
    for (auto& [file, font] : m_Fonts) font = AddFont(*io.Fonts, file, skin.fontSize);
    io.FontDefault = m_Fonts[skin.font];

    unsigned char* pixels = nullptr;
    glm::ivec2 size;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &size.x, &size.y);
    Bitmap bitmap(size.x, size.y);
    std::memcpy(bitmap.pixels.data(), pixels, std::span(bitmap.pixels).size_bytes());
    m_Atlas = std::make_unique<Texture>(std::move(bitmap));
    // `DrawCommand` casts this id back to a `Texture`, so any other id given to the toolkit must
    // be a `Texture` pointer too.
    io.Fonts->SetTexID(m_Atlas.get());
}

void Toolkit::FeedInput() {
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = {Screen::Size().x, Screen::Size().y};
    io.DeltaTime = std::max(Clock::RealDeltaTime(), kShortestFrameSeconds);
    const Vec2 mouse = Flipped(Input::MousePosition());
    io.MousePos = {mouse.x, mouse.y};
    io.MouseWheel = Input::MouseWheel();
    for (int button = 0; button < kMouseButtons; ++button) io.MouseDown[button] = Input::MouseHeld(button);
    // Without a text field the keys are the scene's.
    for (const auto& [theirs, ours] : kEditingKeys) {
        // `hasKeyboard` dates from the end of the last pass, so a field gets these keys one pass
        // after it takes the focus.
        io.KeysDown[static_cast<int>(ours)] = hasKeyboard && Input::KeyHeld(ours);
    }
    io.KeyCtrl = Input::KeyHeld(Key::LeftControl) || Input::KeyHeld(Key::RightControl);
    io.KeyShift = Input::KeyHeld(Key::LeftShift) || Input::KeyHeld(Key::RightShift);
    TakeTypedText(Input::TypedText());

    // Must be read before `NewFrame`, while the control that was pressed is still the active one.
    // A press on the bare background of a window activates its `MoveId`, which counts as no
    // control.
    const ImGuiWindow* captor = m_Context->ActiveId ? m_Context->ActiveIdWindow : nullptr;
    releasedOnNothing = Input::MouseReleased(0) && (!captor || m_Context->ActiveId == captor->MoveId);
}

void Toolkit::TakeTypedText(const std::string& input) {
    typedAside.clear();
    // The toolkit would take bytes that are not UTF-8 as characters of their own.
    const std::string typed = Strings::WellFormed(input);
    if (!StandIns::AreNeeded(typed)) return ImGui::GetIO().AddInputCharactersUTF8(typed.c_str());
    if (!hasKeyboard) return;
    std::optional<std::string> hidden = standIns.Hide(typed);
    if (!hidden) return Log::Warning("{} It was not typed.", kTooManyCharacters);
    typedAside = std::move(*hidden);
}

void Toolkit::BeginPass() {
    // The order matters: a new skin leaves its font null, which the next line looks for, and both
    // fonts and input must be ready before `NewFrame`.
    if (m_AppliedSkin != skin) ApplySkin();
    if (std::ranges::any_of(m_Fonts, [](const auto& font) { return !font.second; })) BuildFonts();
    FeedInput();
    items.clear();
    fixedControls.clear();
    focusesNextField = hasAskedForKeyboard = false;
    isInPass = true;
    ImGui::NewFrame();
}

void Toolkit::EndPass() {
    // The text state keeps the id of the last field edited even after that lost the focus, so it
    // counts only while the same id is active.
    const bool isTyping = m_Context->ActiveId != 0 && m_Context->ActiveId == m_Context->InputTextState.ID;
    hasKeyboard = isTyping || hasAskedForKeyboard;
    isInPass = false;
    ImGui::Render();
}

void Toolkit::Draw() const {
    // Valid from `Render` until the next `NewFrame`, so this belongs after `EndPass`. The lists
    // come from back to front and must be drawn in that order.
    const ImDrawData& data = *ImGui::GetDrawData();
    for (const ImDrawList* list : std::span(data.CmdLists, data.CmdListsCount)) {
        for (const ImDrawCmd& command : list->CmdBuffer) DrawCommand(*list, command);
    }
}

Toolkit::Item* Toolkit::Record(std::string_view name, std::string_view label, Rectangle area, bool isControl) {
    const ImGuiWindow* window = m_Context->CurrentWindow;
    ImRect shown(area.x, area.y, area.Max().x, area.Max().y);
    // The full clip collapses an area that lies wholly outside to nothing. The plain one could
    // leave both width and height negative, say -10 and -10, whose product of 100 would pass for a
    // visible area.
    shown.ClipWithFull(window->ClipRect);
    if (window->Hidden || window->SkipItems || shown.GetArea() <= 0) return nullptr;
    const Rectangle visible{shown.Min.x, shown.Min.y, shown.GetWidth(), shown.GetHeight()};
    // Takes the centre of the visible part, so that a click there hits a control that is half
    // scrolled away: one from y 0 to 40, clipped at 20, gives 30, before the flip.
    const Sighting sighting{std::string(label), fmt::format("{}/{}", path, name), Flipped(visible.Center())};
    // The root window stands for its scroll views and other children, so that it can be compared
    // with what `WindowAt` gives.
    return &items.emplace_back(Item{sighting, visible, window->RootWindow, isControl});
}

const ImGuiWindow* Toolkit::WindowAt(Vec2 point) const {
    const ImGuiWindow* front = nullptr;
    for (const ImGuiWindow* window : m_Context->Windows) {
        const bool takesInput = window->Active && !window->Hidden && !(window->Flags & ImGuiWindowFlags_NoMouseInputs);
        // Windows are held from back to front, so the last match is the frontmost and the loop
        // must not stop early. Those without mouse input are passed over, and a point on none
        // gives null.
        if (takesInput && window->OuterRectClipped.Contains(ImVec2(point.x, point.y))) front = window->RootWindow;
    }
    return front;
}

void SetSkin(const Skin& skin) {
    // Static, so it may be set before there is a toolkit and outlasts `Close`; `BeginPass` notices
    // the difference.
    Toolkit::skin = skin;
}

Vec2 MousePosition() {
    return Flipped(Input::MousePosition());
}

bool HasKeyboard() {
    return toolkit && toolkit->hasKeyboard;
}

void EndPass() {
    // `isInPass` is set only by a control, so a pass without any ends here by freeing the toolkit.
    toolkit && toolkit->isInPass ? toolkit->EndPass() : Close();
}

void Draw() {
    if (toolkit) toolkit->Draw();
}

void Close() {
    toolkit.reset();
}

bool Covers(Vec2 point) {
    const ImGuiWindow* window = toolkit ? toolkit->WindowAt(Flipped(point)) : nullptr;
    // Any other window covers the point with its whole area, controls or not.
    if (!window || std::string_view(window->Name) != Toolkit::kCanvasName) return window != nullptr;
    // The canvas fills the screen, and is solid only where it has a control.
    return std::ranges::any_of(toolkit->items, [&](const Toolkit::Item& item) {
        return item.isControl && item.area.Contains(Flipped(point));
    });
}

std::vector<std::string> VisibleTexts() {
    std::vector<std::string> texts;
    if (!toolkit) return texts;
    for (const Toolkit::Item& item : toolkit->items) {
        if (!item.sighting.label.empty()) texts.push_back(item.sighting.label);
    }
    return texts;
}

std::vector<Sighting> VisibleControls() {
    std::vector<Sighting> controls;
    if (!toolkit) return controls;
    const ImVector<ImGuiWindow*>& backToFront = ImGui::GetCurrentContext()->Windows;
    // Goes from the front window to the back, and within a window in the order of drawing.
    // `FindControl` relies on this to settle ties.
    for (int depth = backToFront.Size; depth-- > 0;) {
        for (const Toolkit::Item& item : toolkit->items) {
            if (!item.isControl || item.window != backToFront[depth]) continue;
            controls.push_back(item.sighting);
            // Uses the item's area, which counts from the top left as `WindowAt` does; the centre
            // in the sighting is already flipped.
            controls.back().reachable = toolkit->WindowAt(item.area.Center()) == item.window;
        }
    }
    return controls;
}

std::optional<Sighting> FindControl(std::string_view name) {
    std::vector<Sighting> controls = VisibleControls();
    // The slash makes the match begin at a whole name: "Logs/X" finds "/Tools/Logs/X" but not
    // "/Tools/OldLogs/X".
    const std::string ending = fmt::format("/{}", name);
    const auto isNamed = [&](const Sighting& control) { return control.path.ends_with(ending); };
    std::erase_if(controls, [&](const Sighting& control) { return !isNamed(control) && control.label != name; });
    // What is left is ranked by 2 for reachable plus 1 for a match by path: a reachable control
    // known only by its label scores 2 and beats a covered one of that name, with 1. Of equals the
    // first wins, which is the one furthest to the front.
    if (controls.empty()) return std::nullopt;
    // A field or drop-down that merely shows the text yields to a control of that name.
    return *std::ranges::max_element(controls, {},
                                     [&](const Sighting& control) { return 2 * control.reachable + isNamed(control); });
}

}  // namespace gui
