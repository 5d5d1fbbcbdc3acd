#pragma once

/// Counts requests to stop the game clock. A run pauses through its game state instead.
class PauseController {
public:
    static bool paused() { return pauses > 0; }
    /// The time scale while nothing is paused.
    static float timeScale() { return unpausedTime; }
    static void SetTimeScale(float scale);

    /// Adds a request, or takes one back.
    static void Pause(bool pause = true);
    /// With `force`, takes all of them back.
    static void Unpause(bool force);

private:
    static void Apply();

    static inline float unpausedTime = 1;
    static inline int pauses = 0;
};
