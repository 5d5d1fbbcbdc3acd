/*
 * Parses files on a side thread before their loaders ask for them, and hands each result over if
 * the file has not changed since. When nothing fits, the Take functions return nothing and the
 * loader has to read the file itself. The mutex guards the two collections that both threads use;
 * the reader pointer and its scene flags have no lock, so the functions at the end belong on one
 * thread. The second scene entered marks the reader as done, and the next FrameEnded drops it.
 */
#include "platform/scenefile/ReadAhead.h"

#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <thread>
#include <variant>

#include "platform/audio/SoundFile.h"
#include "platform/base/Heap.h"
#include "platform/base/Resources.h"
#include "platform/base/WorkBeside.h"
#include "platform/scenefile/SceneNode.h"

namespace fs = std::filesystem;

namespace ReadAhead {
namespace {

/// Tells whether a file is still the one that was read.
struct Stamp {
    // Compared as well, so a path that by now leads to another file counts as changed.
    fs::path file;
    std::uintmax_t size = 0;
    /// The time of the last change, as a pair: in nanoseconds alone, a date past 2262 would not fit in 64 bits.
    std::int64_t seconds = 0;
    std::int64_t nanoseconds = 0;

    bool operator==(const Stamp&) const = default;
};

/// One look at the file, since loaders ask for hundreds.
std::optional<Stamp> StampOf(std::string_view path) {
    Stamp stamp{.file = Resources::Path(path)};
    struct stat status {};
    // A file that cannot be looked at has no stamp, which never equals a stored one.
    if (::stat(stamp.file.c_str(), &status) != 0) return std::nullopt;
    stamp.size = status.st_size;
    stamp.seconds = status.st_mtim.tv_sec;
    stamp.nanoseconds = status.st_mtim.tv_nsec;
    return stamp;
}

using Parsed = std::variant<std::shared_ptr<const SceneNode>, JsonNode, SoundLength>;

struct Entry {
    Stamp stamp;
    Parsed parsed;
};

/// Only what parses cleanly is kept: the loader reads the rest itself, and reports its faults.
std::optional<Parsed> Parse(std::string_view path, const fs::path& file) {
    // The extension picks the parser; files of other kinds are left to their loaders.
    const fs::path extension = file.extension();
    if (extension == ".ogg" || extension == ".wav") {
        const SoundFile sound(file);
        if (!sound.IsOpen()) return std::nullopt;
        return SoundLength{sound.Frames(), sound.FramesPerSecond()};
    }
    if (extension != ".xml" && extension != ".json") return std::nullopt;
    const std::optional<std::string> text = Resources::Read(path);
    if (!text) return std::nullopt;
    std::string fault;
    if (extension == ".json") {
        std::optional<JsonNode> json = JsonNode::Parse(*text, &fault);
        return json ? std::optional<Parsed>(std::move(*json)) : std::nullopt;
    }
    std::shared_ptr<const SceneNode> scene = SceneNode::Parse(*text, path, &fault);
    return scene ? std::optional<Parsed>(std::move(scene)) : std::nullopt;
}

class Reader {
public:
    explicit Reader(std::vector<std::string> folders)
        : m_Thread(WorkBeside::Start([this, folders] { ReadAll(folders); })) {}

    ~Reader() {
        // Set before the join, so the thread stops before its next file. Finish alone waits until
        // all folders are read.
        m_Stopping = true;
        Finish();
    }

    void Finish() {
        if (m_Thread.joinable()) m_Thread.join();
    }

    /// A scene file, which nobody changes, is shared by all that include it; the rest is moved out.
    template <class T>
    std::optional<T> Take(std::string_view path) {
        constexpr bool isShared = std::is_same_v<T, std::shared_ptr<const SceneNode>>;
        const std::lock_guard lock(m_Mutex);
        const auto entry = m_Ready.find(path);
        if (entry == m_Ready.end()) {
            // Read by its loader now, so not wanted later.
            m_Taken.emplace(path);
            return std::nullopt;
        }
        std::optional<T> parsed;
        // Both the type and the stamp must fit. Otherwise the entry is erased below and the caller
        // gets nothing.
        const bool isCurrent = std::holds_alternative<T>(entry->second.parsed) && StampOf(path) == entry->second.stamp;
        if (isCurrent)
            parsed = isShared ? std::get<T>(entry->second.parsed) : std::get<T>(std::move(entry->second.parsed));
        // Only a current scene file stays for the next include; a moved-out value would be an
        // empty shell.
        if (!isCurrent || !isShared) m_Ready.erase(entry);
        return parsed;
    }

