#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The player's files. A relative path lies inside the data folder. Contents are bytes, text or not. Nothing throws.
/// Reads follow links. Writes never do below the data folder: a link where the game writes a file or folder of its
/// own is taken away, with a line, and a file or folder of its own takes its place, so that nothing outside changes.
/// The data folder itself, and a folder outside it that a setting names, may be links.
class Files {
public:
    using Path = std::filesystem::path;

    static const Path& DataFolder();
    static Path Resolve(const Path& path);
    /// Whether `path` is `folder` or lies below it, by their names alone: `..` steps back, no link is followed, and
    /// "Parking" is not inside "Park".
    static bool IsInside(const Path& path, const Path& folder);

    /// Whether a file (not a folder) is there. A pipe, a socket or a device there, in the data folder, is set aside
    /// as damaged, with its line, as a read would.
    static bool Exists(const Path& file);
    static bool FolderExists(const Path& folder);
    /// None when the file is missing or cannot be read.
    static std::optional<std::string> Read(const Path& file);
    /// As Read, for outside input: a file of more than `limit` bytes is refused with an error logged, and when it
    /// lies in the data folder it is set aside as damaged.
    static std::optional<std::string> ReadAtMost(const Path& file, std::size_t limit);
    /// The files directly inside a folder, as full paths sorted by name.
    static std::vector<Path> List(const Path& folder);

    /// Opens a file for writing with the open(2) `flags`, creating its folder, never through a link. A descriptor
    /// that the caller closes, or -1 with errno set.
    static int OpenForWriting(const Path& file, int flags);
    /// Replaces the file in one step, creating its folder. A failure is logged and keeps the old contents, but for one
    /// to sync the folder after the rename, which leaves the new contents in place without the promise that they last.
    static bool Write(const Path& file, std::string_view contents);
    static bool Append(const Path& file, std::string_view contents);
    static bool CreateFolder(const Path& folder);
    static bool Delete(const Path& file);
    /// Renames a damaged file to an unused "NAME.damaged[-N]", so that nothing overwrites it, and gives that path.
    /// Logs one line naming the file, `why` (a short reason, "not JSON") and where it is kept.
    static std::optional<Path> SetAside(const Path& file, std::string_view why);
    /// Renames a file over another of the same folder in one step, never through a link, and syncs the folder. A
    /// failure is logged; one to sync leaves the new name in place without the promise that it lasts.
    static bool Rename(const Path& file, const Path& to);
};
