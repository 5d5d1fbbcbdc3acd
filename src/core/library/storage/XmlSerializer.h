#pragma once

#include <filesystem>
#include <optional>

#include "core/helpers/JsonHelper.h"

/// Keeps one record that JsonMapping can map in an XML file: an element for each member, and `<item>`s for a list.
class XmlSerializer {
public:
    /// None when the file is missing or is not XML.
    template <class T>
    static std::optional<T> Deserialize(const std::filesystem::path& path) {
        const std::optional<JsonNode> tree = ReadTree(path);
        return tree ? std::optional(JsonMapping::Read<T>(*tree)) : std::nullopt;
    }
    /// False when the file could not be written; it then keeps its old contents.
    template <class T>
    static bool Serialize(const T& record, const std::filesystem::path& path) {
        return WriteTree(JsonMapping::Write(record), path);
    }

private:
    static std::optional<JsonNode> ReadTree(const std::filesystem::path& path);
    static bool WriteTree(const JsonNode& tree, const std::filesystem::path& path);
};
