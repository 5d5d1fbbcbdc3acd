/*
 * Converts between a JSON tree and XML text, so that any record JsonMapping can handle may be kept
 * as an XML file. Writing and reading are recursive mirrors of each other and must change
 * together.
 */
#include "core/library/storage/XmlSerializer.h"

#include <fmt/format.h>

#include "platform/storage/Files.h"
#include "platform/text/Strings.h"
#include "platform/text/XmlNode.h"

namespace {

/// The game writes no such file: a megabyte, the least limit of outside input.
constexpr std::size_t kFileLimit = 1 << 20;

std::string ToXml(std::string_view name, const JsonNode& node) {
    // The ampersand is escaped first, because the escape for "<" contains one and would otherwise
    // be escaped twice.
    std::string content = Strings::Replace(Strings::Replace(node.AsText(), "&", "&amp;"), "<", "&lt;");
    for (const JsonNode& child : node) content += ToXml(node.IsArray() ? "item" : child.Key(), child);
    return fmt::format("<{0}{1}>{2}</{0}>", name, node.IsArray() ? " list=\"true\"" : "", content);
}

JsonNode FromXml(const XmlNode& element) {
    // The attribute is what tells an empty list from an empty text. Other values come back as
    // text, whatever type they had.
    const bool isList = !element.Attribute("list").empty();
    JsonNode node = isList ? JsonNode::Array() : JsonNode(element.text);
    for (const XmlNode& child : element.children)
        isList ? node.Add(FromXml(child)) : node.Set(child.name, FromXml(child));
    return node;
}

}  // namespace

std::optional<JsonNode> XmlSerializer::ReadTree(const std::filesystem::path& path) {
    const std::optional<XmlNode> document = XmlNode::Parse(Files::ReadAtMost(path, kFileLimit).value_or(""));
    // The record is the document's first child; its element name is not checked.
    if (!document || document->children.empty()) return std::nullopt;
    return FromXml(document->children.front());
}

bool XmlSerializer::WriteTree(const JsonNode& tree, const std::filesystem::path& path) {
    const std::string xml = ToXml("record", tree);
    // Parses its own output first, so a tree that does not give valid XML, such as one with a
    // space in a key, never replaces the file.
    return XmlNode::Parse(xml) && Files::Write(path, xml);
}
