#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Graphic.h"

namespace ui {

class Font;

enum class Align { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

/// A label. Lengths are canvas units.
class Text : public Graphic {
public:
    struct Line {
        std::u32string letters;
        /// In ems.
        float width = 0;
    };
    /// The text broken into lines at one font size.
    struct Block {
        std::vector<Line> lines;
        float fontSize = 0;
        /// With the outline.
        Vec2 extent{0};
        /// A word was too long for a line.
        bool splitsWord = false;
    };

    Text() { touchable = false; }
    void Describe(Schema& schema) override;
    void Introduce(Parts& parts) override;
    void Paint(Batch& batch, const Frame& frame) const override;

    /// As it is shown in a rectangle of that size.
    const Block& Fitted(Vec2 room) const;
    /// At its full size, wrapped to `width`.
    Vec2 PreferredSize(float width = INFINITY) const;

    /// UTF-8.
    std::string text;
    /// None is the default face.
    std::shared_ptr<Font> font;
    float size = 32;
    /// The outline's width and how far it is drawn out downwards. Both shrink with the text.
    float outline = 0;
    float shadow = 0;
    Color outlineColor = Colors::Black;
    Align align = Align::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    bool wrap = true;
    /// Gets smaller until it fits its rectangle.
    bool shrink = true;
    float lineSpacing = 1;

private:
    /// Everything that a block depends on.
    struct Recipe {
        const Font* font = nullptr;
        Vec2 room{-1};
        float size = 0, outline = 0, lineSpacing = 0;
        bool wrap = false, shrink = false;

        bool operator==(const Recipe&) const = default;
    };
    struct Cached {
        std::string text;
        Recipe recipe;
        Block block;
    };

    const Font* Face() const;
    const Block& Refresh(Cached& cached, Vec2 room, bool mayShrink) const;
    /// Into `block`, whose lines keep their room from one layout to the next.
    void Break(Block& block, float fontSize, float width) const;

    mutable Cached m_Fitted, m_Unwrapped, m_Wrapped;
};

}  // namespace ui
