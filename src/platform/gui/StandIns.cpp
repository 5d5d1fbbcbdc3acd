#include "platform/gui/StandIns.h"

#include <bit>

namespace gui::detail {

namespace {

constexpr char32_t kFirstStandIn = 0xE000;
constexpr char32_t kLastStandIn = 0xF8FF;
constexpr char32_t kLastOfTheToolkit = 0xFFFF;
constexpr char32_t kLastCodePoint = 0x10FFFF;

bool IsStandIn(char32_t code) {
    return code >= kFirstStandIn && code <= kLastStandIn;
}

bool NeedsStandIn(char32_t code) {
    return code > kLastOfTheToolkit || IsStandIn(code);
}

struct Character {
    char32_t code;
    std::size_t length;
};

/// The well-formed character at the start of the text; none when its first byte begins none.
std::optional<Character> Read(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text.front());
    // The leading ones of the first byte give the length: none for ASCII, two to four for a longer
    // character. A single one marks a continuation byte, which can't begin a character.
    const int length = std::countl_one(lead);
    if (length == 0) return Character{lead, 1};
    if (length == 1 || length > 4 || text.size() < static_cast<std::size_t>(length)) return std::nullopt;
    // Keeps the payload bits of the first byte. For F0 9F 98 80 the mask is 0x07 and leaves 0; the
    // next bytes make it 0x1F, 0x7D8 and at last 0x1F600.
    char32_t code = lead & (0x7Fu >> length);
    for (std::size_t i = 1; i < static_cast<std::size_t>(length); ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0) != 0x80) return std::nullopt;
        code = code << 6 | (next & 0x3F);
    }
    // In the shortest form only.
    constexpr char32_t kLeast[]{0, 0, 0x80, 0x800, 0x10000};
    if (code < kLeast[length] || code > kLastCodePoint) return std::nullopt;
    return Character{code, static_cast<std::size_t>(length)};
}

/// For the characters from U+0800 on, which are all this needs to write.
void Append(std::string& text, char32_t code) {
    if (code > kLastOfTheToolkit) {
        text += static_cast<char>(0xF0 | code >> 18);
        text += static_cast<char>(0x80 | (code >> 12 & 0x3F));
    } else {
        text += static_cast<char>(0xE0 | code >> 12);
    }
    text += static_cast<char>(0x80 | (code >> 6 & 0x3F));
    text += static_cast<char>(0x80 | (code & 0x3F));
}

/// Copies the text, and in place of each well-formed character for which `replacement` gives one, that one. Bytes that
/// are not UTF-8 are copied as they are.
template <class Replacement>
std::string Transform(std::string_view text, const Replacement& replacement) {
    std::string out;
    while (!text.empty()) {
        const std::optional<Character> character = Read(text);
        const std::size_t length = character ? character->length : 1;
        const std::optional<char32_t> replaced = character ? replacement(character->code) : std::nullopt;
        if (replaced) {
            Append(out, *replaced);
        } else {
            out.append(text.substr(0, length));
        }
        text.remove_prefix(length);
    }
    return out;
}

}  // namespace

bool StandIns::AreNeeded(std::string_view text) {
    while (!text.empty()) {
        const std::optional<Character> character = Read(text);
        if (character && NeedsStandIn(character->code)) return true;
        text.remove_prefix(character ? character->length : 1);
    }
    return false;
}

std::optional<std::string> StandIns::Hide(std::string_view text) {
    bool ranOut = false;
    std::string hidden = Transform(text, [&](char32_t code) -> std::optional<char32_t> {
        if (!NeedsStandIn(code)) return std::nullopt;
        if (const auto found = m_StandIn.find(code); found != m_StandIn.end()) return found->second;
        const char32_t next = kFirstStandIn + static_cast<char32_t>(m_Originals.size());
        ranOut |= next > kLastStandIn;
        if (ranOut) return std::nullopt;
        m_Originals.push_back(code);
        return m_StandIn[code] = next;
    });
    if (ranOut) return std::nullopt;
    return hidden;
}

std::string StandIns::Reveal(std::string_view text) const {
    return Transform(text, [&](char32_t code) -> std::optional<char32_t> {
        const std::size_t index = code - kFirstStandIn;
        // A private-use character that was never handed out has no original and stays as it is.
        if (!IsStandIn(code) || index >= m_Originals.size()) return std::nullopt;
        return m_Originals[index];
    });
}

}  // namespace gui::detail
