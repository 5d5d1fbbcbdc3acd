/*
 * Makes links whose targets lie in one outside folder, and reads that folder back as a map that a
 * test can compare before and after. Target names a new place for each link, and both link methods
 * fill that place before linking to it.
 */
#include "support/OutsideFolder.h"

#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

OutsideFolder::OutsideFolder(Path folder) : m_Folder(std::move(folder)) {
    fs::create_directories(m_Folder);
}

fs::path OutsideFolder::Target(const Path& link) {
    fs::create_directories(link.parent_path());
    // The counter keeps links of the same name apart: two called "save" get "1-save" and "2-save".
    return m_Folder / (std::to_string(++m_Made) + "-" + link.filename().string());
}

void OutsideFolder::LinkFile(const Path& link, const std::string& contents) {
    const Path target = Target(link);
    std::ofstream(target, std::ios::binary) << contents;
    fs::create_symlink(target, link);
}

void OutsideFolder::LinkFolder(const Path& link) {
    const Path target = Target(link);
    fs::create_directories(target);
    std::ofstream(target / "kept.txt") << "outside";
    fs::create_directory_symlink(target, link);
}

std::map<std::string, std::string> OutsideFolder::Contents() const {
    std::map<std::string, std::string> contents;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(m_Folder)) {
        std::ostringstream text;
        if (entry.is_regular_file()) text << std::ifstream(entry.path(), std::ios::binary).rdbuf();
        // A folder is entered with empty text, so one that appears or vanishes shows as well.
        contents[entry.path().lexically_relative(m_Folder).string()] = text.str();
    }
    return contents;
}

bool IsOwn(const fs::path& path) {
    std::error_code error;
    // A missing path or a failed look gives false, not an exception.
    return !fs::is_symlink(path, error) && fs::exists(path, error);
}
