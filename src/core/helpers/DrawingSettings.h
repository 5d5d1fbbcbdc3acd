#pragma once

/// How much larger the screen is than the one that the immediate-mode controls were laid out for.
class DrawingSettings {
public:
    static constexpr float TargetWidth = 640;
    static constexpr float TargetHeight = 960;

    /// Measures the screen; until then every multiplier is 1.
    static void DetectDimensions();

    static inline float WidthMultiplier = 1;
    static inline float HeightMultiplier = 1;
    static inline float ScaleMultiplier = 1;  ///< The smaller of the two.
};