    bool hasSeenItsScene = false;
    bool isDone = false;

private:
    void ReadAll(const std::vector<std::string>& folders) {
        for (const std::string& folder : folders) {
            for (const std::string& path : FilesUnder(folder)) {
                if (m_Stopping) return;
                Read(path);
            }
        }
    }

    static std::vector<std::string> FilesUnder(const std::string& folder) {
        std::vector<std::string> paths;
        // With an error code, a missing folder gives an empty list and not an exception on the
        // thread.
        std::error_code error;
        for (fs::recursive_directory_iterator each(Resources::Folder() / folder, error), end; !error && each != end;
             each.increment(error)) {
            // Relative to the resource folder, as the result is used both to find the file and as
            // the key in m_Ready.
            if (each->is_regular_file(error)) paths.push_back(each->path().lexically_relative(Resources::Folder()));
        }
        // Directories are listed in no fixed order; sorting makes the reading order the same each
        // time.
        std::ranges::sort(paths);
        return paths;
    }

    void Read(const std::string& path) {
        // Taken before the reading, so a change made meanwhile leaves an old stamp, and Take turns
        // the entry down.
        const std::optional<Stamp> stamp = StampOf(path);
        if (!stamp) return;
        std::optional<Parsed> parsed = Parse(path, stamp->file);
        if (!parsed) return;
        // Locked only after the parsing, so that a loader does not wait for a whole file.
        const std::lock_guard lock(m_Mutex);
        // Asked now because a loader may have come for the file while it was being parsed.
        if (!m_Taken.contains(path)) m_Ready.try_emplace(path, Entry{*stamp, std::move(*parsed)});
    }

    std::mutex m_Mutex;
    std::map<std::string, Entry, std::less<>> m_Ready;
    std::set<std::string, std::less<>> m_Taken;
    std::atomic<bool> m_Stopping = false;
    // Declared last, so that the thread starts when the mutex, the collections and the flag exist.
    std::jthread m_Thread;
};

std::unique_ptr<Reader> reader;
/// Gives back the memory of a reader that is done with, which takes a while.
std::jthread dropping;

void Drop() {
    Heap::FreeOnThread(dropping, std::move(reader));
}

template <class T>
std::optional<T> Take(std::string_view path) {
    return reader ? reader->Take<T>(path) : std::nullopt;
}

}  // namespace

void Start(const std::vector<std::string_view>& folders) {
    // The old reader's thread is joined before the new one starts.
    Stop();
    reader = std::make_unique<Reader>(std::vector<std::string>(folders.begin(), folders.end()));
}

std::shared_ptr<const SceneNode> TakeSceneFile(std::string_view path) {
    // Both a missing entry and no reader at all come out as null.
    return Take<std::shared_ptr<const SceneNode>>(path).value_or(nullptr);
}

std::optional<JsonNode> TakeJson(std::string_view path) {
    return Take<JsonNode>(path);
}

std::optional<SoundLength> TakeSound(std::string_view path) {
    return Take<SoundLength>(path);
}

void Finish() {
    if (reader) reader->Finish();
}

void SceneEntered() {
    // The exchange returns the old value: false at the first scene, which is the one read for, and
    // true from the second on.
    if (reader && std::exchange(reader->hasSeenItsScene, true)) reader->isDone = true;
}

void FrameEnded() {
    if (reader && reader->isDone) Drop();
}

void Stop() {
    // The reader's destructor stops and joins its thread; a drop still under way is then waited
    // for as well.
    reader.reset();
    if (dropping.joinable()) dropping.join();
}

}  // namespace ReadAhead
