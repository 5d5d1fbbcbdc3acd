#pragma once

#include <string>
#include <string_view>

#include "platform/math/Math.h"

class JsonNode;

/// Writes JSON pair by pair, in the form of the house-data and level files, and reads members with defaults.
class JSONParsing {
public:
    // Each appends `"key":value` and nothing else; the caller writes the commas and braces.
    static void AppendKeyValueJSONPair(std::string_view key, std::string_view value, std::string& builder);
    static void AppendKeyValueJSONPair(std::string_view key, const char* value, std::string& builder);
    static void AppendKeyValueJSONPair(std::string_view key, int value, std::string& builder);
    /// As the quoted word "True" or "False".
    static void AppendKeyValueJSONPair(std::string_view key, bool value, std::string& builder);
    /// With up to seven significant digits.
    static void AppendKeyValueJSONPair(std::string_view key, float value, std::string& builder);
    static void AppendKeyValueJSONPair(std::string_view key, Vec3 value, std::string& builder);

    /// `"1.00,-2.50,0.00"`, with its quotes.
    static std::string Vec3ToJSON(Vec3 value);
    /// From three numbers between commas, without quotes. Throws `std::invalid_argument` on anything else.
    static Vec3 JSONToVec3(std::string_view text);

    // Each gives the default for a member that is missing, or that is no such number or vector.
    static bool SafeParse(const JsonNode& node, std::string_view key, bool defaultValue);
    static int SafeParse(const JsonNode& node, std::string_view key, int defaultValue);
    static float SafeParse(const JsonNode& node, std::string_view key, float defaultValue);
    static Vec3 SafeParse(const JsonNode& node, std::string_view key, Vec3 defaultValue);
};
