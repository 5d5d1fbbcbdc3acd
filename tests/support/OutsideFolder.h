#pragma once

#include <filesystem>
#include <map>
#include <string>

/// A folder beside the data folder that links placed in the data folder point into, so that a test can show that
/// the game changes nothing out there.
class OutsideFolder {
public:
    using Path = std::filesystem::path;

    explicit OutsideFolder(Path folder);

    /// Makes `link` a link to a new file out here that holds `contents`.
    void LinkFile(const Path& link, const std::string& contents);
    /// Makes `link` a link to a new folder out here, with one file in it.
    void LinkFolder(const Path& link);
    /// Every file out here, by its path inside, with what it holds.
    std::map<std::string, std::string> Contents() const;

    const Path& Folder() const { return m_Folder; }

private:
    Path Target(const Path& link);

    Path m_Folder;
    int m_Made = 0;
};

/// Whether the path is a file or folder itself, and not a link.
bool IsOwn(const std::filesystem::path& path);
