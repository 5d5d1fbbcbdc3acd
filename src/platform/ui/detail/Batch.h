#pragma once

#include <span>
#include <vector>

#include "platform/render/Painter.h"
#include "platform/ui/detail/Atlas.h"
#include "platform/ui/detail/Placement.h"

namespace ui {

/// Keeps the side of a line on which `dot(normal, point) >= distance`.
struct Cut {
    Vec2 normal;
    float distance;
};

/// How quads are drawn into a frame. All in the frame's own space.
struct Brush {
    const Frame& frame;
    Color top, bottom;
    /// The heights between which the colour runs.
    float bottomY, topY;
    std::span<const Cut> cuts = {};
    /// Moves corners to whole pixels where the frame is neither turned nor scaled.
    bool snaps = true;
};

/// Collects triangles until the texture changes. Masks are cut out of the triangles, so they cost no draw calls.
class Batch {
public:
    /// One that does not draw only works out its triangles.
    explicit Batch(bool draws = true) : m_Draws(draws) {}

    /// Shows `part` of the sprite (0..1 from its bottom left) in `area`.
    void Add(const Brush& brush, Rectangle area, const Sprite& sprite, Rectangle part = {0, 0, 1, 1});
    /// Shows the sprite with `borders` (left, bottom, right, top, in 0..1 of it) kept to `widths` in `area`.
    void AddSliced(const Brush& brush, Rectangle area, const Sprite& sprite, Vec4 borders, Vec4 widths);
    void Flush();

private:
    bool m_Draws;
    TexturePtr m_Texture;
    std::vector<Painter::Vertex> m_Vertices;
};

/// Neither turned nor scaled: one canvas unit is exactly `pixelsPerUnit` pixels.
inline bool IsPlain(const Frame& frame) {
    return frame.axes == glm::mat2(frame.pixelsPerUnit);
}

/// Pixels a unit at which to render for the frame: in steps, so that an animated scale needs few renderings.
float RenderingScale(const Frame& frame);

}  // namespace ui
