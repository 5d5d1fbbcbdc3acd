#pragma once

#include <memory>
#include <string_view>

#include "platform/math/Math.h"

class Schema;
class Texture;

/// How a surface is drawn. Shared: a change shows on everything that holds it.
struct Material {
    enum class Blend { Opaque, Alpha, Additive };

    /// An XML resource, loaded once; none when it is missing.
    static std::shared_ptr<Material> Load(std::string_view path);
    void Describe(Schema& schema);

    /// Multiplies the vertex colours and the texture.
    Color color;
    /// On an opaque material its transparent parts let the vertex colours through, like a sticker.
    std::shared_ptr<Texture> texture;
    Vec2 textureOffset;
    /// Held for those who manage it; the game's light is baked into vertices instead.
    std::shared_ptr<Texture> lightMap;
    Blend blend = Blend::Opaque;
    bool lit = true;
    bool twoSided = false;
    bool fog = true;
};

using MaterialPtr = std::shared_ptr<Material>;
