#include "platform/shell/DisplayFaults.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <dlfcn.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <mutex>
#include <set>
#include <string_view>
#include <tuple>

#include "platform/base/Log.h"

namespace DisplayFaults {

namespace {

constexpr int kDescriptionSize = 256;

std::function<void()> whenDisplayLost;

/// Set when the display has refused a request since the refusals were last forgotten.
std::atomic<bool> refused = false;

/// The game's window and its display, once watched.
XID watched = 0;
Display* display = nullptr;
std::atomic<bool> windowGone = false;

/// Xlib's function that describes an error, once the window is watched.
decltype(XGetErrorText)* describe = nullptr;
/// Each kind of error logged: its code and the request's major and minor codes.
std::set<std::tuple<int, int, int>> logged;
std::mutex loggedLock;

/// Xlib's function `name`, from the copy that SDL loaded: the program reaches Xlib through SDL and does not link it.
template <class Function>
Function* FromXlib(const char* name) {
    void* xlib = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    if (!xlib) return nullptr;
    auto* found = reinterpret_cast<Function*>(dlsym(xlib, name));
    // SDL keeps it loaded.
    dlclose(xlib);
    return found;
}

bool OnX11() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::string_view(driver) == "x11";
}

/// Called by Xlib, in place of ending the program with exit(1), once the connection to the display is broken: the X
/// server went away or dropped the game. Nothing may be asked of SDL, GL or X from here on, and nothing returns to
/// them.
[[noreturn]] int EndWithoutDisplay(Display*) {
    static std::atomic<bool> ending = false;
    if (!ending.exchange(true) && whenDisplayLost) whenDisplayLost();
    // Through the log's own writer, which never waits for a standard error that nobody reads.
    Log::Say("The display went away; the game saved and ended");
    _exit(EXIT_FAILURE);
}

/// While the window opens: the request fails, as the context that a client's broken GL driver asks for does, and the
/// program goes on.
int NoteRefusal(Display*, XErrorEvent*) {
    refused = true;
    return 0;
}

bool SaysWindowGone(const XErrorEvent& error) {
    return (error.error_code == BadWindow || error.error_code == BadDrawable) && error.resourceid == watched;
}

/// For the rest of the run: the request fails, and the program goes on, unless its window is gone.
int LogOnce(Display* from, XErrorEvent* error) {
    // The game's end says that in a line of its own.
    if (SaysWindowGone(*error)) {
        windowGone = true;
        return 0;
    }
    const std::scoped_lock lock(loggedLock);
    if (!logged.emplace(error->error_code, error->request_code, error->minor_code).second) return 0;
    std::array<char, kDescriptionSize> description{};
    if (describe) describe(from, error->error_code, description.data(), description.size());
    Log::Warning("The display refused a request ({}; request {}.{}, resource {:#x}); the game goes on",
                 description.data(), error->request_code, error->minor_code, error->resourceid);
    return 0;
}

void Catch(XErrorHandler errors) {
    if (!OnX11()) return;
    if (auto* set = FromXlib<decltype(XSetIOErrorHandler)>("XSetIOErrorHandler")) set(EndWithoutDisplay);
    if (auto* set = FromXlib<decltype(XSetErrorHandler)>("XSetErrorHandler")) set(errors);
}

}  // namespace

void WhenDisplayLost(std::function<void()> save) {
    whenDisplayLost = std::move(save);
}

void CatchWhileOpening() {
    Catch(NoteRefusal);
}

void ForgetRefusals() {
    refused = false;
}

bool HasRefused() {
    SDL_Rect room{};
    SDL_GetDisplayUsableBounds(0, &room);
    return refused;
}

void Watch(SDL_Window* window) {
    if (!OnX11()) return;
    SDL_SysWMinfo info{};
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11) {
        watched = info.info.x11.window;
        display = info.info.x11.display;
    }
    windowGone = false;
    describe = FromXlib<decltype(XGetErrorText)>("XGetErrorText");
    // Its destruction comes as an event of X's own, which SDL hands on only when asked.
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    Catch(LogOnce);
}

void Handle(const SDL_SysWMmsg& message) {
    if (message.subsystem != SDL_SYSWM_X11) return;
    const XEvent& event = message.msg.x11.event;
    if (event.type == DestroyNotify && event.xdestroywindow.window == watched) windowGone = true;
}

bool IsWindowGone() {
    return windowGone;
}

void Settle() {
    if (!display) return;
    if (auto* sync = FromXlib<decltype(XSync)>("XSync")) sync(display, False);
    display = nullptr;
}

}  // namespace DisplayFaults
