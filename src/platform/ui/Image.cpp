/*
 * Paints a picture or a plain colour, or part of it, into an object's rectangle. `Paint` settles
 * the area, expresses the fill as cuts and hands both to `PaintPicture`, which paints it blank,
 * tiled, nine-sliced or stretched. A drawing is rendered for the scale at which it is shown, while
 * any other texture is used as it is.
 */
#include "platform/ui/Image.h"

#include <numbers>

#include "platform/base/Log.h"
#include "platform/scene/Schema.h"
#include "platform/ui/detail/Batch.h"
#include "platform/ui/detail/Drawing.h"

namespace ui {
namespace {

// Bounds the number of tiles: with a tile of zero size the loops below would never end.
constexpr float kSmallestTileUnits = 8;

/// The share of `area` that a straight fill shows.
Rectangle Filled(Rectangle area, int axis, float amount, bool reversed) {
    Vec2 least = area.Min(), most = area.Max();
    if (reversed) {
        least[axis] = Lerp(most[axis], least[axis], amount);
    } else {
        most[axis] = Lerp(least[axis], most[axis], amount);
    }
    return Between(least, most);
}

/// Keeps the sector of at most half a turn between two bearings, given in turns from straight up.
std::array<Cut, 2> Sector(Vec2 center, float from, float to, bool anticlockwise) {
    // Gives the normal of a cut, which keeps the side that the normal points to. For 0 turns it is
    // (1, 0) and keeps the right half; the sector's end takes the opposite sign, so 0.25 keeps the
    // upper half, and both together the upper right quarter.
    const auto ahead = [&](float turns) {
        const float angle = turns * 2 * std::numbers::pi_v<float>;
        return Vec2(std::cos(angle) * (anticlockwise ? -1 : 1), -std::sin(angle));
    };
    return {Cut{ahead(from), glm::dot(ahead(from), center)}, Cut{-ahead(to), -glm::dot(ahead(to), center)}};
}

void PaintTiles(Batch& batch, const Brush& brush, Rectangle area, const Sprite& sprite, Vec2 tile) {
    tile = glm::max(tile, kSmallestTileUnits);
    for (float y = area.y; y < area.Max().y; y += tile.y) {
        for (float x = area.x; x < area.Max().x; x += tile.x) {
            const Rectangle shown = Overlap({x, y, tile.x, tile.y}, area);
            batch.Add(brush, shown, sprite, Between({}, shown.Size() / tile));
        }
    }
}

void PaintPicture(Batch& batch, const Brush& brush, Rectangle area, const Image& image) {
    if (!image.sprite) return batch.Add(brush, area, Atlas::Blank());
    const Drawing* drawing = Drawing::Of(*image.sprite);
    const auto rendered = [&](float scale) {
        return drawing ? drawing->Rendered(scale * RenderingScale(brush.frame)) : Sprite{image.sprite};
    };
    const Vec2 own = image.SpriteSize();
    if (image.tiled) return PaintTiles(batch, brush, area, rendered(image.sliceScale), own * image.sliceScale);
    if (drawing && drawing->IsSliced()) {
        // Where the borders do not fit, all of them shrink alike, so that round corners stay round.
        const Vec4 borders = drawing->Borders();
        // Borders of 20 on both sides of a frame 30 wide fit at 0.75. The frame's size counts, not
        // the area's, so the corners keep their size while a bar fills.
        const Vec2 fitting = brush.frame.size / glm::max(Vec2(borders.x + borders.z, borders.y + borders.w), 1e-3f);
        const float scale = std::min({image.sliceScale, fitting.x, fitting.y});
        return batch.AddSliced(brush, area, rendered(scale), borders / Vec4(own, own), borders * scale);
    }
    // The larger of the two scales, so that a stretched drawing is not too coarse along either
    // axis.
    batch.Add(brush, area, rendered(std::max(area.width / own.x, area.height / own.y)));
}

}  // namespace

REGISTER_COMPONENT(Image);

void Image::Describe(Schema& schema) {
    Graphic::Describe(schema);
    FIELD(sprite);
    FIELD(keepAspect);
    FIELD(tiled);
    FIELD(sliceScale);
    FIELD(fill);
    FIELD(fillAmount);
    FIELD(fillReversed);
    FIELD(opaque);
}

void Image::SetSprite(std::string_view path) {
    // A failed load still replaces the old picture: `Paint` then shows plain `color`, or nothing
    // with `keepAspect`.
    sprite = Texture::Load(path);
    if (!sprite) Log::Error("{}: there is no picture {}", Object().Path(), path);
}

Vec2 Image::SpriteSize() const {
    if (!sprite) return Vec2(0);
    const Drawing* drawing = Drawing::Of(*sprite);
    return drawing ? drawing->Size() : Vec2(sprite->Width(), sprite->Height());
}

void Image::Paint(Batch& batch, const Frame& frame) const {
    Rectangle area = Between({}, frame.size);
    if (keepAspect) {
        if (!sprite) return;
        const Vec2 own = glm::max(SpriteSize(), 1.f);
        // A 100 by 50 picture in a 200 by 200 frame is scaled by 2, not 4, and centred.
        const Vec2 size = own * std::min(area.width / own.x, area.height / own.y);
        area = Between((frame.size - size) / 2.f, (frame.size + size) / 2.f);
    }
    const auto paint = [&](Rectangle where, std::span<const Cut> cuts) {
        // The colours run over the whole area, so a partial fill shows part of the gradient and
        // not a squeezed one.
        PaintPicture(batch, {frame, color, BottomColor(), area.y, area.Max().y, cuts}, where, *this);
    };

    if (fill == Fill::None || fillAmount >= 1) return paint(area, {});
    // The negated test also stops an amount that is NaN.
    if (!(fillAmount > 0)) return;
    if (fill == Fill::Radial) {
        paint(area, Sector(area.Center(), 0, std::min(fillAmount, 0.5f), fillReversed));
        // Two cuts cannot bound more than half a turn, so 0.75 is painted as 0 to 0.5 and then 0.5
        // to 0.75.
        if (fillAmount > 0.5f) paint(area, Sector(area.Center(), 0.5f, fillAmount, fillReversed));
        return;
    }
    const int axis = fill == Fill::Horizontal ? 0 : 1;
    const Rectangle shown = Filled(area, axis, fillAmount, fillReversed);
    // A nine-slice is drawn shorter and keeps its ends, down to a square; beyond that, like any picture, it is cut off.
    Rectangle drawn = area;
    if (const Drawing* drawing = sprite ? Drawing::Of(*sprite) : nullptr; drawing && drawing->IsSliced()) {
        // A bar of 200 by 40 filled to 0.1 is drawn 40 long, a share of 0.2, and then cut to 20.
        drawn = Filled(area, axis, std::max(fillAmount, area.Size()[1 - axis] / area.Size()[axis]), fillReversed);
    }
    const Vec2 along = glm::mat2(1)[axis];
    paint(drawn, std::array{Cut{along, shown.Min()[axis]}, Cut{-along, -shown.Max()[axis]}});
}

}  // namespace ui
