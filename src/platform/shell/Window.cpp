/*
 * Opens an SDL window with an OpenGL ES context and turns SDL's events into calls on the game's
 * input, focus and quitting. Nearly all of it lives in `Window::State`, which starts video, opens
 * the window hidden and settles on a sample count as it is constructed. Once a frame, `PumpEvents`
 * drains SDL's queue through the `Handle` overloads and then gives `Screen` the drawable size.
 * Pointer positions go through `ToScreen`, which subtracts `Screen::Left`, so they count from the
 * game's part of the window with y upwards. The GL calls need the context that `State` holds.
 */
#include "platform/shell/Window.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <cstdlib>
#include <functional>
#include <utility>

#include "platform/input/InputFeed.h"
#include "platform/render/gl/Graphics.h"
#include "platform/shell/Application.h"
#include "platform/shell/DisplayFaults.h"
#include "platform/shell/Engine.h"
#include "platform/shell/Process.h"
#include "platform/shell/Screen.h"

namespace {

constexpr int kSamplesWithGpu = 4;
constexpr int kLeastSide = 180;
/// Of the display's usable size, leaving room for the window's frame.
constexpr float kMostOfDisplay = 0.92f;

/// In the order of `Key`, from `Key::Up` on.
constexpr std::array kNamedKeys{
    SDLK_UP,       SDLK_DOWN,      SDLK_LEFT,      SDLK_RIGHT,  SDLK_HOME,      SDLK_END,         SDLK_PAGEUP,
    SDLK_PAGEDOWN, SDLK_ESCAPE,    SDLK_SPACE,     SDLK_RETURN, SDLK_KP_ENTER,  SDLK_TAB,         SDLK_BACKSPACE,
    SDLK_DELETE,   SDLK_MINUS,     SDLK_EQUALS,    SDLK_COMMA,  SDLK_PERIOD,    SDLK_LEFTBRACKET, SDLK_RIGHTBRACKET,
    SDLK_SLASH,    SDLK_BACKSLASH, SDLK_SEMICOLON, SDLK_QUOTE,  SDLK_BACKQUOTE, SDLK_LSHIFT,      SDLK_RSHIFT,
    SDLK_LCTRL,    SDLK_RCTRL,     SDLK_LALT,      SDLK_RALT,   SDLK_LGUI,      SDLK_RGUI};
// The table is read by position, so a key added to the end of `Key` without an entry here must not
// compile.
static_assert(static_cast<int>(Key::Up) + kNamedKeys.size() == static_cast<int>(Key::Count));

// Letters, digits and named keys are found by their distance from the first of their run, so `Key`
// must keep each run unbroken and in this order: SDLK_c is 2 past SDLK_a and gives `Key::A` + 2,
// and SDLK_LEFT, at index 2 of the table, gives `Key::Up` + 2. A code with no match gives nothing.
std::optional<Key> ToKey(SDL_Keycode code) {
    const auto after = [](Key first, auto steps) { return static_cast<Key>(static_cast<int>(first) + steps); };
    if (code >= SDLK_a && code <= SDLK_z) return after(Key::A, code - SDLK_a);
    if (code >= SDLK_0 && code <= SDLK_9) return after(Key::Digit0, code - SDLK_0);
    if (code == SDLK_AC_BACK) return Key::Escape;
    const auto named = std::ranges::find(kNamedKeys, code);
    return named == kNamedKeys.end() ? std::nullopt : std::optional(after(Key::Up, named - kNamedKeys.begin()));
}

// Call it straight after the SDL call that failed, since another one may replace the error text.
[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + " (" + SDL_GetError() + ")");
}

/// Wayland can find no display without either variable, and says so on the terminal in a second line of its own.
const char* RealDrivers() {
    const bool mayHaveWayland = std::getenv("WAYLAND_DISPLAY") || std::getenv("XDG_RUNTIME_DIR");
    // SDL tries the names from left to right, so X11 is taken before Wayland where both work.
    return mayHaveWayland ? "x11,wayland,kmsdrm" : "x11,kmsdrm";
}

/// Counted by SDL, so that starting it again costs nothing.
void StartVideo(bool offscreen) {
    // The override beats an SDL_VIDEODRIVER set in the environment; the default priority below
    // gives way to it.
    if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Left to itself, SDL would fall back to a driver that shows nothing.
    if (!offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, RealDrivers(), SDL_HINT_DEFAULT);
    // The program itself turns signals into a wish to quit (Process).
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Otherwise SDL would also report a finger as a mouse, and one touch would reach the input
    // twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also counts as a click in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("There is no display to open a window on");
    DisplayFaults::CatchWhileOpening();
}

