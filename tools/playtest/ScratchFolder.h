/*
 * Ties a directory on disk to a scope: construction creates it, destruction deletes it with its
 * contents, and copying is barred because two owners would remove the same path.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

/// A fresh temporary folder that goes with this object.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "zubbo-XXXXXX";
        // mkdtemp writes the chosen name over the six X's in place.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
        m_Path = pattern;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(m_Path, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return m_Path; }

private:
    std::filesystem::path m_Path;
};
