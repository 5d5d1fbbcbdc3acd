#include "platform/ui/detail/Atlas.h"

#include <unordered_map>
#include <utility>

namespace ui::Atlas {
namespace {

constexpr int kPagePixels = 2048;
/// Anything wider or taller has a texture to itself.
constexpr int kLargestShared = 384;
/// Shelves come in multiples of this height, so that pictures of nearly one height share them.
constexpr int kShelfStep = 8;

struct KeyHash {
    std::size_t operator()(const Key& key) const {
        return std::hash<const void*>()(key.source) + key.size * 1000003u + key.letter * 8191u + key.variant * 131u;
    }
};

struct Shelf {
    int top, height, used;
};

struct Page {
    TexturePtr texture;
    std::vector<Shelf> shelves;
    std::unordered_map<Key, Sprite, KeyHash> sprites;
    /// Of the pictures with textures of their own.
    std::size_t loosePixels = 0;
};

Page s_Page;

std::optional<glm::ivec2> Allocate(int width, int height) {
    height = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : s_Page.shelves) {
        if (shelf.height != height || shelf.used + width > kPagePixels) continue;
        return glm::ivec2(std::exchange(shelf.used, shelf.used + width), shelf.top);
    }
    const int top = s_Page.shelves.empty() ? 0 : s_Page.shelves.back().top + s_Page.shelves.back().height;
    if (top + height > kPagePixels) return std::nullopt;
    s_Page.shelves.push_back({top, height, width});
    return glm::ivec2(0, top);
}

/// With its edge pixels repeated all round, so that filtering never reaches a neighbour.
Bitmap Bordered(const Bitmap& picture) {
    Bitmap bordered(picture.width + 2, picture.height + 2);
    for (int y = 0; y < bordered.height; ++y) {
        for (int x = 0; x < bordered.width; ++x) {
            bordered.At(x, y) =
                picture.At(std::clamp(x - 1, 0, picture.width - 1), std::clamp(y - 1, 0, picture.height - 1));
        }
    }
    return bordered;
}

Sprite Store(Bitmap pixels) {
    if (pixels.pixels.empty()) return {};
    const Vec2 size(pixels.width, pixels.height);
    if (std::max(pixels.width, pixels.height) > kLargestShared) {
        if (s_Page.loosePixels > 4u * kPagePixels * kPagePixels) s_Page = {};
        s_Page.loosePixels += pixels.pixels.size();
        const auto texture = std::make_shared<Texture>(pixels.width, pixels.height);
        texture->Write(0, 0, std::move(pixels));
        return {.texture = texture, .size = size};
    }
    const Bitmap patch = Bordered(pixels);
    std::optional<glm::ivec2> corner = Allocate(patch.width, patch.height);
    if (!corner) {
        s_Page = {};
        corner = Allocate(patch.width, patch.height);
    }
    if (!s_Page.texture) s_Page.texture = std::make_shared<Texture>(kPagePixels, kPagePixels);
    s_Page.texture->Write(corner->x, corner->y, patch);
    const Vec2 least = Vec2(*corner + 1) / float(kPagePixels);
    return {s_Page.texture, {least.x, least.y, size.x / kPagePixels, size.y / kPagePixels}, size};
}

}  // namespace

const Sprite* Known(const Key& key) {
    const auto known = s_Page.sprites.find(key);
    return known == s_Page.sprites.end() ? nullptr : &known->second;
}

const Sprite& Keep(const Key& key, Rendering rendering) {
    Sprite sprite = Store(std::move(rendering.pixels));
    sprite.bearing = rendering.bearing;
    return s_Page.sprites[key] = std::move(sprite);
}

const Sprite& Blank() {
    return Find({}, [] {
        Bitmap white(1, 1);
        white.At(0, 0) = Colors::White.Packed();
        return Rendering{white};
    });
}

}  // namespace ui::Atlas
