#include "platform/ui/detail/Atlas.h"

#include <unordered_map>
#include <utility>

namespace ui::Atlas {
namespace {

/// Wide enough for a row of the largest shared pictures, and about as tall as a few screens' worth of them need.
constexpr glm::ivec2 kPageSize{2048, 1024};
/// Anything wider or taller has a texture to itself.
constexpr int kLargestShared = 384;
/// The pictures with textures of their own that the atlas keeps before it starts afresh.
constexpr std::size_t kMostLoosePixels = 16u * 1024 * 1024;

struct KeyHash {
    std::size_t operator()(const Key& key) const {
        return std::hash<const void*>()(key.source) + key.size * 1000003u + key.letter * 8191u + key.variant * 131u;
    }
};

/// A stretch of the page's top edge of what has been placed, from `x` on, up to `bottom`.
struct Skyline {
    int x, width, bottom;
};

struct Page {
    TexturePtr texture;
    /// From left to right, covering the page's width.
    std::vector<Skyline> skyline{{0, kPageSize.x, 0}};
    std::unordered_map<Key, Sprite, KeyHash> sprites;
    /// Of the pictures with textures of their own.
    std::size_t loosePixels = 0;
};

Page s_Page;

/// How low a picture of that width would have to sit at the left edge of the stretch `first`; none if it would run
/// past the page's right edge.
std::optional<int> TopAt(std::size_t first, int width) {
    const std::vector<Skyline>& skyline = s_Page.skyline;
    if (skyline[first].x + width > kPageSize.x) return std::nullopt;
    int top = 0;
    for (std::size_t i = first; i < skyline.size() && skyline[i].x < skyline[first].x + width; ++i)
        top = std::max(top, skyline[i].bottom);
    return top;
}

/// Raises the skyline over a placed picture.
void Cover(glm::ivec2 corner, glm::ivec2 size) {
    std::vector<Skyline>& skyline = s_Page.skyline;
    const int end = corner.x + size.x;
    std::vector<Skyline> raised;
    for (const Skyline& stretch : skyline) {
        if (stretch.x < corner.x)
            raised.push_back({stretch.x, std::min(stretch.width, corner.x - stretch.x), stretch.bottom});
        if (stretch.x + stretch.width > end) {
            const int from = std::max(stretch.x, end);
            raised.push_back({from, stretch.x + stretch.width - from, stretch.bottom});
        }
        if (stretch.x <= corner.x && corner.x < stretch.x + stretch.width)
            raised.push_back({corner.x, size.x, corner.y + size.y});
    }
    std::ranges::sort(raised, {}, &Skyline::x);
    skyline.clear();
    for (const Skyline& stretch : raised) {
        if (!skyline.empty() && skyline.back().bottom == stretch.bottom) {
            skyline.back().width += stretch.width;
        } else {
            skyline.push_back(stretch);
        }
    }
}

/// Where the picture's top is lowest, so that the page fills from the top without gaps under overhangs.
std::optional<glm::ivec2> Allocate(int width, int height) {
    std::optional<glm::ivec2> best;
    for (std::size_t i = 0; i < s_Page.skyline.size(); ++i) {
        const std::optional<int> top = TopAt(i, width);
        if (!top) break;
        if (*top + height <= kPageSize.y && (!best || *top < best->y)) best = glm::ivec2(s_Page.skyline[i].x, *top);
    }
    if (best) Cover(*best, {width, height});
    return best;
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
        if (s_Page.loosePixels > kMostLoosePixels) s_Page = {};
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
    if (!s_Page.texture) s_Page.texture = std::make_shared<Texture>(kPageSize.x, kPageSize.y);
    s_Page.texture->Write(corner->x, corner->y, patch);
    const Vec2 page(kPageSize);
    const Vec2 least = Vec2(*corner + 1) / page;
    return {s_Page.texture, {least.x, least.y, size.x / page.x, size.y / page.y}, size};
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

void ForgetOwnTextures() {
    std::erase_if(s_Page.sprites,
                  [](const auto& entry) { return entry.second.texture && entry.second.texture != s_Page.texture; });
    s_Page.loosePixels = 0;
}

}  // namespace ui::Atlas
