#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Pixels in memory: the bytes r, g, b, a with straight alpha, top row first.
struct Bitmap {
    Bitmap() = default;
    /// Transparent.
    Bitmap(int columns, int rows) : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows) {}

    /// From the bytes of a PNG or JPEG file; nothing when they are malformed or the picture is huge.
    static std::optional<Bitmap> Decode(std::string_view bytes);
    /// Draws an SVG document, scaled evenly to fit the size; 0 by 0 is its own size.
    static std::optional<Bitmap> FromSvg(std::string_view document, int width = 0, int height = 0);
    std::string EncodePng() const;
    /// The next smaller level of detail, half as wide and as tall: each pixel filtered from the four nearest of this
    /// one with the software renderer's own arithmetic, which would first compile a shader for it.
    Bitmap Halved() const;

    std::uint32_t& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};
