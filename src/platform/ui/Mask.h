#pragma once

#include "platform/render/Texture.h"
#include "platform/ui/Graphic.h"

namespace ui {

/// Clips the drawing and touching of everything below it to its rectangle.
class Mask : public Widget {
public:
    void Introduce(Parts& parts) override;
};

/// Covers its rectangle but for a hole over the target, which can be seen and touched through it.
class Spotlight : public Graphic {
public:
    void Describe(Schema& schema) override;
    void Paint(Batch& batch, const Frame& frame) const override;
    bool Covers(const Frame& frame, Vec2 pixel) const override;

    /// While it is missing or inactive there is no hole.
    Ref<SceneObject> target;
    /// Canvas units round the target.
    float padding = 12;
    /// A nine-slice that shapes the hole's edge.
    TexturePtr edge;

private:
    /// In its own rectangle.
    Rectangle Hole(const Frame& frame) const;
};

}  // namespace ui
