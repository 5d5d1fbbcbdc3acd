#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "platform/math/Random.h"
#include "platform/math/RandomChoice.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"
#include "platform/scene/SceneObject.h"

// Conveniences on lists, objects, pictures and colours. The first argument is the thing extended.

struct IListExtension {
    template <class T>
    static std::vector<T> CreateArrayWithDefault(int length, const T& value) {
        return std::vector<T>(length, value);
    }
    /// Throws `std::out_of_range` for an empty list.
    template <class T>
    static const T& GetRandom(const std::vector<T>& list) {
        return AnyOf(list);
    }
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        for (int count = static_cast<int>(list.size()); count > 1; --count) {
            std::swap(list[Random::Range(0, count)], list[count - 1]);
        }
    }
};

struct TransformExtension {
    /// The direct children, last first.
    static std::vector<SceneObject*> AllChildren(const SceneObject& parent, bool activeOnly);

    template <class T>
    static std::vector<T*> AllChildrenOfType(const SceneObject& parent, bool activeOnly) {
        std::vector<T*> components;
        for (const SceneObject* child : AllChildren(parent, activeOnly)) {
            if (T* component = child->Get<T>()) components.push_back(component);
        }
        return components;
    }
};

struct SpriteExtension {
    /// The sprite at `region` (pixels from the top left) of a sheet, as a texture of its own; the sheet itself when
    /// the sprite is as wide.
    static TexturePtr TextureFromSprite(const TexturePtr& sheet, Rectangle region);
};

struct MaterialExtension {
    static void CopyMaterial(Material& material, const Material& source) { material = source; }
};

struct ColorExtension {
    /// From "RRGGBB" or "RRGGBBAA"; white for a text of any other length. Throws on a digit that is not hexadecimal.
    static Color Hex(std::string_view text);
    static void Hex(Color& color, std::string_view text) { color = Hex(text); }
    static Color Inverse(Color color) { return Inverse(color, color.a); }
    static Color Inverse(Color color, float alpha) { return {1 - color.r, 1 - color.g, 1 - color.b, alpha}; }
};
