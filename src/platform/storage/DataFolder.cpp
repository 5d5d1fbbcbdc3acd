/*
 * Finds or creates the game's data folder, opens it and holds a lock in it until the object is
 * destroyed. The constructor publishes the folder's name in `current` only once the lock is held,
 * and the destructor withdraws it before letting the lock go.
 */
#include "platform/storage/DataFolder.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "platform/base/Log.h"
#include "platform/storage/Files.h"

namespace {

namespace fs = std::filesystem;

fs::path current;

/// A folder with a longer path is named by its open descriptor, whose name is short: the system takes paths of fewer
/// than 4,096 bytes, SQLite of fewer than 512, and the game's own names below the folder come on top.
constexpr std::size_t kLongestNamedPath = 400;

fs::path UsersOwnFolder() {
    constexpr const char* kName = "zubbo-zubbo-run";
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is passed over, as if it were not set.
    if (dataHome && fs::path(dataHome).is_absolute()) return fs::path(dataHome) / kName;
    const char* home = std::getenv("HOME");
    if (home && *home) return fs::path(home) / ".local/share" / kName;
    throw std::runtime_error("There is no home folder to keep the game's data in: name a folder with --data");
}

std::runtime_error Unusable(const fs::path& folder, std::string_view why) {
    return std::runtime_error(fmt::format("Cannot use the data folder {}: {}", folder.string(), why));
}

}  // namespace

DataFolder::DataFolder(const fs::path& folder) {
    const fs::path path = folder.empty() ? UsersOwnFolder() : fs::absolute(folder);
    std::error_code error;
    fs::create_directories(path, error);
    if (error) throw Unusable(path, error.message());
    // Stays open for the object's whole life, as a long path's short name leads through it.
    // O_CLOEXEC keeps it from programs that the game starts.
    m_Folder = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_Folder < 0) throw Unusable(path, std::strerror(errno));
    // With descriptor 5, a path of 401 bytes is named /proc/self/fd/5, and one of 400 keeps its
    // own name.
    const fs::path named =
        path.native().size() > kLongestNamedPath ? fs::path(fmt::format("/proc/self/fd/{}", m_Folder)) : path;
    try {
        Lock(path, named);
    } catch (const std::runtime_error&) {
        // The destructor does not run for a constructor that throws, so the descriptors are closed
        // here.
        CloseDescriptors();
        throw;
    }
    if (named != path) Log::Info("The data folder {} is named {} while the game runs", path.string(), named.string());
    current = named;
}

DataFolder::~DataFolder() {
    current.clear();
    CloseDescriptors();
}

void DataFolder::Lock(const fs::path& path, const fs::path& named) {
    const fs::path lock = named / "lock";
    // Anything there but a file (or a link, which the game replaces) would refuse every start.
    struct stat status {};
    if (fstatat(m_Folder, "lock", &status, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISREG(status.st_mode) &&
        !S_ISLNK(status.st_mode) && !Files::SetAside(lock, "it is not a file")) {
        throw Unusable(path, fmt::format("{} is not a file and cannot be set aside as {}", (path / "lock").string(),
                                         (path / "lock.damaged").string()));
    }
    // A lock file left from an earlier run is simply opened again: what claims the folder is the
    // `flock` below, which the system drops when the process ends, even by a crash.
    m_Lock = Files::OpenForWriting(lock, O_RDWR | O_CREAT);
    if (m_Lock < 0) throw Unusable(path, fmt::format("{}: {}", (path / "lock").string(), std::strerror(errno)));
    // Fails at once in place of waiting for the other copy to end.
    if (flock(m_Lock, LOCK_EX | LOCK_NB) != 0) {
        throw Unusable(path, errno == EWOULDBLOCK ? "another copy of the game is using it" : std::strerror(errno));
    }
}

void DataFolder::CloseDescriptors() const {
    // Either is still -1 if the constructor failed before opening it.
    for (int descriptor : {m_Lock, m_Folder}) {
        if (descriptor >= 0) close(descriptor);
    }
}

const fs::path& DataFolder::Current() {
    return current;
}
