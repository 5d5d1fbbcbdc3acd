#pragma once

#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/base/Log.h"
#include "platform/text/JsonNode.h"

/// Maps values to and from JSON. A record takes part by having `static T FromJson(const JsonNode&)` and, if it is ever
/// written, `JsonNode ToJson() const`; numbers, flags and texts need nothing.
namespace JsonMapping {

template <class T>
T Read(const JsonNode& node) {
    if constexpr (std::is_same_v<T, bool>) {
        return node.AsBool();
    } else if constexpr (std::is_integral_v<T>) {
        // The fraction is cut off. A number that the type cannot hold reads as 0, as JsonNode's own whole numbers do.
        const double number = node.AsDouble();
        constexpr auto kBelowLeast = static_cast<double>(std::numeric_limits<T>::min()) - 1;
        constexpr auto kAboveMost = static_cast<double>(std::numeric_limits<T>::max()) + 1;
        if (number > kBelowLeast && number < kAboveMost) return static_cast<T>(number);
        Log::Warning("The stored number {} is out of range; 0 is read instead", node.AsText());
        return T{};
    } else if constexpr (std::is_arithmetic_v<T>) {
        return static_cast<T>(node.AsDouble());
    } else if constexpr (std::is_same_v<T, std::string>) {
        return node.AsText();
    } else {
        return T::FromJson(node);
    }
}

template <class T>
JsonNode Write(const T& value) {
    if constexpr (std::is_constructible_v<JsonNode, T>) {
        return JsonNode(value);
    } else {
        return value.ToJson();
    }
}

/// None unless the node is an array.
template <class T>
std::optional<std::vector<T>> ReadArray(const JsonNode& array) {
    if (!array.IsArray()) return std::nullopt;
    std::vector<T> items;
    for (const JsonNode& item : array) items.push_back(Read<T>(item));
    return items;
}

template <class T>
JsonNode WriteArray(const std::vector<T>& items) {
    JsonNode array = JsonNode::Array();
    for (const T& item : items) array.Add(Write(item));
    return array;
}

/// An empty node for text that is not JSON.
inline JsonNode Parsed(std::string_view json) {
    return JsonNode::Parse(json).value_or(JsonNode());
}

/// JSON text with one value a line.
std::string Indented(const JsonNode& node);

}  // namespace JsonMapping

namespace Morvanix {

struct JsonHelper {
    /// The items of the object's array "slots"; none when there is no such array.
    template <class T>
    static std::optional<std::vector<T>> FromJson(std::string_view json) {
        return JsonMapping::ReadArray<T>(JsonMapping::Parsed(json)["slots"]);
    }
};

}  // namespace Morvanix

/// Lists of records as an object's array "Items", or, in the batch forms, as a bare array.
struct JsonHelper {
    template <class T>
    static std::optional<std::vector<T>> FromJson(std::string_view json) {
        return JsonMapping::ReadArray<T>(JsonMapping::Parsed(json)["Items"]);
    }
    template <class T>
    static std::optional<std::vector<T>> FromJsonBatch(std::string_view json) {
        return JsonMapping::ReadArray<T>(JsonMapping::Parsed(json));
    }
    template <class T>
    static std::string ToJson(const std::vector<T>& items, bool indented = false) {
        const JsonNode wrapper = JsonNode::Object().Set("Items", JsonMapping::WriteArray(items));
        return indented ? JsonMapping::Indented(wrapper) : wrapper.ToString();
    }
    template <class T>
    static std::string ToJsonBatch(const std::vector<T>& items) {
        return JsonMapping::WriteArray(items).ToString();
    }
};
