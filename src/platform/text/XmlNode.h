#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// An element of an XML document, with everything inside it.
struct XmlNode {
    std::string name;
    std::string text;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<XmlNode> children;

    /// The document, as a nameless node around its elements. None when the text is not well formed; `error` says why.
    static std::optional<XmlNode> Parse(std::string_view text, std::string* error = nullptr);

    /// Empty when it is missing.
    std::string_view Attribute(std::string_view attributeName) const;
    /// Every element of that name below this one, in document order.
    std::vector<const XmlNode*> Descendants(std::string_view elementName) const;
};
