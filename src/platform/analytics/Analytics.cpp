#include "platform/analytics/Analytics.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <utility>

#include "platform/base/Log.h"
#include "platform/device/DateTime.h"
#include "platform/storage/Files.h"

namespace {

constexpr std::size_t kEventsRemembered = 4000;
/// A full file becomes the previous one, so the two never hold much more than twice this.
constexpr std::uintmax_t kFullFileBytes = 512 * 1024;
constexpr const char* kFile = "analytics.jsonl";
constexpr const char* kPreviousFile = "analytics.previous.jsonl";

std::deque<Analytics::Event> history;
std::string unwritten;
/// A file that cannot be written fails at every poll until it can: that is said once, and again only after a write
/// has succeeded since.
bool failureTold = false;

std::string JsonLine(const Analytics::Event& event) {
    JsonNode parameters = JsonNode::Object();
    for (const auto& [name, value] : event.parameters) parameters.Set(name, value);
    JsonNode line;
    line.Set("time", DateTime::UtcNow().ToString("yyyy-MM-ddTHH:mm:ssZ")).Set("event", event.name);
    return line.Set("parameters", std::move(parameters)).ToString() + '\n';
}

/// The file that events go to, held open from one poll to the next, so that writing during play need not find it
/// again. It is opened afresh in a new data folder, when it has been removed, and when it is full.
namespace OpenFile {

int descriptor = -1;
std::filesystem::path folder;

void Close() {
    if (descriptor >= 0) close(descriptor);
    descriptor = -1;
}

/// Bytes written so far, or none when it is to be opened afresh.
std::optional<std::uintmax_t> Size() {
    struct stat status {};
    if (descriptor < 0 || folder != Files::DataFolder() || fstat(descriptor, &status) != 0 || status.st_nlink == 0) {
        return std::nullopt;
    }
    return static_cast<std::uintmax_t>(status.st_size);
}

bool Open() {
    Close();
    // A full file becomes the previous one.
    std::error_code error;
    if (std::filesystem::file_size(Files::Resolve(kFile), error) >= kFullFileBytes && !error) {
        std::filesystem::rename(Files::Resolve(kFile), Files::Resolve(kPreviousFile), error);
    }
    descriptor = Files::OpenForWriting(kFile, O_WRONLY | O_CREAT | O_APPEND);
    folder = Files::DataFolder();
    return descriptor >= 0;
}

bool Write(std::string_view bytes) {
    const std::optional<std::uintmax_t> size = Size();
    if ((!size || *size >= kFullFileBytes) && !Open()) return false;
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) {
            const int failure = errno;
            Close();
            errno = failure;
            return false;
        }
        if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace OpenFile

}  // namespace

void Analytics::LogEvent(std::string_view name, std::vector<Parameter> parameters) {
    if (history.size() == kEventsRemembered) history.pop_front();
    history.push_back({std::string(name), std::move(parameters)});
    unwritten += JsonLine(history.back());
}

void Analytics::LogEvent(std::string_view name, std::string_view parameter, JsonNode value) {
    LogEvent(name, {{std::string(parameter), std::move(value)}});
}

void Analytics::ScreenView(std::string_view screen, std::string_view screenClass) {
    LogEvent("screen_view", screen, screenClass);
}

void Analytics::Spend(std::string_view currency, std::string_view item, int amount) {
    LogEvent("spend_virtual_currency",
             {{"virtual_currency_name", currency}, {"item_name", item}, {"value", std::to_string(amount)}});
}

void Analytics::Earn(std::string_view currency, int amount) {
    LogEvent("earn_virtual_currency", {{"virtual_currency_name", currency}, {"value", std::to_string(amount)}});
}

const std::deque<Analytics::Event>& Analytics::History() {
    return history;
}

void Analytics::Poll() {
    if (unwritten.empty()) return;
    if (OpenFile::Write(unwritten)) {
        failureTold = false;
    } else if (!std::exchange(failureTold, true)) {
        Log::Error("Cannot write {}: {}", std::filesystem::absolute(Files::Resolve(kFile)).string(),
                   std::strerror(errno));
    }
    unwritten.clear();
}

void Analytics::Close() {
    Poll();
    OpenFile::Close();
    history.clear();
    failureTold = false;
}
