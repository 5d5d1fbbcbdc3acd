/*
 * Lists an object's children, cuts a sprite out of its sheet by copying pixels, and turns
 * hexadecimal text into a colour.
 */
#include "core/library/Extensions.h"

#include <charconv>
#include <stdexcept>

#include "platform/base/Log.h"

std::vector<SceneObject*> TransformExtension::AllChildren(const SceneObject& parent, bool activeOnly) {
    std::vector<SceneObject*> children(parent.Children().rbegin(), parent.Children().rend());
    if (activeOnly) std::erase_if(children, [](const SceneObject* child) { return !child->IsActive(); });
    return children;
}

TexturePtr SpriteExtension::TextureFromSprite(const TexturePtr& sheet, Rectangle region) {
    if (static_cast<int>(region.width) == sheet->Width()) return sheet;
    const Bitmap source = sheet->Pixels();
    const glm::ivec2 sheetSize(source.width, source.height);
    const glm::ivec2 from = glm::clamp(glm::ivec2(region.Min()), glm::ivec2(0), sheetSize);
    // Using `from` as the lower bound keeps the size from going negative. On a sheet 100 wide, a
    // region from 90 to 120 gives 10 columns, and one wholly to the right gives none.
    const glm::ivec2 size = glm::clamp(glm::ivec2(region.Max()), from, sheetSize) - from;
    Bitmap cut(size.x, size.y);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) cut.At(x, y) = source.At(from.x + x, from.y + y);
    }
    return std::make_shared<Texture>(std::move(cut));
}

Color ColorExtension::Hex(std::string_view text) {
    if (text.size() != 6 && text.size() != 8) {
        Log::Info("hex length: {}", text.size());
        Log::Info("hex % 2 == {}", text.size() % 2);
        return Colors::White;
    }
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is no digit, so anything short of the end means a
    // bad one. Eight digits just fill the 32 bits and cannot overflow.
    if (std::from_chars(text.data(), end, bits, 16).ptr != end) {
        throw std::invalid_argument(fmt::format("\"{}\" is not a colour", text));
    }
    // "FF000080" splits into the colour FF0000 and the alpha 128 / 255, about 0.5.
    return text.size() == 6 ? Color::Hex(bits) : Color::Hex(bits >> 8, static_cast<float>(bits & 0xff) / 255);
}
