#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// The read-only content that ships with the game. Paths are relative to the resources folder, with their extension.
namespace Resources {

/// Found beside the program, or under the prefix that it was installed to.
const std::filesystem::path& Folder();

/// Makes files in `folder` take the place of shipped ones; an empty path ends that. For tests and tools.
void SetOverlay(std::filesystem::path folder);

std::filesystem::path Path(std::string_view path);
bool Exists(std::string_view path);

/// The file's bytes, or nothing when it cannot be read.
std::optional<std::string> Read(std::string_view path);

}  // namespace Resources
