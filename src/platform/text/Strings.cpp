/*
 * Cuts, compares and re-cases text byte by byte, and converts between UTF-8 and code points.
 * Decoding takes one character at a time through TakeCodePoint, and both directions put U+FFFD in
 * place of what is invalid instead of failing. That makes WellFormed a plain round trip through
 * the two.
 */
#include "platform/text/Strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>

namespace Strings {
namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;

// Bytes of multi-byte characters lie outside these ranges and pass unchanged, whatever the locale.
char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// The range left out is that of the UTF-16 surrogates, which stand for no character alone.
bool IsScalarValue(char32_t code) {
    return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

int Utf8Length(char32_t code) {
    return code < 0x80 ? 1 : code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
}

/// Takes one character off the front of a text that is not empty.
char32_t TakeCodePoint(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the length: 0xE2 is 11100010, so three bytes. A single one bit
    // marks a continuation byte, which cannot start a character.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacementCharacter;

    char32_t code = lead & (0x7Fu >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks the sequence is not consumed, as it may start the next character:
        // 0xE2 followed by "A" gives U+FFFD and then "A".
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacementCharacter;
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    // The length check refuses overlong forms: 0xC0 0x80 decodes to 0, which needs one byte and
    // not two.
    return IsScalarValue(code) && Utf8Length(code) == length ? code : kReplacementCharacter;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    while (true) {
        const std::size_t end = text.find(separator);
        // Without a further separator `end` is npos, and substr takes all that is left, which may
        // be empty.
        pieces.emplace_back(text.substr(0, end));
        if (end == text.npos) return pieces;
        text.remove_prefix(end + 1);
    }
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    return fmt::format("{}", fmt::join(pieces, separator));
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string ToUpper(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), Upper);
    return result;
}

std::string ToLower(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), Lower);
    return result;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, Lower, Lower);
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != text.npos;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would match for ever without moving on, so it leaves the text as it is.
    // Replacements are not searched again: "aa" to "a" turns "aaa" into "aa".
    for (std::size_t at; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size())) {
        result.append(text.substr(0, at)).append(to);
    }
    return result.append(text);
}

bool FitsShownName(std::string_view text) {
    // A character is a byte that does not continue another.
    const auto continues = [](unsigned char byte) { return (byte & 0xC0) == 0x80; };
    // Counts code points, not bytes: "é" takes two bytes, of which one continues, and counts once.
    return text.size() - static_cast<std::size_t>(std::ranges::count_if(text, continues)) <= kLongestShownName;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string codePoints;
    DecodeUtf8(text, codePoints);
    return codePoints;
}

void DecodeUtf8(std::string_view text, std::u32string& codePoints) {
    // Clearing a string keeps its capacity in practice, so a reused buffer seldom allocates.
    codePoints.clear();
    while (!text.empty()) codePoints += TakeCodePoint(text);
}

std::string EncodeUtf8(std::u32string_view codePoints) {
    std::string text;
    for (char32_t code : codePoints) {
        if (!IsScalarValue(code)) code = kReplacementCharacter;
        const int length = Utf8Length(code);
        // Only the low byte survives the cast below: for three bytes 0xFF00 >> 3 is 0x1FE0, which
        // leaves the mark 0xE0. U+20AC then gives 0xE2 0x82 0xAC.
        const unsigned leadMark = length == 1 ? 0 : 0xFF00u >> length;
        text += static_cast<char>(leadMark | code >> 6 * (length - 1));
        for (int i = length - 2; i >= 0; --i) text += static_cast<char>(0x80 | (code >> 6 * i & 0x3F));
    }
    return text;
}

std::string WellFormed(std::string_view text) {
    return EncodeUtf8(DecodeUtf8(text));
}

}  // namespace Strings
