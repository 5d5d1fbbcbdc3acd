#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Where the pairs of level files are kept. A pair is named by a base; all pairs are in `DWFile`, but for the editor's
/// own level, which is on disk.
namespace RELevelFiles {

inline constexpr std::string_view kLevelBase = "Assets/Resources/JSON/LevelData/ServerData";

enum class File { Tiles, Segments };

/// The most bytes of a level file, on disk or from the level storage: 16 times the shipped tiles, which are the
/// larger at three quarters of a megabyte. A longer one is refused whole.
inline constexpr std::size_t kFileLimit = 12 << 20;

/// The setting "editor.levelFolder", inside the data folder unless it is absolute. Its files have the names that the
/// game's own have.
std::filesystem::path Folder();

/// None when there is no such file. For the editor's level, the built-in one stands in until it has been saved.
std::optional<std::string> Read(std::string_view base, File file);
/// A failure is logged and keeps what the file held.
bool Write(std::string_view base, File file, std::string text);
/// Renames the editor's level files, so that saving cannot replace what could not be read.
void SetLevelAside();

}  // namespace RELevelFiles