struct Video {
    explicit Video(bool offscreen) { StartVideo(offscreen); }
    ~Video() {
        DisplayFaults::Settle();
        SDL_Quit();
    }
};

// Shrinks both sides by one factor, which the 1 in the minimum keeps from enlarging. For 540 by
// 960 in a usable 1280 by 720, the factors are 1, 2.18 and 0.69, so the window is about 372 by
// 662. When the display's size cannot be learnt, the wanted size stands.
glm::ivec2 StartSize(const Window::Options& options) {
    const Vec2 wanted(options.width, options.height);
    SDL_Rect room{};
    if (!options.fitsDisplay || SDL_GetDisplayUsableBounds(0, &room) != 0) return wanted;
    return wanted * std::min({1.f, kMostOfDisplay * room.w / wanted.x, kMostOfDisplay * room.h / wanted.y});
}

// Needs a current context, without which GL has no renderer name to give.
bool DrawsInSoftware() {
    const std::string_view renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return renderer.find("llvmpipe") != renderer.npos || renderer.find("soft") != renderer.npos;
}

}  // namespace

struct Window::State {
    // The renderer can be asked only once a context exists, and the sample count is fixed when the
    // window is made, so the first opening is a plain one and a GPU gets a second with samples. If
    // that fails, the plain window is already gone and has to be opened a third time.
    explicit State(const Options& options) : video(options.offscreen) {
        if (!Open(options, 0)) Fail("Cannot draw with OpenGL ES 3");
        // Smooth edges are nearly free on a GPU and far too slow without one.
        if (!DrawsInSoftware() && !Open(options, kSamplesWithGpu) && !Open(options, 0)) Fail("Cannot open a window");
        // In place of any handler that SDL put in place meanwhile.
        DisplayFaults::Watch(window.get());
        SDL_SetWindowMinimumSize(window.get(), kLeastSide, kLeastSide);
        SDL_GL_SetSwapInterval(1);
        // Left empty here, `graphics` is built by the first `Show`.
        if (!options.readiesDrawingAtFirstFrame) graphics.emplace();
    }

    // The body runs before any member is destroyed, so the context still exists while the drawing
    // objects are released.
    ~State() {
        graphics.reset();
        GpuHandle::ForgetAll();
    }

