/*
 * A mask does no clipping itself: it raises a flag in its object's parts for others to act on. A
 * spotlight works out its hole afresh from the target's screen bounds on each paint, then fills
 * the strips round it. Touches are tested against the target's own bounds, without the padding.
 */
#include "platform/ui/Mask.h"

#include "platform/scene/Schema.h"
#include "platform/ui/detail/Batch.h"
#include "platform/ui/detail/Drawing.h"

namespace ui {

REGISTER_COMPONENT(Mask);
REGISTER_COMPONENT(Spotlight);

void Mask::Introduce(Parts& parts) {
    parts.masks = true;
}

void Spotlight::Describe(Schema& schema) {
    Graphic::Describe(schema);
    FIELD(target);
    FIELD(padding);
    FIELD(edge);
}

Rectangle Spotlight::Hole(const Frame& frame) const {
    if (!target || !target->IsActiveInScene()) return {};
    const Rectangle lit = FrameOf(*target).Bounds();
    return Between(frame.ToLocal(lit.Min()) - padding, frame.ToLocal(lit.Max()) + padding);
}

void Spotlight::Paint(Batch& batch, const Frame& frame) const {
    // One brush spans the full height, so the strips and the edge shade as a single piece.
    const Brush brush{frame, color, BottomColor(), 0, frame.size.y};
    const Rectangle hole = Hole(frame);
    const Vec2 least = hole.Min(), most = hole.Max(), size = frame.size;
    // Below and above at full width, then left and right at the hole's height. Inside the
    // rectangle they never overlap, so a translucent colour is not blended twice.
    for (const Rectangle& side :
         {Between({}, {size.x, least.y}), Between({0, most.y}, size), Between({0, least.y}, {least.x, most.y}),
          Between({most.x, least.y}, {size.x, most.y})}) {
        batch.Add(brush, side, Atlas::Blank());
    }
    if (const Drawing* drawing = edge ? Drawing::Of(*edge) : nullptr) {
        const Vec4 borders = drawing->Borders();
        batch.AddSliced(brush, hole, drawing->Rendered(frame.pixelsPerUnit),
                        borders / Vec4(drawing->Size(), drawing->Size()), borders);
    }
}

bool Spotlight::Covers(const Frame& frame, Vec2 pixel) const {
    const bool onTarget = target && target->IsActiveInScene() && FrameOf(*target).Bounds().Contains(pixel);
    return !onTarget && Graphic::Covers(frame, pixel);
}

}  // namespace ui
