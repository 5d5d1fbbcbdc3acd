/*
 * Loads fonts through FreeType and turns letters into white sprites with an optional outline and
 * shadow. Advances and the cap height are measured in ems, so they hold at any size and need no
 * rendering. Glyph rounds what it is asked for, looks it up in the atlas and calls Render only on
 * a miss. Measuring and rendering both load into the face's single glyph slot, so a loaded letter
 * must be used before the next load.
 */
#include "platform/ui/detail/Font.h"

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>

#include <unordered_map>

#include "platform/base/Log.h"
#include "platform/base/Resources.h"

namespace ui {
namespace {

constexpr const char* kDefaultFont = "Interface/Fonts/Dosis-ExtraBold.otf";
/// Ems added to the width of every stem, and to the step from letter to letter.
constexpr float kFattening = 0.03f;
// More than the fattening by 0.01 em, so fattened letters still stand slightly further apart than
// the font sets them.
constexpr float kTracking = 0.04f;
/// The library counts in 64ths of a pixel.
constexpr float kSubpixels = 64;

template <auto Release>
struct Releasing {
    void operator()(auto* handle) const { Release(handle); }
};
using GlyphPtr = std::unique_ptr<FT_GlyphRec, Releasing<FT_Done_Glyph>>;

/// A dotted zero passes for an eight once it is fattened, so zeros are drawn as the letter O.
char32_t DrawnAs(char32_t letter) {
    return letter == U'0' ? U'O' : letter;
}

FT_Library Library() {
    static const auto s_Library = [] {
        FT_Library library = nullptr;
        FT_Init_FreeType(&library);
        return std::unique_ptr<FT_LibraryRec_, Releasing<FT_Done_FreeType>>(library);
    }();
    return s_Library.get();
}

/// Runs one of the library's steps that replace a glyph by another; the glyph stays as it was if the step fails.
template <class Step>
void Transform(GlyphPtr& glyph, Step step) {
    // Released first because the step frees the old glyph itself; still owning it would free it
    // twice.
    FT_Glyph handle = glyph.release();
    step(&handle);
    glyph.reset(handle);
}

void Swell(GlyphPtr& glyph, float pixels) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(Library(), &stroker) != 0) return;
    FT_Stroker_Set(stroker, std::lround(pixels * kSubpixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // Keeps the outer border alone, which gives the letter grown by the radius, and destroys the
    // glyph it replaces.
    Transform(glyph, [&](FT_Glyph* handle) { return FT_Glyph_StrokeBorder(handle, stroker, false, true); });
    FT_Stroker_Done(stroker);
}

/// White, with a clear pixel all round, and smeared `shadow` pixels downwards.
Bitmap FromCoverage(const FT_Bitmap& coverage, int shadow) {
    // White even where clear, so that filtering at an edge blends with white and not with black.
    constexpr std::uint32_t kClearWhite = 0x00ffffff;
    const int columns = coverage.width, rows = coverage.rows;
    Bitmap pixels(columns + 2, rows + shadow + 2);
    std::ranges::fill(pixels.pixels, kClearWhite);
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            const std::uint32_t pixel = kClearWhite | std::uint32_t{coverage.buffer[y * coverage.pitch + x]} << 24;
            for (int drop = 0; drop <= shadow; ++drop) {
                std::uint32_t& target = pixels.At(x + 1, y + drop + 1);
                // The colour bits are all equal, so the larger number is the more opaque pixel.
                // With a shadow of 2, each pixel of the letter lands in three rows and the
                // strongest coverage wins.
                target = std::max(target, pixel);
            }
        }
    }
    return pixels;
}

}  // namespace

struct Font::Face {
    /// The library reads from it for as long as the face lives.
    std::string file;
    // Must stay below the file's bytes: members are destroyed in reverse order, so the face is
    // closed while they still exist.
    std::unique_ptr<FT_FaceRec, Releasing<FT_Done_Face>> handle;
    std::unordered_map<char32_t, float> advances;
    float capHeight = 0;

    /// In font units; zero for a letter that cannot be loaded.
    FT_Glyph_Metrics Metrics(char32_t letter) const {
        // Loading unscaled makes this independent of the size that Render last set. The swap of
        // zero for O applies here too, so that the width fits the letter drawn.
        return FT_Load_Char(handle.get(), DrawnAs(letter), FT_LOAD_NO_SCALE) == 0 ? handle->glyph->metrics
                                                                                  : FT_Glyph_Metrics{};
    }
    float Ems(FT_Pos units) const { return static_cast<float>(units) / handle->units_per_EM; }
};

