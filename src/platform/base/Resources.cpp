/*
 * Finds shipped files and reads them whole: Path picks the overlay's file where there is one and
 * the shipped one otherwise, and Exists and Read both go through it.
 */
#include "platform/base/Resources.h"

#include <fstream>

namespace fs = std::filesystem;

namespace Resources {
namespace {

fs::path overlay;

bool IsFile(const fs::path& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

}  // namespace

const fs::path& Folder() {
    static const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/zubbo-run";
    return folder;
}

void SetOverlay(fs::path folder) {
    overlay = std::move(folder);
}

fs::path Path(std::string_view path) {
    return !overlay.empty() && IsFile(overlay / path) ? overlay / path : Folder() / path;
}

bool Exists(std::string_view path) {
    return IsFile(Path(path));
}

std::optional<std::string> Read(std::string_view path) {
    const fs::path file = Path(path);
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    // An empty file gives an empty string; one that has shrunk since its size was taken gives
    // nothing, as the read falls short.
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

}  // namespace Resources
