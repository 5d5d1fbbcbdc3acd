#pragma once

/// What the game asks of the program that runs it.
class Application {
public:
    /// Ends the program after this frame, as closing the window does.
    static void Quit() { s_Quitting = true; }
    static bool IsQuitting() { return s_Quitting; }
    static bool HasFocus() { return s_Focused; }

    static int TargetFrameRate() { return s_TargetFrameRate; }
    static void SetTargetFrameRate(int framesPerSecond) { s_TargetFrameRate = framesPerSecond; }

private:
    friend class Engine;

    static inline bool s_Quitting = false;
    static inline bool s_Focused = true;
    static inline int s_TargetFrameRate = 60;
};