std::shared_ptr<Font> Font::Load(const std::string& path) {
    const FT_Library library = Library();  // First, so that it outlives the fonts.
    static std::unordered_map<std::string, std::shared_ptr<Font>> s_Loaded;
    // A failed load leaves the entry empty, so the next request for that path tries again.
    std::shared_ptr<Font>& font = s_Loaded[path];
    if (font) return font;

    auto face = std::make_unique<Face>();
    face->file = Resources::Read(path).value_or("");
    FT_Face handle = nullptr;
    const auto* bytes = reinterpret_cast<const FT_Byte*>(face->file.data());
    // The library does not copy the bytes. They stay in place because only the pointer to the Face
    // is moved later.
    if (FT_New_Memory_Face(library, bytes, std::ssize(face->file), 0, &handle) != 0) return nullptr;
    face->handle.reset(handle);
    if (!FT_IS_SCALABLE(handle)) return nullptr;
    // Needs the handle set above. An H of 700 units in an em of 1000 gives 0.7 + 0.03 = 0.73.
    face->capHeight = face->Ems(face->Metrics('H').horiBearingY) + kFattening;
    return font = std::make_shared<Font>(std::move(face));
}

const Font* Font::Default() {
    // Tried once: after a failure it stays null for the rest of the run, with a single log entry.
    static const Font* const s_Default = [] {
        const Font* font = Load(kDefaultFont).get();
        if (!font) Log::Error("The font {} cannot be loaded", kDefaultFont);
        return font;
    }();
    return s_Default;
}

Font::Font(std::unique_ptr<Face> face) : m_Face(std::move(face)) {}
Font::~Font() = default;

float Font::Advance(char32_t letter) const {
    const auto [known, isNew] = m_Face->advances.try_emplace(letter);
    // An advance of 500 units in an em of 1000 gives 0.54; a letter that cannot be loaded still
    // takes up the tracking.
    if (isNew) known->second = m_Face->Ems(m_Face->Metrics(letter).horiAdvance) + kTracking;
    return known->second;
}

float Font::CapHeight() const {
    return m_Face->capHeight;
}

const Sprite& Font::Glyph(char32_t letter, float emPixels, float outline, float shadow) const {
    constexpr float kSteps = 4;
    // Quarter-pixel steps let nearly equal sizes share a rendering: 20.1 becomes 80 steps and is
    // drawn at 20.
    const int emSteps = std::lround(emPixels * kSteps), outlineSteps = std::lround(outline * kSteps);
    const int drop = std::max(0L, std::lround(shadow));
    // The drop takes the low 12 bits, so it must stay below 4096: an outline of 1.5 and a drop of
    // 2 give 6 * 4096 + 2. Rendering uses the rounded values, so that the picture fits its key.
    return Atlas::Find({this, emSteps, static_cast<int>(letter), outlineSteps << 12 | drop},
                       [&] { return Render(letter, emSteps / kSteps, outlineSteps / kSteps, drop); });
}

Atlas::Rendering Font::Render(char32_t letter, float emPixels, float outline, int shadow) const {
    const FT_Face face = m_Face->handle.get();
    // With no resolution given the library assumes 72 dots an inch, which makes a point one pixel.
    if (FT_Set_Char_Size(face, 0, std::lround(emPixels * kSubpixels), 0, 0) != 0) return {};
    if (FT_Load_Char(face, DrawnAs(letter), FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
    FT_Outline_Embolden(&face->glyph->outline, std::lround(emPixels * kFattening * kSubpixels));
    FT_Glyph copy = nullptr;
    // A letter without an outline, such as a space, gives an empty rendering, which the atlas
    // keeps like any other.
    if (face->glyph->outline.n_points == 0 || FT_Get_Glyph(face->glyph, &copy) != 0) return {};

    GlyphPtr glyph(copy);
    if (outline > 0) Swell(glyph, outline);
    Transform(glyph, [](FT_Glyph* handle) { return FT_Glyph_To_Bitmap(handle, FT_RENDER_MODE_NORMAL, nullptr, true); });
    // If the conversion failed, the glyph is still an outline and the cast below would misread it.
    if (glyph->format != FT_GLYPH_FORMAT_BITMAP) return {};
    const auto* rendered = reinterpret_cast<FT_BitmapGlyph>(glyph.get());
    Bitmap pixels = FromCoverage(rendered->bitmap, shadow);
    // Allows for the clear border and the shadow: a bitmap with top 10 and 10 rows and a shadow of
    // 2 is 14 high, so its bottom lies at 10 + 1 - 14 = -3.
    const Vec2 bearing(rendered->left - 1, rendered->top + 1 - pixels.height);
    return {std::move(pixels), bearing};
}

}  // namespace ui
