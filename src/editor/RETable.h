#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/text/XmlNode.h"

/// Reads the editor's tables of paths and models, in resources/Editor.
namespace RETable {

/// Empty, with a logged error, when NAME.xml cannot be read.
XmlNode Read(std::string_view name);
/// The items of an attribute, between semicolons.
std::vector<std::string> Items(const XmlNode& row, std::string_view attribute);
/// Whether the attribute is missing or has the word among its own.
bool Admits(const XmlNode& row, std::string_view attribute, std::string_view word);

}  // namespace RETable
