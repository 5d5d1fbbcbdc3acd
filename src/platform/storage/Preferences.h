#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "platform/base/Range.h"

/// The key-value store that holds the player's progress. Reads and writes touch memory only; Flush makes them last.
/// A key holds one value of one kind: reading it as another kind gives the fallback, with a line.
class Preferences {
public:
    using Value = std::variant<int, float, std::string>;
    using Table = std::map<std::string, Value, std::less<>>;
    using Keys = std::set<std::string, std::less<>>;
    /// What the store holds in memory, with what is still to be flushed.
    struct Snapshot {
        Table values;
        Keys changed;
    };

    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    /// A stored number outside its range is damaged: it reads as the fallback, with a line once a key.
    static int GetIntInRange(std::string_view key, int fallback, Range<int> range);
    static float GetFloatInRange(std::string_view key, float fallback, Range<float> range);
    static std::string GetString(std::string_view key, std::string_view fallback = {});

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static const Table& All();

    /// Logs, once a key in a launch, that a stored value is damaged (`why`: "holds no number") and reads as its
    /// default. Reading a key as another kind than it holds reports so itself.
    static void ReportDamage(std::string_view key, std::string_view why);

    /// Writes every change since the last flush, all or nothing. A failure is logged, leaves the file as it was and
    /// keeps the changes for the next flush.
    static bool Flush();
    /// How many flushes have written to the file since launch.
    static int Writes();

    /// For changes that are to be flushed together or not at all: Restore(Keep()) undoes every write in between,
    /// and leaves what was pending before as it was.
    static Snapshot Keep();
    static void Restore(Snapshot snapshot);

    /// The largest store that is opened: 16 times one played for long (about 20 KB) is under the 1 MB floor that every
    /// file of outside input is allowed.
    static constexpr std::uintmax_t kStoreLimit = 1024 * 1024;
    /// Loads the store. A damaged file, or one larger than kStoreLimit, is set aside, with an error logged, and the
    /// store starts empty. A store of another shape, on which writes could fail, is set aside too, and what can be
    /// read is carried over into a new one. A store or journal that is a link is replaced by a file of the game's own
    /// first. Throws std::runtime_error when no store can be kept there.
    static void Open(const std::filesystem::path& file);
    /// Forgets everything, without flushing.
    static void Close();
};
