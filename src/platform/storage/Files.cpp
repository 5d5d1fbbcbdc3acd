#include "platform/storage/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

#include "platform/base/Log.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/FaultPoints.h"

namespace {

namespace fs = std::filesystem;

/// An open file. Every operation fails, with errno set, when it could not be opened.
class Descriptor {
public:
    Descriptor(const fs::path& path, int flags) : m_Descriptor(open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
    ~Descriptor() {
        if (m_Descriptor >= 0) close(m_Descriptor);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    bool Write(std::string_view bytes) const {
        if (m_Descriptor < 0) return false;
        while (!bytes.empty()) {
            const ssize_t written = write(m_Descriptor, bytes.data(), bytes.size());
            if (written < 0 && errno != EINTR) return false;
            if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
        }
        return true;
    }

    std::optional<std::string> ReadAll() const {
        std::string contents;
        std::array<char, 16384> block;
        while (const ssize_t count = read(m_Descriptor, block.data(), block.size())) {
            if (count < 0 && errno != EINTR) return std::nullopt;
            if (count > 0) contents.append(block.data(), static_cast<std::size_t>(count));
        }
        return contents;
    }

    bool Sync() const { return fsync(m_Descriptor) == 0; }

private:
    int m_Descriptor;
};

bool WriteFailed(const fs::path& file) {
    Log::Error("Cannot write {}: {}", file.string(), std::strerror(errno));
    return false;
}

}  // namespace

const fs::path& Files::DataFolder() {
    return ::DataFolder::Current();
}

fs::path Files::Resolve(const Path& path) {
    return DataFolder() / path;
}

bool Files::Exists(const Path& file) {
    std::error_code error;
    return fs::is_regular_file(Resolve(file), error);
}

bool Files::FolderExists(const Path& folder) {
    std::error_code error;
    return fs::is_directory(Resolve(folder), error);
}

std::optional<std::string> Files::Read(const Path& file) {
    if (!Exists(file)) return std::nullopt;
    return Descriptor(Resolve(file), O_RDONLY).ReadAll();
}

std::vector<fs::path> Files::List(const Path& folder) {
    std::vector<Path> files;
    std::error_code error;
    for (fs::directory_iterator it(Resolve(folder), error); it != fs::directory_iterator(); it.increment(error)) {
        if (Exists(it->path())) files.push_back(it->path());
    }
    std::ranges::sort(files);
    return files;
}

bool Files::Write(const Path& file, std::string_view contents) {
    const Path target = fs::absolute(Resolve(file));
    if (!CreateFolder(target.parent_path())) return false;

    const Path draft = Path(target) += ".new";
    const Descriptor out(draft, O_WRONLY | O_CREAT | O_TRUNC);
    if (FaultPoints::Hit(FaultPoints::kFileWrite, target) || !out.Write(contents) || !out.Sync() ||
        FaultPoints::Hit(FaultPoints::kFileRename, target) || rename(draft.c_str(), target.c_str()) != 0) {
        WriteFailed(target);
        unlink(draft.c_str());
        return false;
    }
    // Until the folder is synced the rename may not outlast a power cut, so the caller must not count on the new
    // contents, though they stand. A file system that cannot sync a folder (EINVAL) offers no more than this.
    const bool synced = !FaultPoints::Hit(FaultPoints::kFolderSync, target) &&
                        (Descriptor(target.parent_path(), O_RDONLY | O_DIRECTORY).Sync() || errno == EINVAL);
    return synced || WriteFailed(target);
}

bool Files::Append(const Path& file, std::string_view contents) {
    const Path target = fs::absolute(Resolve(file));
    if (!CreateFolder(target.parent_path())) return false;
    const Descriptor out(target, O_WRONLY | O_CREAT | O_APPEND);
    return out.Write(contents) || WriteFailed(target);
}

bool Files::CreateFolder(const Path& folder) {
    std::error_code error;
    fs::create_directories(Resolve(folder), error);
    if (error) Log::Error("Cannot create the folder {}: {}", Resolve(folder).string(), error.message());
    return !error;
}

bool Files::Delete(const Path& file) {
    return unlink(Resolve(file).c_str()) == 0;
}

std::optional<fs::path> Files::SetAside(const Path& file) {
    const Path source = Resolve(file);
    std::error_code error;
    Path aside = Path(source) += ".damaged";
    for (int n = 2; fs::exists(aside, error); ++n) aside = Path(source) += fmt::format(".damaged-{}", n);

    fs::rename(source, aside, error);
    if (!error) return aside;
    Log::Error("Cannot set {} aside: {}", source.string(), error.message());
    return std::nullopt;
}
