#pragma once

#include <functional>
#include <utility>

/// What the game asks of the program that runs it.
class Application {
public:
    /// Ends the program after this frame.
    static void Quit() { s_Quitting = true; }
    /// The player closes the window: this ends the program, unless a scene has asked to answer that itself.
    static void Close() { s_WhenClosed ? s_WhenClosed() : Quit(); }
    /// Runs in place of `Close` until it is given none.
    static void WhenClosed(std::function<void()> answer) { s_WhenClosed = std::move(answer); }
    static bool IsQuitting() { return s_Quitting; }
    static bool HasFocus() { return s_Focused; }

    static int TargetFrameRate() { return s_TargetFrameRate; }
    static void SetTargetFrameRate(int framesPerSecond) { s_TargetFrameRate = framesPerSecond; }

private:
    friend class Engine;

    static inline bool s_Quitting = false;
    static inline std::function<void()> s_WhenClosed;
    static inline bool s_Focused = true;
    static inline int s_TargetFrameRate = 60;
};
