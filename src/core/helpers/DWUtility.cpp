#include "core/helpers/DWUtility.h"

#include <array>
#include <vector>

#include "platform/text/Strings.h"
#include "platform/text/Url.h"
#include "platform/ui/Tween.h"

namespace {

// Installed games' saves depend on these for ever. With them no character that a key uses is clamped, so no two keys
// scramble alike.
constexpr char32_t kEvenAddend = 3;
constexpr char32_t kOddAddend = 1;
constexpr std::size_t kBezierPointsInPlace = 8;
constexpr char32_t kFirstPrintable = ' ';
constexpr char32_t kLastPrintable = '~';

char Shifted(char32_t character, char32_t addend) {
    return static_cast<char>(std::clamp<char32_t>(character + addend, kFirstPrintable, kLastPrintable));
}

/// The code points of a text, in room kept for the next: a secure value's check copy is scrambled at each read and
/// write.
const std::u32string& CodePointsOf(std::string_view text) {
    thread_local std::u32string codePoints;
    Strings::DecodeUtf8(text, codePoints);
    return codePoints;
}

}  // namespace

Vec3 DWUtility::Bezier(std::span<const Vec3> points, float t) {
    if (points.empty()) return {};
    // Each point of a curve asks for it, so the usual few control points are worked on in place.
    std::array<Vec3, kBezierPointsInPlace> inPlace;
    std::vector<Vec3> many;
    std::span<Vec3> level;
    if (points.size() <= inPlace.size()) {
        level = std::span(inPlace).first(points.size());
        std::ranges::copy(points, level.begin());
    } else {
        many.assign(points.begin(), points.end());
        level = many;
    }
    for (; level.size() > 1; level = level.first(level.size() - 1)) {
        for (std::size_t i = 0; i + 1 < level.size(); ++i) level[i] = Lerp(level[i], level[i + 1], t);
    }
    return level.front();
}

void DWUtility::TweenPositionEaseInOut(SceneObject* object, float duration, Vec3 target) {
    if (object) ui::TweenPosition(*object, duration, target, ui::Ease::InOut);
}

void DWUtility::TweenScaleEaseInOut(SceneObject* object, float duration, Vec3 target) {
    if (object) ui::TweenScale(*object, duration, target, ui::Ease::InOut);
}

int DWUtility::RoundFloatToInt(float value) {
    const int whole = static_cast<int>(value);
    return value - static_cast<float>(whole) > 0.5f ? whole + 1 : whole;
}

std::string DWUtility::URLEscape(std::string_view url) {
    return Url::EscapeAddress(url);
}

std::string DWUtility::ScrambleStringFlip(std::string_view source) {
    std::string scrambled;
    for (const char32_t character : CodePointsOf(source)) {
        if (scrambled.size() % 2 == 0) {
            scrambled.push_back(Shifted(character, kEvenAddend));
        } else {
            scrambled.insert(scrambled.begin(), Shifted(character, kOddAddend));
        }
    }
    return scrambled;
}

std::string DWUtility::ScrambleString(std::string_view source) {
    std::string scrambled;
    for (const char32_t character : CodePointsOf(source)) scrambled.push_back(Shifted(character, kEvenAddend));
    return scrambled;
}
