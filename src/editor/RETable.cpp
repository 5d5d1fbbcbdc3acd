/*
 * Reads an editor table from the resources and splits its attributes into lists or words. A failed
 * read still gives a usable, empty node, so callers can go through it without a check.
 */
#include "editor/RETable.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/base/Resources.h"
#include "platform/text/Strings.h"

XmlNode RETable::Read(std::string_view name) {
    const std::string path = fmt::format("Editor/{}.xml", name);
    std::string fault;
    // A missing file is parsed as empty text, so it takes the same error path as malformed XML.
    std::optional<XmlNode> table = XmlNode::Parse(Resources::Read(path).value_or(""), &fault);
    if (!table) Log::Error("{}: {}", path, fault);
    return std::move(table).value_or(XmlNode());
}

std::vector<std::string> RETable::Items(const XmlNode& row, std::string_view attribute) {
    std::vector<std::string> items = Strings::Split(row.Attribute(attribute), ';');
    for (std::string& item : items) item = std::string(Strings::Trim(item));
    return items;
}

bool RETable::Admits(const XmlNode& row, std::string_view attribute, std::string_view word) {
    const std::string_view words = row.Attribute(attribute);
    // Compares whole words, exactly: "Park Beach" admits "Park" but not "Par".
    return words.empty() || std::ranges::count(Strings::Split(words, ' '), word) > 0;
}
