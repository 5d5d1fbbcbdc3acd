#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The player's files. A relative path lies inside the data folder. Contents are bytes, text or not. Nothing throws.
class Files {
public:
    using Path = std::filesystem::path;

    static const Path& DataFolder();
    static Path Resolve(const Path& path);

    /// Whether a file (not a folder) is there.
    static bool Exists(const Path& file);
    static bool FolderExists(const Path& folder);
    /// None when the file is missing or cannot be read.
    static std::optional<std::string> Read(const Path& file);
    /// The files directly inside a folder, as full paths sorted by name.
    static std::vector<Path> List(const Path& folder);

    /// Replaces the file in one step, creating its folder. A failure is logged and keeps the old contents, but for one
    /// to sync the folder after the rename, which leaves the new contents in place without the promise that they last.
    static bool Write(const Path& file, std::string_view contents);
    static bool Append(const Path& file, std::string_view contents);
    static bool CreateFolder(const Path& folder);
    static bool Delete(const Path& file);
    /// Renames a damaged file to an unused "NAME.damaged[-N]", so that nothing overwrites it, and gives that path.
    static std::optional<Path> SetAside(const Path& file);
};
