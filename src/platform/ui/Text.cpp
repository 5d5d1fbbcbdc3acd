/*
 * Breaks a UTF-8 string into lines, keeps the result until something it depends on changes, and
 * paints it glyph by glyph. Fitting and measuring both go through Refresh but have separate
 * caches, so asking for one does not throw out the other's layout. Refresh breaks the text at full
 * size and then, where shrinking is allowed, at smaller sizes. Line widths are in ems and become
 * canvas units through the block's font size. A returned block is a reference into its cache,
 * which the next differing request overwrites.
 */
#include "platform/ui/Text.h"

#include "platform/scene/Schema.h"
#include "platform/text/Strings.h"
#include "platform/ui/detail/Batch.h"
#include "platform/ui/detail/Font.h"

namespace ui {
namespace {

// From one baseline to the next, before `lineSpacing`.
constexpr float kLineEms = 1.14f;
/// Text shrinks in steps, so that a changing number does not fill the atlas with sizes.
constexpr float kShrinkStep = 0.94f;
constexpr float kSmallestSize = 8;
/// Canvas units by which a line may overrun, so that rounding never breaks one that was measured to fit.
constexpr float kSlack = 0.05f;

float WidthOf(std::u32string_view letters, const Font& font) {
    float width = 0;
    for (const char32_t letter : letters) width += font.Advance(letter);
    return width;
}

/// How many letters of a paragraph fit in `ems`; at least one.
std::size_t Fitting(std::u32string_view letters, const Font& font, float ems) {
    std::size_t count = 0;
    for (; count < letters.size(); ++count) {
        ems -= font.Advance(letters[count]);
        // The first letter counts even if it is too wide, or AddParagraph would never get past it.
        if (ems < 0 && count > 0) break;
    }
    return count;
}

/// The block's next line, reusing one that its last layout left.
Text::Line& NextLine(Text::Block& block, std::size_t& used) {
    if (used == block.lines.size()) block.lines.emplace_back();
    return block.lines[used++];
}

void AddParagraph(Text::Block& block, std::size_t& used, std::u32string_view rest, const Font& font, float ems) {
    // Runs once even for an empty paragraph, so that a blank line keeps its height.
    do {
        std::size_t count = Fitting(rest, font, ems);
        if (count < rest.size()) {
            // The search includes the letter just after the fit, so a word that ends right at the
            // limit stays whole: "ab cd" with room for two letters breaks at 2. A blank at 0 is no
            // use, as it would leave an empty line.
            const std::size_t blank = rest.rfind(U' ', count);
            const bool betweenWords = blank != rest.npos && blank > 0;
            block.splitsWord |= !betweenWords;
            if (betweenWords) count = blank;
        }
        Text::Line& line = NextLine(block, used);
        line.letters.assign(rest.substr(0, count));
        line.width = WidthOf(line.letters, font);
        // Drops the blanks at the break. When nothing else follows, the minimum turns npos into
        // the full length and ends the loop.
        rest.remove_prefix(std::min(rest.find_first_not_of(U' ', count), rest.size()));
    } while (!rest.empty());
}

/// 0 for the left or top, 1 for the right or bottom.
template <class Alignment>
float Share(Alignment alignment) {
    // Relies on the order of the enumerators: 0, 1 and 2 become 0, 0.5 and 1.
    return static_cast<float>(alignment) / 2;
}

}  // namespace

REGISTER_COMPONENT(Text);

void Text::Describe(Schema& schema) {
    Graphic::Describe(schema);
    FIELD(text);
    FIELD(font);
    FIELD(size);
    FIELD(outline);
    FIELD(shadow);
    FIELD(outlineColor);
    FIELD(align);
    FIELD(verticalAlign);
    FIELD(wrap);
    FIELD(shrink);
    FIELD(lineSpacing);
}

void Text::Introduce(Parts& parts) {
    parts.text = this;
}

const Font* Text::Face() const {
    return font ? font.get() : Font::Default();
}

const Text::Block& Text::Fitted(Vec2 room) const {
    return Refresh(m_Fitted, room, shrink);
}

Vec2 Text::PreferredSize(float width) const {
    return Refresh(std::isinf(width) ? m_Unwrapped : m_Wrapped, {width, INFINITY}, false).extent;
}

const Text::Block& Text::Refresh(Cached& cached, Vec2 room, bool mayShrink) const {
    const Recipe recipe{Face(), room, size, outline, lineSpacing, wrap, mayShrink};
    if (recipe == cached.recipe && text == cached.text) return cached.block;

    cached.text = text;
    cached.recipe = recipe;
    Block& block = cached.block;
    Break(block, size, room.x);
    // Smaller letters may need fewer lines, so each step breaks the text anew: 32, 30.08, 28.3 and
    // so on. The size is tested before the step, so the last one may land a little under
    // kSmallestSize.
    const auto overflows = [&] { return block.splitsWord || glm::any(glm::greaterThan(block.extent, room + kSlack)); };
    while (mayShrink && overflows() && block.fontSize > kSmallestSize)
        Break(block, block.fontSize * kShrinkStep, room.x);
    return block;
}

void Text::Break(Block& block, float fontSize, float width) const {
    block.fontSize = fontSize;
    block.extent = Vec2(0);
    block.splitsWord = false;
    std::size_t used = 0;
    // Also keeps a zero or NaN size out of the divisions below. Paint returns on a block without
    // lines, before it needs a face.
    if (!Face() || text.empty() || !(size > 0)) return block.lines.clear();

    thread_local std::u32string letters;
    // Both sides of the outline, shrunk with the text: an outline of 2 at size 32 takes 4 units,
    // and 2 once the text is down to 16.
    const float edges = 2 * outline * fontSize / size;
    const float ems = wrap ? (width - edges + kSlack) / fontSize : INFINITY;
    // The end is tested after a paragraph is added, so "a\n" gives two lines, the second empty.
    for (std::string_view rest = text;;) {
        const std::size_t end = std::min(rest.find('\n'), rest.size());
        Strings::DecodeUtf8(rest.substr(0, end), letters);
        AddParagraph(block, used, letters, *Face(), ems);
        if (end == rest.size()) break;
        rest.remove_prefix(end + 1);
    }
    // Lines left from a longer layout must go before the widest is sought.
    block.lines.resize(used);
    const float widest = std::ranges::max_element(block.lines, {}, &Line::width)->width;
    // The first line takes one em and each further one a line's distance: three lines make 3.28
    // ems.
    const float tall = 1 + (block.lines.size() - 1) * kLineEms * lineSpacing;
    block.extent = {widest * fontSize + edges, tall * fontSize};
}

void Text::Paint(Batch& batch, const Frame& frame) const {
    const Block& block = Fitted(frame.size);
    if (block.lines.empty()) return;
    const Font& face = *Face();
    const float em = block.fontSize, shrunk = em / size, scale = RenderingScale(frame);
    const float capHeight = face.CapHeight() * em, edge = outline * shrunk, drop = shadow * shrunk;
    // The shadow hangs below the letters, so the text is raised by half its drop.
    const float top = frame.size.y - (frame.size.y - block.extent.y) * Share(verticalAlign) + drop / 2;

    const auto paintLayer = [&](Color upper, Color lower, float swell, float smear) {
        // Centres the capitals in a line one em tall: with an em of 32 and capitals of 22 the
        // baseline is 27 down, leaving 5 above and below.
        float baseline = top - (em + capHeight) / 2;
        for (const Line& line : block.lines) {
            Vec2 pen(edge + (frame.size.x - 2 * edge - line.width * em) * Share(align), baseline);
            if (IsPlain(frame)) pen = frame.ToLocal(glm::round(frame.ToScreen(pen)));
            const Brush brush{frame, upper, lower, pen.y, pen.y + capHeight, {}, false};
            for (const char32_t letter : line.letters) {
                // Glyphs are asked for in rendered pixels; dividing by `scale` brings their
                // bearing and size back to canvas units.
                const Sprite& glyph = face.Glyph(letter, em * scale, swell * scale, smear * scale);
                batch.Add(brush, Between(pen + glyph.bearing / scale, pen + (glyph.bearing + glyph.size) / scale),
                          glyph);
                pen.x += face.Advance(letter) * em;
            }
            baseline -= em * kLineEms * lineSpacing;
        }
    };
    const Color dark = outlineColor.WithAlpha(outlineColor.a * color.a);
    // The dark layer is finished for all lines first, so no letter's outline covers its
    // neighbour's face.
    if (edge > 0 || drop > 0) paintLayer(dark, dark, edge, drop);
    paintLayer(color, BottomColor(), 0, 0);
}

}  // namespace ui
