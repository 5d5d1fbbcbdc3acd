/*
 * Turns XML text into a tree of plain strings, and searches that tree. pugixml does the parsing;
 * its document lives only inside `Parse`, and the tree is a copy that outlives it. The views and
 * pointers that the searches give point into the tree, so they last only while it stays alive and
 * unchanged.
 */
#include "platform/text/XmlNode.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <algorithm>

namespace {

/// Walking a tree recurses, so a hostile text must not choose its depth.
constexpr int kMaxDepth = 200;

// The document itself is depth 0, so elements nest up to 200 deep; one at 201 fails the whole
// conversion.
bool Convert(const pugi::xml_node& source, XmlNode& node, int depth) {
    if (depth > kMaxDepth) return false;
    node.name = source.name();
    // Only the first run of text directly inside the element is kept, not what follows a child.
    node.text = source.text().get();
    for (const pugi::xml_attribute& attribute : source.attributes()) {
        node.attributes.emplace_back(attribute.name(), attribute.value());
    }
    for (const pugi::xml_node& child : source) {
        if (child.type() != pugi::node_element) continue;
        // The reference stays good during the recursion, which appends to the child's own list and
        // not to this one.
        if (!Convert(child, node.children.emplace_back(), depth + 1)) return false;
    }
    return true;
}

void Collect(const XmlNode& node, std::string_view name, std::vector<const XmlNode*>& found) {
    for (const XmlNode& child : node.children) {
        if (child.name == name) found.push_back(&child);
        Collect(child, name, found);
    }
}

}  // namespace

std::optional<XmlNode> XmlNode::Parse(std::string_view text, std::string* error) {
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
    XmlNode root;
    if (result && Convert(document, root, 0)) return root;
    if (error)
        *error = result ? "nested too deeply" : fmt::format("{} at byte {}", result.description(), result.offset);
    return std::nullopt;
}

std::string_view XmlNode::Attribute(std::string_view attributeName) const {
    const auto found = std::ranges::find(attributes, attributeName, &std::pair<std::string, std::string>::first);
    return found == attributes.end() ? std::string_view() : found->second;
}

std::vector<const XmlNode*> XmlNode::Descendants(std::string_view elementName) const {
    std::vector<const XmlNode*> found;
    Collect(*this, elementName, found);
    return found;
}
