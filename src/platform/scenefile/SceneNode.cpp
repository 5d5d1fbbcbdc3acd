/*
 * Turns XML into trees of SceneNode and gives access to their attributes. Load takes the tree that
 * was read ahead for a path, or else reads the resource and passes it to Parse, which lets pugixml
 * parse it and has Convert copy the result, so that nothing points into the pugixml document
 * afterwards.
 */
#include "platform/scenefile/SceneNode.h"

#include <pugixml.hpp>

#include "platform/base/Log.h"
#include "platform/base/Resources.h"
#include "platform/scenefile/ReadAhead.h"

namespace {

// The text is only the first piece directly inside the element: `<a>x<b/>y</a>` gives `x`. All
// elements of a tree share one file name, which fault messages need.
SceneNode Convert(const pugi::xml_node& element, const std::shared_ptr<const std::string>& file) {
    SceneNode node{.name = element.name(), .text = element.child_value(), .file = file};
    for (const pugi::xml_attribute& attribute : element.attributes()) {
        node.attributes.push_back({attribute.name(), attribute.value()});
    }
    for (const pugi::xml_node& child : element.children()) {
        if (child.type() == pugi::node_element) node.children.push_back(Convert(child, file));
    }
    return node;
}

}  // namespace

std::shared_ptr<const SceneNode> SceneNode::Parse(std::string_view xml, std::string_view fileName, std::string* fault) {
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size());
    if (!result) {
        const std::string_view before = xml.substr(0, result.offset);
        std::string reason =
            fmt::format("{}:{}: {}", fileName, std::ranges::count(before, '\n') + 1, result.description());
        fault ? void(*fault = std::move(reason)) : Log::Error("{}", reason);
        return nullptr;
    }
    return std::make_shared<SceneNode>(Convert(document.document_element(), std::make_shared<std::string>(fileName)));
}

std::shared_ptr<const SceneNode> SceneNode::Load(std::string_view path) {
    if (std::shared_ptr<const SceneNode> read = ReadAhead::TakeSceneFile(path)) return read;
    const std::optional<std::string> xml = Resources::Read(path);
    if (!xml) Log::Error("{}: no such resource", path);
    return xml ? Parse(*xml, path) : nullptr;
}

// The pointer goes into `attributes`, so it holds only until these change. None means absent; an
// empty value is still found.
const std::string* SceneNode::Find(std::string_view attribute) const {
    const auto found = std::ranges::find(attributes, attribute, &Attribute::name);
    return found == attributes.end() ? nullptr : &found->value;
}

// The fallback is for an absent attribute only; one that is present but empty gives empty text.
std::string_view SceneNode::Get(std::string_view attribute, std::string_view fallback) const {
    const std::string* value = Find(attribute);
    return value ? *value : fallback;
}

void SceneNode::Set(std::string_view attribute, std::string_view value) {
    const auto found = std::ranges::find(attributes, attribute, &Attribute::name);
    if (found == attributes.end()) return attributes.push_back({std::string(attribute), std::string(value)});
    found->value = value;
}

void SceneNode::Remove(std::string_view attribute) {
    std::erase_if(attributes, [&](const Attribute& each) { return each.name == attribute; });
}

// The pieces are views into `text`, which must outlive them. `a, ,b` gives `a` and `b`; with a
// blank as separator, runs of blanks count as one, so the pieces of `3  4` are two.
std::vector<std::string_view> SplitList(std::string_view text, char separator) {
    constexpr std::string_view kBlanks = " \t\r\n";
    std::vector<std::string_view> pieces;
    while (!text.empty()) {
        const std::string_view piece = text.substr(0, text.find(separator));
        // The last piece has no separator after it, so the extra 1 must not go past the end.
        text.remove_prefix(std::min(text.size(), piece.size() + 1));
        const std::size_t first = piece.find_first_not_of(kBlanks);
        if (first != piece.npos) pieces.push_back(piece.substr(first, piece.find_last_not_of(kBlanks) + 1 - first));
    }
    return pieces;
}
