/*
 * Add turns an area into a quad, cuts it by the brush's masks in the frame's space and by the clip
 * in pixels, and appends what is left as triangles. AddSliced does so for nine pieces. Triangles
 * gather under one texture and are drawn when another comes, so a last Flush is needed after the
 * final sprite.
 */
#include "platform/ui/detail/Batch.h"

#include <array>

namespace ui {
namespace {

struct Corner {
    Vec2 local, pixel, uv;
};

/// Convex. A quad gains at most one corner from each cut.
struct Polygon {
    // Room for the quad's 4 corners, one more from each of the clip's 4 cuts, and 4 from masks.
    std::array<Corner, 12> corners;
    int count = 0;

    void Keep(Cut cut, Vec2 Corner::*space) {
        const auto depth = [&](const Corner& corner) { return glm::dot(cut.normal, corner.*space) - cut.distance; };
        if (std::all_of(corners.begin(), corners.begin() + count, [&](const Corner& c) { return depth(c) >= 0; }))
            return;
        const Polygon whole = *this;
        count = 0;
        // An edge adds up to two corners, so the loop ends when fewer than two places are left.
        for (int i = 0; i < whole.count && count + 2 <= std::ssize(corners); ++i) {
            const Corner& from = whole.corners[i];
            const Corner& to = whole.corners[(i + 1) % whole.count];
            if (depth(from) >= 0) corners[count++] = from;
            if ((depth(from) >= 0) == (depth(to) >= 0)) continue;
            // The two depths lie on different sides, so the divisor is never zero. Depths of 3 and
            // -1 give 3 / 4 of the way.
            const float t = depth(from) / (depth(from) - depth(to));
            corners[count++] = {Lerp(from.local, to.local, t), Lerp(from.pixel, to.pixel, t), Lerp(from.uv, to.uv, t)};
        }
    }
};

Polygon Quad(const Brush& brush, Rectangle area, Rectangle uv, Rectangle part) {
    const bool snaps = brush.snaps && IsPlain(brush.frame);
    Polygon quad;
    for (const Vec2& side : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        // Off the half pixel, where neighbouring quads could round a shared edge differently.
        constexpr float kRoundingPoint = 0.503f;
        const Vec2 local = area.Min() + area.Size() * side;
        const Vec2 pixel = brush.frame.ToScreen(local);
        const Vec2 inSprite = part.Min() + part.Size() * side;
        // Only the pixel position is snapped; masks and colours go by the exact local one. The
        // height is flipped because parts count from the sprite's bottom and uv from its top.
        quad.corners[quad.count++] = {local, snaps ? glm::floor(pixel + kRoundingPoint) : pixel,
                                      uv.Min() + uv.Size() * Vec2(inSprite.x, 1 - inSprite.y)};
    }
    return quad;
}

}  // namespace

void Batch::Add(const Brush& brush, Rectangle area, const Sprite& sprite, Rectangle part) {
    if (!sprite.texture || !HasArea(area)) return;
    Polygon shape = Quad(brush, area, sprite.uv, part);
    for (const Cut& cut : brush.cuts) shape.Keep(cut, &Corner::local);
    const Vec2 least = brush.frame.clip.Min(), most = brush.frame.clip.Max();
    // The upper limits are negated to fit the form of a cut: -x >= -most.x means x <= most.x.
    for (const Cut& cut : {Cut{{1, 0}, least.x}, {{0, 1}, least.y}, {{-1, 0}, -most.x}, {{0, -1}, -most.y}}) {
        shape.Keep(cut, &Corner::pixel);
    }
    if (shape.count < 3) return;

    // Checked only after cutting, so that a quad cut away entirely does not split the batch.
    if (sprite.texture != m_Texture) {
        Flush();
        m_Texture = sprite.texture;
    }
    std::array<Painter::Vertex, std::tuple_size_v<decltype(shape.corners)>> vertices;
    for (int i = 0; i < shape.count; ++i) {
        const Corner& corner = shape.corners[i];
        const Color color = Lerp(brush.bottom, brush.top, InverseLerp(brush.bottomY, brush.topY, corner.local.y));
        vertices[i] = {corner.pixel, corner.uv, (color * brush.frame.tint).Packed()};
    }
    // A fan round the first corner, which relies on the shape being convex: five corners give
    // 0-1-2, 0-2-3 and 0-3-4.
    for (int i = 2; i < shape.count; ++i)
        m_Vertices.insert(m_Vertices.end(), {vertices[0], vertices[i - 1], vertices[i]});
}

void Batch::AddSliced(const Brush& brush, Rectangle area, const Sprite& sprite, Vec4 borders, Vec4 widths) {
    const Vec2 low(widths.x, widths.y), high(widths.z, widths.w);
    // Shrinks borders that do not fit, for each axis by itself: 30 and 30 in a width of 40 are
    // scaled by 2 / 3 to 20 each, leaving no middle. The small minimum avoids dividing by zero
    // without borders.
    const Vec2 squeeze = glm::min(area.Size() / glm::max(low + high, 1e-3f), 1.f);
    const Vec2 edges[] = {area.Min(), area.Min() + low * squeeze, area.Max() - high * squeeze, area.Max()};
    const Vec2 parts[] = {{0, 0}, {borders.x, borders.y}, {1 - borders.z, 1 - borders.w}, {1, 1}};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            Add(brush, Between({edges[x].x, edges[y].y}, {edges[x + 1].x, edges[y + 1].y}), sprite,
                Between({parts[x].x, parts[y].y}, {parts[x + 1].x, parts[y + 1].y}));
        }
    }
}

void Batch::Flush() {
    if (m_Draws && !m_Vertices.empty()) Painter::Triangles(m_Vertices, m_Texture.get());
    m_Vertices.clear();
    m_Texture.reset();
}

float RenderingScale(const Frame& frame) {
    constexpr float kBlurredFrom = 1.35f;
    // At 2 pixels a unit, a frame scaled by 1.3 still renders at 2, and one scaled by 1.5 at 4.
    const float magnification = glm::length(frame.axes[1]) / frame.pixelsPerUnit;
    return frame.pixelsPerUnit * (magnification > kBlurredFrom ? 2 : 1);
}

}  // namespace ui
