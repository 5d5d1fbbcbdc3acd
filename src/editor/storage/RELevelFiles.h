#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/text/JsonNode.h"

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
/// Replaces both files of the pair, or neither. For the editor's level each new file is first written whole and
/// synced under a name of its own, and only then are the two renamed into place, the tiles first. A failure is logged
/// and keeps what the files held, but for one at the second rename: the new tiles are then in place, and the next read
/// puts the new segments beside them.
bool Write(std::string_view base, const std::string& tiles, const std::string& segments);
/// Renames the editor's level files, so that saving cannot replace what could not be read. False when one is left.
bool SetLevelAside();

// The work that a quit signal ended without a save, kept beside the level and never in its place.

/// Written whole, in place of an earlier one.
bool KeepUnsaved(std::string_view tiles, std::string_view segments);
/// The two files' contents as "Tiles" and "Segments", each as its file has it. None when nothing is kept; one that
/// cannot be read is set aside.
std::optional<JsonNode> ReadUnsaved();
void ForgetUnsaved();

}  // namespace RELevelFiles
