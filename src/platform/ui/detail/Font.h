#pragma once

#include <memory>
#include <string>

#include "platform/ui/detail/Atlas.h"

namespace ui {

/// A typeface, drawn a little fatter than it was cut. Measures are in ems. Never unloaded.
class Font {
public:
    /// None when the resource is missing or is no font.
    static std::shared_ptr<Font> Load(const std::string& path);
    /// None, after one logged error, if it cannot be loaded.
    static const Font* Default();

    struct Face;
    explicit Font(std::unique_ptr<Face> face);
    ~Font();

    float Advance(char32_t letter) const;
    float CapHeight() const;
    /// White, and valid until the atlas is next used. All in pixels: `outline` swells the letter all round, and
    /// `shadow` draws it out downwards.
    const Sprite& Glyph(char32_t letter, float emPixels, float outline = 0, float shadow = 0) const;

private:
    Atlas::Rendering Render(char32_t letter, float emPixels, float outline, int shadow) const;

    std::unique_ptr<Face> m_Face;
};

}  // namespace ui
