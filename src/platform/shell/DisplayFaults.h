#pragma once

#include <functional>

struct SDL_SysWMmsg;
struct SDL_Window;

/// What the program does with what an X display reports beside the answers to its requests: a request refused, the
/// connection broken, the game's window destroyed by another program. Xlib's own answers would end the program
/// without a save. Does nothing on any other video driver.
namespace DisplayFaults {

/// What to do when the connection to the display breaks, before the program ends with one line on standard error and
/// status 1: `save` may call anything but SDL, GL or the display, and the program ends after it without unwinding.
void WhenDisplayLost(std::function<void()> save);

/// Once SDL has connected to the display, and while the window and its context are made: a broken connection ends the
/// program as `WhenDisplayLost` says, and a refused request fails, is noted for `HasRefused`, and the program goes on.
void CatchWhileOpening();
/// Forgets the refusals noted so far.
void ForgetRefusals();
/// Whether the display has refused a request since the refusals were last forgotten. A round trip to the display,
/// after which every refusal of what was asked before has come back.
bool HasRefused();

/// Once the window's context is made, for the rest of the run: each kind of refusal is logged once, with the display's
/// own description, and the program goes on; an error or an event that says that `window` is gone is noted for
/// `IsWindowGone`.
void Watch(SDL_Window* window);
/// Hands on an event of the windowing system, which `Watch` asks SDL for.
void Handle(const SDL_SysWMmsg& message);
/// Whether the watched window has been destroyed, as by another program.
bool IsWindowGone();
/// Before SDL closes the display, which puts Xlib's own handler back: waits until every request made so far has been
/// answered, so that the refusals among them, as of a window that is gone, come to the game's handler.
void Settle();

}  // namespace DisplayFaults
