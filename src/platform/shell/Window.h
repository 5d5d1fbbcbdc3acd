#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/input/Key.h"
#include "platform/render/Bitmap.h"

class Engine;

/// The window with its graphics context, and the source of the player's input. One at a time.
class Window {
public:
    struct Options {
        std::string title;
        int width = 540;
        int height = 960;
        /// Takes a smaller size of the same shape where the display has no room.
        bool fitsDisplay = false;
        /// Draws into memory and needs no display.
        bool offscreen = false;
        /// Builds what drawing needs at the first frame rather than at once, so that the work done before that frame
        /// goes on beside it: for a program that opens its window before it builds its first scene.
        bool readiesDrawingAtFirstFrame = false;
    };

    /// Throws `std::runtime_error`, with one line for the player, when there is no display or no OpenGL ES 3.
    explicit Window(const Options& options);
    ~Window();
    /// What to do when the connection to the display breaks, before the program ends with a line on standard error:
    /// `save` may call anything but SDL, GL or the display, and the program ends after it without unwinding.
    static void WhenDisplayLost(std::function<void()> save);

    /// Hands on what has happened since the last call: input, size, focus and the wish to close. Quits on a quit
    /// signal and once the window is gone.
    void PumpEvents(Engine& engine);
    /// Whether the window has been destroyed, as by another program: the game then ends as a quit does, with its
    /// saves, but as a failure.
    static bool IsGone();
    bool IsMinimized() const;
    /// Shows the frame.
    void Present();
    /// Returns when the frame has been drawn.
    void Finish();
    /// The frame drawn last, before it is presented.
    Bitmap Capture() const;

    /// By SDL's name for it.
    static std::optional<Key> KeyNamed(std::string_view name);

private:
    struct State;
    std::unique_ptr<State> m_State;
};
