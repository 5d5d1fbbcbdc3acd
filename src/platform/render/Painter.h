#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "platform/math/Math.h"

class Stage;
class Texture;

/// Draws on top of the finished world, in screen pixels from the bottom left. Only while a frame is being drawn.
namespace Painter {

struct Vertex {
    Vec2 position;
    Vec2 uv;
    /// `Color::Packed`; multiplies the texture.
    std::uint32_t color = ~0u;
};

/// One alpha-blended draw call, three vertices a triangle. Without a texture, the colours alone.
void Triangles(std::span<const Vertex> vertices, const Texture* texture, std::optional<Rectangle> clip = {});
/// Fills `area` with the whole texture, upright, or with the colour alone.
void Quad(Rectangle area, const Texture* texture, Color color = Colors::White);
/// Draws the stage's models as its own camera sees them.
void Models(const Stage& stage, Rectangle area, std::optional<Rectangle> clip = {});

}  // namespace Painter
