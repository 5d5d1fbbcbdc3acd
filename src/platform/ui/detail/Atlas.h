#pragma once

#include <utility>

#include "platform/math/Math.h"
#include "platform/render/Texture.h"

namespace ui {

/// A picture ready to draw.
struct Sprite {
    TexturePtr texture;
    /// From the picture's top left.
    Rectangle uv{0, 0, 1, 1};
    /// Pixels.
    Vec2 size{0};
    /// For a glyph: its bottom left from the pen, in pixels.
    Vec2 bearing{0};
};

/// Gathers glyphs and small pictures in one texture as they are first shown, so that a screen takes few draw calls.
/// When it is full it starts afresh.
namespace Atlas {

/// Names one rendering of something.
struct Key {
    /// Must outlive the atlas's entry: a font or a drawing, which are never unloaded.
    const void* source = nullptr;
    int size = 0;
    int letter = 0;
    int variant = 0;

    bool operator==(const Key&) const = default;
};

struct Rendering {
    Bitmap pixels;
    Vec2 bearing{0};
};

/// None when the key has not been rendered onto the current page.
const Sprite* Known(const Key& key);
/// Puts the rendering onto the page under the key. Valid until the next call that adds to the atlas.
const Sprite& Keep(const Key& key, Rendering rendering);

/// Renders only what the atlas does not know yet; a template, so that looking up what is known wraps no function.
/// Valid until the next call.
template <class Render>
const Sprite& Find(const Key& key, Render&& render) {
    if (const Sprite* known = Known(key)) return *known;
    return Keep(key, std::forward<Render>(render)());
}
/// Plain white.
const Sprite& Blank();
/// Lets go of the pictures that have a texture of their own, which are large; those of the shared page stay.
void ForgetOwnTextures();

}  // namespace Atlas
}  // namespace ui
