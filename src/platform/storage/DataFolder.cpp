#include "platform/storage/DataFolder.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "platform/storage/Files.h"

namespace {

namespace fs = std::filesystem;

fs::path current;

fs::path UsersOwnFolder() {
    constexpr const char* kName = "zubbo-zubbo-run";
    const char* dataHome = std::getenv("XDG_DATA_HOME");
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

    m_Lock = Files::OpenForWriting(path / "lock", O_RDWR | O_CREAT);
    if (m_Lock < 0) throw Unusable(path, std::strerror(errno));
    if (flock(m_Lock, LOCK_EX | LOCK_NB) != 0) {
        const std::string why = errno == EWOULDBLOCK ? "another copy of the game is using it" : std::strerror(errno);
        close(m_Lock);
        throw Unusable(path, why);
    }
    current = path;
}

DataFolder::~DataFolder() {
    current.clear();
    close(m_Lock);
}

const fs::path& DataFolder::Current() {
    return current;
}
