#pragma once

#include "platform/render/Texture.h"
#include "platform/ui/Graphic.h"

namespace ui {

/// How `fillAmount` reveals a picture: from the left, from the bottom, or clockwise from the top.
enum class Fill { None, Horizontal, Vertical, Radial };

/// A picture or a plain colour. An SVG is drawn at the size shown, and as a nine-slice if its root has `data-slice`.
class Image : public Graphic {
public:
    void Describe(Schema& schema) override;
    void Paint(Batch& batch, const Frame& frame) const override;

    /// Sets `sprite` from a resource; a missing one is logged.
    void SetSprite(std::string_view path);
    /// The picture's own size; zero without one.
    Vec2 SpriteSize() const;

    TexturePtr sprite;
    /// Without a sprite there is no shape to keep, and nothing is drawn.
    bool keepAspect = false;
    bool tiled = false;
    /// Of a nine-slice's borders, or of the tiles.
    float sliceScale = 1;
    Fill fill = Fill::None;
    /// 0 to 1.
    float fillAmount = 1;
    bool fillReversed = false;
    /// A promise that nothing shows through it. Where it covers the screen, what lies behind is not drawn.
    bool opaque = false;
};

}  // namespace ui
