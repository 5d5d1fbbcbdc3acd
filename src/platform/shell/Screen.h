#pragma once

#include "platform/math/Math.h"

/// The part of the window that the game fills: a centred portrait, unless the scene is `<scene wide="true">`.
class Screen {
public:
    /// Pixels.
    static int Width() { return s_Width; }
    static int Height() { return s_Height; }
    static Vec2 Size() { return {s_Width, s_Height}; }
    /// Pixels from the window's left edge.
    static int Left() { return (s_WindowWidth - s_Width) / 2; }
    static bool IsWide() { return s_Wide; }

    // For the engine.
    static void SetWindowSize(int width, int height);
    static void SetWide(bool wide);

private:
    static inline int s_WindowWidth = 540;
    static inline int s_Width = 540;
    static inline int s_Height = 960;
    static inline bool s_Wide = false;
};
