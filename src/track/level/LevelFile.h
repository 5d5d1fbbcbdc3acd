#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/base/EnumNames.h"

class JsonNode;

/// What the readers of the two level files share. The value readers throw `std::runtime_error`.
namespace LevelFile {

/// Hands each entry of the file's `list` to `read`, and stops with a logged error at the first that throws. The file is
/// the resource `name` or, in a test run of the editor, the in-memory `testFile`.
void ReadEntries(std::string_view name, const std::string& testFile, std::string_view list,
                 const std::function<void(const JsonNode&)>& read);

[[noreturn]] void Reject(std::string_view text, std::string_view wanted);
float Number(std::string_view text);
int WholeNumber(std::string_view text);
bool Truth(std::string_view text);

template <class Enum>
Enum Member(std::string_view name, std::string_view wanted) {
    const std::optional<Enum> member = ParseEnum<Enum>(name);
    if (!member) Reject(name, wanted);
    return *member;
}

}  // namespace LevelFile
