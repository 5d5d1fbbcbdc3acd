/*
 * Writes key-value pairs as JSON text and reads values back with a fallback. Each append overload
 * turns its value into text and hands it to AppendPair(), which adds no commas or braces, so the
 * caller places those. A vector travels as one string of three numbers, which ParseVec3() takes
 * apart for both the throwing and the defaulting reader.
 */
#include "core/helpers/JSONParsing.h"

#include <fmt/format.h>

#include <stdexcept>

#include "platform/text/JsonNode.h"
#include "platform/text/Numbers.h"
#include "platform/text/Strings.h"

namespace {

/// Never what a reader refuses: bytes that are not UTF-8 are written as U+FFFD.
std::string Quoted(std::string_view text) {
    std::string quoted = "\"";
    for (const char character : Strings::WellFormed(text)) {
        if (static_cast<unsigned char>(character) < ' ') {
            quoted += fmt::format("\\u{:04x}", static_cast<int>(character));
            continue;
        }
        if (character == '"' || character == '\\') quoted += '\\';
        quoted += character;
    }
    return quoted + '"';
}

void AppendPair(std::string_view key, std::string_view valueText, std::string& builder) {
    builder.append(Quoted(key)).append(":").append(valueText);
}

std::optional<Vec3> ParseVec3(std::string_view text) {
    const std::vector<std::string> parts = Strings::Split(text, ',');
    // Parts after the third are ignored: "1,2,3,4" gives 1, 2, 3.
    if (parts.size() < 3) return std::nullopt;
    Vec3 vector;
    for (int axis = 0; axis < 3; ++axis) {
        const std::optional<float> number = Numbers::ParseFloat(parts[axis]);
        if (!number) return std::nullopt;
        vector[axis] = *number;
    }
    return vector;
}

}  // namespace

void JSONParsing::AppendKeyValueJSONPair(std::string_view key, std::string_view value, std::string& builder) {
    AppendPair(key, Quoted(value), builder);
}

// Without this overload a string literal would pick the `bool` one, since pointer to `bool` is a
// built-in conversion and beats `std::string_view`.
void JSONParsing::AppendKeyValueJSONPair(std::string_view key, const char* value, std::string& builder) {
    AppendPair(key, Quoted(value ? value : ""), builder);
}

void JSONParsing::AppendKeyValueJSONPair(std::string_view key, int value, std::string& builder) {
    AppendPair(key, std::to_string(value), builder);
}

void JSONParsing::AppendKeyValueJSONPair(std::string_view key, bool value, std::string& builder) {
    AppendPair(key, Quoted(Strings::FromBool(value)), builder);
}

void JSONParsing::AppendKeyValueJSONPair(std::string_view key, float value, std::string& builder) {
    // JSON has no text for a number that is not finite.
    AppendPair(key, std::isfinite(value) && value != 0 ? fmt::format("{:.7G}", value) : "0", builder);
}

void JSONParsing::AppendKeyValueJSONPair(std::string_view key, Vec3 value, std::string& builder) {
    AppendPair(key, Vec3ToJSON(value), builder);
}

// The quotes are part of the result, so it is appended without Quoted().
std::string JSONParsing::Vec3ToJSON(Vec3 value) {
    return fmt::format("\"{},{},{}\"", Numbers::Fixed(value.x, 2), Numbers::Fixed(value.y, 2),
                       Numbers::Fixed(value.z, 2));
}

Vec3 JSONParsing::JSONToVec3(std::string_view text) {
    const std::optional<Vec3> vector = ParseVec3(text);
    if (!vector) throw std::invalid_argument(fmt::format("\"{}\" is not a vector", text));
    return *vector;
}

bool JSONParsing::SafeParse(const JsonNode& node, std::string_view key, bool defaultValue) {
    // Only a missing key gives the default; a present one is converted, whatever it holds.
    return node.Has(key) ? node[key].AsBool() : defaultValue;
}

int JSONParsing::SafeParse(const JsonNode& node, std::string_view key, int defaultValue) {
    // The parse only tests that the text is a number, which tells a stored 0 from an unreadable
    // value.
    return Numbers::ParseDouble(node[key].AsText()) ? node[key].AsInt() : defaultValue;
}

float JSONParsing::SafeParse(const JsonNode& node, std::string_view key, float defaultValue) {
    return Numbers::ParseFloat(node[key].AsText()).value_or(defaultValue);
}

Vec3 JSONParsing::SafeParse(const JsonNode& node, std::string_view key, Vec3 defaultValue) {
    return ParseVec3(node[key].AsText()).value_or(defaultValue);
}