    // May be called again: the old context goes first, as it belongs to the window about to be
    // replaced. A failure at either step leaves `context` null, and a context that came with a
    // recorded refusal counts as a failure too.
    bool Open(const Options& options, int samples) {
        context.reset();
        // Loading the GL driver, with the first window, makes a context to learn what the driver can do, which a
        // broken one fails.
        DisplayFaults::ForgetRefusals();
        // SDL reads these attributes while it creates the window and the context, so they have to
        // be set before both.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
            SDL_GL_SetAttribute(channel, 8);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
        const glm::ivec2 size = StartSize(options);
        window.reset(
            SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                             SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN));
        if (window) context.reset(SDL_GL_CreateContext(window.get()));
        return context != nullptr && !DisplayFaults::HasRefused();
    }

    /// Not before the first frame, so that a start that fails does not flash a window.
    void Show() {
        if (!graphics) graphics.emplace();
        // Both `PumpEvents` and `Present` come through here; the exchange lets only the first call
        // show the window.
        if (!std::exchange(shown, true)) SDL_ShowWindow(window.get());
    }

    // On a high-density display this is larger than the window's size in SDL's own units, in which
    // mouse events are given.
    glm::ivec2 Pixels() const {
        glm::ivec2 size;
        SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
        return size;
    }

    /// From shares of the window, measured from its top left.
    Vec2 ToScreen(Vec2 share) const { return Vec2(share.x, 1 - share.y) * Vec2(Pixels()) - Vec2(Screen::Left(), 0); }

    // Dividing by the window's size gives a share that holds at any pixel density. With 540 by 960
    // units over 1080 by 1920 pixels, the mouse at (270, 240) has the share (0.5, 0.25) and lands
    // on (540, 1440), less `Screen::Left`.
    void MoveMouse(int x, int y) const {
        glm::ivec2 size;
        SDL_GetWindowSize(window.get(), &size.x, &size.y);
        InputFeed::MouseMoved(ToScreen(Vec2(x, y) / Vec2(size)));
    }

    // Moves the mouse first, so that the press counts where it happened. Left, right and middle
    // become 0, 1 and 2; other buttons only move it.
    void Handle(const SDL_MouseButtonEvent& event) const {
        MoveMouse(event.x, event.y);
        constexpr std::array kButtons{SDL_BUTTON_LEFT, SDL_BUTTON_RIGHT, SDL_BUTTON_MIDDLE};
        const auto button = std::ranges::find(kButtons, event.button);
        if (button != kButtons.end()) InputFeed::MouseButton(static_cast<int>(button - kButtons.begin()), event.state);
    }

    // SDL gives finger positions as shares of the window already, so there is no division as for
    // the mouse.
    void Handle(const SDL_TouchFingerEvent& event, TouchPhase phase) const {
        InputFeed::Finger(std::abs(event.fingerId), phase, ToScreen({event.x, event.y}));
    }

    static void Handle(const SDL_KeyboardEvent& event) {
        const std::optional<Key> key = ToKey(event.keysym.sym);
        // Repeats from a held key are dropped, so a key changes only when it goes down or up;
        // typed text comes separately, as SDL_TEXTINPUT.
        if (key && !event.repeat) InputFeed::KeyChanged(*key, event.state);
    }

    void Handle(const SDL_Event& event, Engine& engine) const {
        switch (event.type) {
            case SDL_QUIT: return Application::Close();
            case SDL_SYSWMEVENT: return DisplayFaults::Handle(*event.syswm.msg);
            case SDL_KEYDOWN:
            case SDL_KEYUP: return Handle(event.key);
            case SDL_TEXTINPUT: return InputFeed::Text(event.text.text);
            case SDL_MOUSEMOTION: return MoveMouse(event.motion.x, event.motion.y);
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: return Handle(event.button);
            case SDL_MOUSEWHEEL: return InputFeed::MouseWheel(event.wheel.preciseY);
            case SDL_FINGERDOWN: return Handle(event.tfinger, TouchPhase::Began);
            case SDL_FINGERMOTION: return Handle(event.tfinger, TouchPhase::Moved);
            case SDL_FINGERUP: return Handle(event.tfinger, TouchPhase::Ended);
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) engine.SetFocus(true);
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) engine.SetFocus(false);
                return;
            default: return;
        }
    }

    // Members are destroyed from the last to the first: the drawing objects, the context, the
    // window that it was made for, and SDL after them all. Keep this order.
    Video video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, &SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, &SDL_GL_DeleteContext};
    std::optional<Graphics> graphics;
    bool shown = false;
};

Window::Window(const Options& options) : m_State(std::make_unique<State>(options)) {}

Window::~Window() = default;

void Window::WhenDisplayLost(std::function<void()> save) {
    DisplayFaults::WhenDisplayLost(std::move(save));
}

void Window::PumpEvents(Engine& engine) {
    m_State->Show();
    for (SDL_Event event; SDL_PollEvent(&event);) m_State->Handle(event, engine);
    // Asked after the events, so that a signal that comes while they are handled still counts in
    // this frame.
    if (Process::QuitSignalled() || IsGone()) Application::Quit();
    const glm::ivec2 size = m_State->Pixels();
    // Set on every call, so a resize needs no event of its own.
    Screen::SetWindowSize(size.x, size.y);
}

bool Window::IsGone() {
    return DisplayFaults::IsWindowGone();
}

bool Window::IsMinimized() const {
    return SDL_GetWindowFlags(m_State->window.get()) & SDL_WINDOW_MINIMIZED;
}

void Window::Present() {
    m_State->Show();
    SDL_GL_SwapWindow(m_State->window.get());
}

void Window::Finish() {
    glFinish();
}

Bitmap Window::Capture() const {
    const glm::ivec2 size = m_State->Pixels();
    Bitmap picture(size.x, size.y);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    // GL hands over the bottom row first. Swapping rows from both ends turns the picture over in
    // place: of 5 rows, 0 and 4 change places, then 1 and 3, and row 2 stays.
    for (int y = 0; y < size.y / 2; ++y)
        std::swap_ranges(&picture.At(0, y), &picture.At(0, y + 1), &picture.At(0, size.y - 1 - y));
    // No alpha bits were asked of the window, so alpha is filled in here; black adds nothing to
    // the colours.
    for (std::uint32_t& pixel : picture.pixels) pixel |= Colors::Black.Packed();
    return picture;
}

std::optional<Key> Window::KeyNamed(std::string_view name) {
    // A name that SDL does not know becomes SDLK_UNKNOWN, for which `ToKey` gives nothing.
    return ToKey(SDL_GetKeyFromName(std::string(name).c_str()));
}
