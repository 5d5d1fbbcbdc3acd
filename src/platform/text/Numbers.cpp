/*
 * Converts numbers to and from text with fmt and std::from_chars, which ignore the locale as used
 * here. The four parsers share one template, and Grouped adds its commas to what Fixed gives.
 */
#include "platform/text/Numbers.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

#include "platform/text/Strings.h"

namespace Numbers {
namespace {

template <class T>
std::optional<T> Parse(std::string_view text) {
    text = Strings::Trim(text);
    // from_chars takes no plus sign, so one is dropped; "+-5" keeps its plus and is refused.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The parse must reach the end, so "12px" is refused; isfinite turns away "inf" and "nan",
    // which from_chars accepts.
    if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

std::string Fixed(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    // Rounding here settles the halves: 2.5 without decimals gives "3", where fmt alone would give
    // "2".
    const double rounded = std::round(value * scale) / scale;
    return fmt::format("{:.{}f}", rounded == 0 ? 0.0 : rounded, decimals);
}

std::string Grouped(double value, int decimals) {
    std::string text = Fixed(value, decimals);
    const std::size_t firstDigit = text.starts_with('-') ? 1 : 0;
    // Works leftwards from the decimal point, so an insertion does not shift the places still to
    // come: "-1234567" becomes "-1234,567", then "-1,234,567".
    for (std::size_t end = std::min(text.find('.'), text.size()); end > firstDigit + 3; end -= 3) {
        text.insert(end - 3, 1, ',');
    }
    return text;
}

std::string Shortest(float value) {
    return fmt::format("{}", value == 0 ? 0.0f : value);
}

std::string Shortest(double value) {
    return fmt::format("{}", value == 0 ? 0.0 : value);
}

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<std::int64_t> ParseLong(std::string_view text) {
    return Parse<std::int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return Parse<float>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return Parse<double>(text);
}

}  // namespace Numbers
