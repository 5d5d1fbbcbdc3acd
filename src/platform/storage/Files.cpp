#include "platform/storage/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

#include "platform/base/Log.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/FaultPoints.h"

namespace {

namespace fs = std::filesystem;

/// An open file or folder. Every operation fails, with errno set, when it could not be opened.
class Descriptor {
public:
    explicit Descriptor(int descriptor = -1) : m_Descriptor(descriptor) {}
    ~Descriptor() {
        if (m_Descriptor >= 0) close(m_Descriptor);
    }
    Descriptor(Descriptor&& other) noexcept : m_Descriptor(std::exchange(other.m_Descriptor, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        std::swap(m_Descriptor, other.m_Descriptor);
        return *this;
    }

    bool IsOpen() const { return m_Descriptor >= 0; }
    int Get() const { return m_Descriptor; }
    int Release() { return std::exchange(m_Descriptor, -1); }

    bool Write(std::string_view bytes) const {
        if (m_Descriptor < 0) return false;
        while (!bytes.empty()) {
            const ssize_t written = write(m_Descriptor, bytes.data(), bytes.size());
            if (written < 0 && errno != EINTR) return false;
            if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
        }
        return true;
    }

    /// Stops once it holds more than `limit` bytes.
    std::optional<std::string> ReadAll(std::size_t limit = std::string().max_size()) const {
        std::string contents;
        std::array<char, 16384> block;
        while (contents.size() <= limit) {
            const ssize_t count = read(m_Descriptor, block.data(), block.size());
            if (count == 0) break;
            if (count < 0 && errno != EINTR) return std::nullopt;
            if (count > 0) contents.append(block.data(), static_cast<std::size_t>(count));
        }
        return contents;
    }

    bool Sync() const { return fsync(m_Descriptor) == 0; }

private:
    int m_Descriptor;
};

/// Opens a file without waiting: a pipe, a socket or a device where a file belongs would hold open(), or every read
/// and write after it, for good. Anything but a file is closed again, and leaves errno ENXIO (EISDIR for a folder).
Descriptor OpenFileAt(int folder, const char* name, int flags) {
    Descriptor file(openat(folder, name, flags | O_NONBLOCK | O_CLOEXEC, 0644));
    struct stat status {};
    if (!file.IsOpen() || fstat(file.Get(), &status) != 0) return Descriptor();
    if (!S_ISREG(status.st_mode)) {
        errno = S_ISDIR(status.st_mode) ? EISDIR : ENXIO;
        return Descriptor();
    }
    fcntl(file.Get(), F_SETFL, fcntl(file.Get(), F_GETFL) & ~O_NONBLOCK);
    return file;
}

bool WriteFailed(const fs::path& file) {
    Log::Error("Cannot write {}: {}", file.string(), std::strerror(errno));
    return false;
}

bool IsLink(int folder, const std::string& name) {
    struct stat status {};
    return fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(status.st_mode);
}

/// Takes away a link that stands where the game keeps a file or folder of its own. What the link points at is left
/// alone: nothing outside the data folder is written through one.
bool DeleteLink(int folder, const std::string& name, const fs::path& shown, std::string_view what) {
    if (!IsLink(folder, name) || unlinkat(folder, name.c_str(), 0) != 0) return false;
    Log::Warning("{} was a link; a {} of the game's own takes its place", shown.string(), what);
    return true;
}

/// Where a file lies: its folder, reached without following links below the data folder, and its name there.
struct Place {
    Descriptor folder;
    std::string name;
    fs::path shown;
};

/// The part of `target` below the data folder; empty when it lies elsewhere.
fs::path BelowDataFolder(const fs::path& target) {
    if (Files::DataFolder().empty()) return {};
    fs::path root = Files::DataFolder().lexically_normal();
    if (!root.has_filename()) root = root.parent_path();
    const fs::path below = target.lexically_relative(root);
    return below.empty() || *below.begin() == ".." ? fs::path() : below;
}

Descriptor OpenChild(const Descriptor& parent, const std::string& name, bool create, const fs::path& shown) {
    constexpr int kFolder = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
    Descriptor child(openat(parent.Get(), name.c_str(), kFolder));
    if (child.IsOpen() || !create) return child;
    if (errno == ELOOP || errno == ENOTDIR) DeleteLink(parent.Get(), name, shown, "folder");
    if (mkdirat(parent.Get(), name.c_str(), 0755) != 0 && errno != EEXIST) return Descriptor();
    return Descriptor(openat(parent.Get(), name.c_str(), kFolder));
}

/// Opens a folder. Below the data folder no link is followed: with `create`, missing folders are made and links
/// replaced by folders. The data folder itself, and a folder outside it, may be reached through links.
Descriptor OpenFolder(const fs::path& folder, bool create) {
    const fs::path target = fs::absolute(Files::Resolve(folder)).lexically_normal();
    const fs::path below = BelowDataFolder(target);
    const fs::path root = below.empty() ? target : Files::DataFolder();
    std::error_code error;
    if (create) fs::create_directories(root, error);

    Descriptor current(open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    fs::path reached = root;
    for (const fs::path& step : below) {
        if (!current.IsOpen()) break;
        if (step.empty() || step == ".") continue;
        reached /= step;
        current = OpenChild(current, step.string(), create, reached);
    }
    return current;
}

std::optional<Place> Locate(const fs::path& file, bool create) {
    const fs::path target = fs::absolute(Files::Resolve(file)).lexically_normal();
    if (!target.has_filename()) return std::nullopt;
    Descriptor folder = OpenFolder(target.parent_path(), create);
    if (!folder.IsOpen()) return std::nullopt;
    return Place{std::move(folder), target.filename().string(), target};
}

/// Takes away what stands where the game keeps a file of its own and is no file: a link is deleted, anything else (a
/// folder, a pipe, a socket, a device) set aside as damaged. Whether it was taken away; errno is kept when not.
bool TakeAwayWhatIsNoFile(int folder, const std::string& name, const fs::path& shown) {
    const int failure = errno;
    struct stat status {};
    const bool there = fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISREG(status.st_mode);
    const bool taken = there && (S_ISLNK(status.st_mode) ? DeleteLink(folder, name, shown, "file")
                                                         : Files::SetAside(shown, "it is not a file").has_value());
    if (!taken) errno = failure;
    return taken;
}

/// Opens a file in an open folder for writing, never through a link and never waiting: what is there that is no file
/// is taken away first.
Descriptor OpenIn(int folder, const std::string& name, const fs::path& shown, int flags) {
    flags |= O_NOFOLLOW;
    Descriptor file = OpenFileAt(folder, name.c_str(), flags);
    if (file.IsOpen() || !TakeAwayWhatIsNoFile(folder, name, shown)) return file;
    return OpenFileAt(folder, name.c_str(), flags);
}

constexpr std::string_view kNoFile = "it is not a file";

/// Sets aside what stands at `file` (found at `path`) as damaged, if it is in the data folder, where the game's own
/// files are. Whether it was there.
bool SetAsideInData(const fs::path& file, const fs::path& path) {
    if (!Files::IsInside(fs::absolute(path), Files::DataFolder())) return false;
    Files::SetAside(file, kNoFile);
    return true;
}

/// Opens a file to read it, following links, never waiting. A folder is no file, as for Exists; anything else there
/// that is no file (a pipe, a socket, a device) is refused with a line: in the data folder it is set aside as damaged,
/// as the game's own files are.
Descriptor OpenToRead(const fs::path& file) {
    const fs::path path = Files::Resolve(file);
    Descriptor opened = OpenFileAt(AT_FDCWD, path.c_str(), O_RDONLY);
    if (opened.IsOpen() || errno != ENXIO) return opened;
    if (!SetAsideInData(file, path)) Log::Error("{} is not read: {}", path.string(), kNoFile);
    return opened;
}

/// Renames within one folder unless the new name is taken. EEXIST when it is.
bool RenameUnlessTaken(int folder, const std::string& from, const std::string& to) {
    if (renameat2(folder, from.c_str(), folder, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL) return false;
    // A file system that cannot rename so: look first.
    struct stat status {};
    if (fstatat(folder, to.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0) {
        errno = EEXIST;
        return false;
    }
    return renameat(folder, from.c_str(), folder, to.c_str()) == 0;
}

}  // namespace

const fs::path& Files::DataFolder() {
    return ::DataFolder::Current();
}

fs::path Files::Resolve(const Path& path) {
    return DataFolder() / path;
}

bool Files::IsInside(const Path& path, const Path& folder) {
    const fs::path relative = path.lexically_normal().lexically_relative(folder.lexically_normal());
    return !relative.empty() && *relative.begin() != "..";
}

bool Files::Exists(const Path& file) {
    std::error_code error;
    const fs::path path = Resolve(file);
    const fs::file_type type = fs::status(path, error).type();
    // A pipe, a socket or a device in the data folder is damage, which those who ask before they read would not see.
    using enum fs::file_type;
    if (type == fifo || type == socket || type == block || type == character) SetAsideInData(file, path);
    return type == regular;
}

bool Files::FolderExists(const Path& folder) {
    std::error_code error;
    return fs::is_directory(Resolve(folder), error);
}

std::optional<std::string> Files::Read(const Path& file) {
    const Descriptor opened = OpenToRead(file);
    return opened.IsOpen() ? opened.ReadAll() : std::nullopt;
}

std::optional<std::string> Files::ReadAtMost(const Path& file, std::size_t limit) {
    const Descriptor opened = OpenToRead(file);
    if (!opened.IsOpen()) return std::nullopt;
    std::optional<std::string> contents = opened.ReadAll(limit);
    if (!contents || contents->size() <= limit) return contents;
    const std::string why = fmt::format("it is larger than {} bytes and is not read", limit);
    if (IsInside(Resolve(file), DataFolder())) {
        SetAside(file, why);
    } else {
        Log::Error("{}: {}", Resolve(file).string(), why);
    }
    return std::nullopt;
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

int Files::OpenForWriting(const Path& file, int flags) {
    const std::optional<Place> place = Locate(file, true);
    return place ? OpenIn(place->folder.Get(), place->name, place->shown, flags).Release() : -1;
}

bool Files::Write(const Path& file, std::string_view contents) {
    const Path target = fs::absolute(Resolve(file));
    const std::optional<Place> place = Locate(file, true);
    if (!place) return WriteFailed(target);

    // A draft left by an earlier failure, or put there, is never written through.
    const std::string draft = place->name + ".new";
    const int folder = place->folder.Get();
    // A folder or a pipe where the file belongs would refuse every write for good: it is damage, and kept aside.
    struct stat status {};
    if (fstatat(folder, place->name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISREG(status.st_mode) &&
        !S_ISLNK(status.st_mode)) {
        SetAside(file, "it is not a file");
    }
    unlinkat(folder, draft.c_str(), 0);
    const Descriptor out = OpenIn(folder, draft, Path(target) += ".new", O_WRONLY | O_CREAT | O_EXCL);
    // Each step may be made to fail at its fault point, as on a full disk, before it is tried.
    const bool written = !FaultPoints::Hit(FaultPoints::kFileWrite, target) && out.Write(contents) && out.Sync();
    const bool renamed = written && !FaultPoints::Hit(FaultPoints::kFileRename, target) &&
                         renameat(folder, draft.c_str(), folder, place->name.c_str()) == 0;
    if (!renamed) {
        WriteFailed(target);
        unlinkat(folder, draft.c_str(), 0);
        return false;
    }
    // Until the folder is synced the rename may not outlast a power cut, so the caller must not count on the new
    // contents, though they stand. A file system that cannot sync a folder (EINVAL) offers no more than this.
    const bool synced =
        !FaultPoints::Hit(FaultPoints::kFolderSync, target) && (place->folder.Sync() || errno == EINVAL);
    return synced || WriteFailed(target);
}

bool Files::Append(const Path& file, std::string_view contents) {
    const Descriptor out(OpenForWriting(file, O_WRONLY | O_CREAT | O_APPEND));
    return out.Write(contents) || WriteFailed(fs::absolute(Resolve(file)));
}

bool Files::CreateFolder(const Path& folder) {
    if (OpenFolder(folder, true).IsOpen()) return true;
    Log::Error("Cannot create the folder {}: {}", Resolve(folder).string(), std::strerror(errno));
    return false;
}

bool Files::Delete(const Path& file) {
    const std::optional<Place> place = Locate(file, false);
    return place && unlinkat(place->folder.Get(), place->name.c_str(), 0) == 0;
}

std::optional<fs::path> Files::SetAside(const Path& file, std::string_view why) {
    const std::optional<Place> place = Locate(file, false);
    const Path source = fs::absolute(Resolve(file));
    std::string aside = place ? place->name + ".damaged" : std::string();
    for (int n = 2; place; ++n) {
        // No rename ever replaces a file that is already kept aside.
        if (FaultPoints::Hit(FaultPoints::kFileRename, source)) break;
        if (RenameUnlessTaken(place->folder.Get(), place->name, aside)) {
            Log::Error("{} is damaged ({}); it is kept as {}", source.string(), why, aside);
            return source.parent_path() / aside;
        }
        if (errno != EEXIST) break;
        aside = fmt::format("{}.damaged-{}", place->name, n);
    }
    Log::Error("{} is damaged ({}) and cannot be set aside: {}", source.string(), why, std::strerror(errno));
    return std::nullopt;
}

bool Files::Rename(const Path& file, const Path& to) {
    const std::optional<Place> from = Locate(file, false);
    const std::optional<Place> into = Locate(to, false);
    const Path target = fs::absolute(Resolve(to));
    if (!from || !into || from->shown.parent_path() != into->shown.parent_path()) return WriteFailed(target);
    const int folder = from->folder.Get();
    const bool renamed = !FaultPoints::Hit(FaultPoints::kFileRename, target) &&
                         renameat(folder, from->name.c_str(), folder, into->name.c_str()) == 0;
    const bool synced =
        renamed && !FaultPoints::Hit(FaultPoints::kFolderSync, target) && (from->folder.Sync() || errno == EINVAL);
    return synced || WriteFailed(target);
}
