#pragma once

#include <cstdint>

/// The frame clock. All times are in seconds and stand still during a frame.
class Clock {
public:
    static constexpr float kMaxFrameSeconds = 0.05f;

    /// Game time that this frame covers: capped, then scaled.
    static float DeltaTime() { return s_Delta; }
    /// Real time that this frame covers: neither capped nor scaled.
    static float RealDeltaTime() { return s_RealDelta; }
    static float GameTime() { return static_cast<float>(s_GameTime); }
    static float RealTime() { return static_cast<float>(s_RealTime); }
    static double PreciseGameTime() { return s_GameTime; }
    static double PreciseRealTime() { return s_RealTime; }
    static std::int64_t FrameCount() { return s_Frame; }

    static float TimeScale() { return s_TimeScale; }
    static void SetTimeScale(float scale) { s_TimeScale = scale; }

    // For the engine.
    static void Advance(float realSeconds);
    static void Reset();

private:
    static inline float s_Delta = 0;
    static inline float s_RealDelta = 0;
    static inline float s_TimeScale = 1;
    static inline double s_GameTime = 0;
    static inline double s_RealTime = 0;
    static inline std::int64_t s_Frame = 0;
};
