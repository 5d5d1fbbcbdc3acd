#include "platform/storage/Preferences.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/base/Log.h"
#include "platform/storage/FaultPoints.h"
#include "platform/storage/Files.h"

namespace {

namespace fs = std::filesystem;

/// The one shape of the store that every write is sure to work on, as SQLite keeps its definition.
constexpr const char* kShape = "CREATE TABLE preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID";
constexpr const char* kCreate = "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID";
/// The files that SQLite keeps beside the store.
constexpr std::array kCompanions = {"-journal", "-wal", "-shm"};

struct DatabaseError : std::runtime_error {
    DatabaseError(int resultCode, const char* message) : std::runtime_error(message), code(resultCode) {}

    /// The file's contents are at fault, not the disk or its permissions.
    bool MeansDamage() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR; }

    int code;
};

/// SQLite's open(), but that it never waits: a pipe, a socket or a device where a file of the store belongs (the
/// journal is opened while the game plays) would hold it for good. In the data folder such a thing is refused as a
/// file that cannot be opened; outside it, SQLite reads the system's source of randomness.
int OpenWithoutWaiting(const char* name, int flags, int mode) {
    const int descriptor = open(name, flags | O_NONBLOCK, mode);
    struct stat status {};
    if (descriptor < 0) return descriptor;
    const bool mayWait = fstat(descriptor, &status) != 0 || !(S_ISREG(status.st_mode) || S_ISDIR(status.st_mode));
    if (!mayWait || !Files::IsInside(name, Files::DataFolder())) {
        fcntl(descriptor, F_SETFL, fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
        return descriptor;
    }
    close(descriptor);
    errno = ENXIO;
    return -1;
}

/// SQLite's own way to files, but that it takes an absolute name as it stands, where SQLite's would follow each link
/// in it and refuse the result when it is longer than 512 bytes. The data folder's short name for a long path is a
/// link to the folder's descriptor, which the system follows without reading the long path again.
const char* NamesAsGiven() {
    static sqlite3_vfs* const plain = sqlite3_vfs_find(nullptr);
    static sqlite3_vfs asGiven = [] {
        plain->xSetSystemCall(plain, "open", reinterpret_cast<sqlite3_syscall_ptr>(&OpenWithoutWaiting));
        sqlite3_vfs vfs = *plain;
        vfs.zName = "names-as-given";
        vfs.xFullPathname = [](sqlite3_vfs*, const char* name, int room, char* full) {
            if (name[0] != '/') return plain->xFullPathname(plain, name, room, full);
            if (std::strlen(name) >= static_cast<std::size_t>(room)) return SQLITE_CANTOPEN;
            sqlite3_snprintf(room, full, "%s", name);
            return SQLITE_OK;
        };
        return vfs;
    }();
    static const bool registered = sqlite3_vfs_register(&asGiven, 0) == SQLITE_OK;
    return registered ? asGiven.zName : nullptr;
}

/// The store's file: one table, in which a value's SQLite type is its kind. Failures throw DatabaseError.
class Database {
public:
    explicit Database(const fs::path& file) {
        sqlite3* opened = nullptr;
        // Neither the store nor its journal is ever opened through a link.
        const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW;
        const int result = sqlite3_open_v2(file.c_str(), &opened, flags, NamesAsGiven());
        m_Connection.reset(opened);
        Check(result);
        Execute(kCreate);
        const Statement check = Prepare("PRAGMA quick_check(1)");
        if (!Step(check) || Text(check, 0) != "ok") throw DatabaseError(SQLITE_CORRUPT, "its integrity check failed");
    }

    /// What keeps writes from working on the store: another table, a view, a trigger. None when it has our shape.
    std::optional<std::string> WrongShape() {
        const Statement rows = Prepare(
            "SELECT type, sql FROM sqlite_schema WHERE tbl_name = 'preferences' COLLATE NOCASE "
            "OR name = 'preferences' COLLATE NOCASE");
        std::optional<std::string> wrong;
        int count = 0;
        while (Step(rows)) {
            const std::string type = Text(rows, 0);
            ++count;
            if (type == "table" && Text(rows, 1) == kShape) continue;
            wrong = type == "table"  ? "its table has another shape"
                    : type == "view" ? "its table is a view"
                                     : fmt::format("it has {} {} on its table", type == "index" ? "an" : "a", type);
        }
        if (!wrong && count != 1) wrong = "its table is missing";
        return wrong;
    }

    /// Every row that can be read, none when none can.
    Preferences::Table ReadWhatCan() {
        try {
            return ReadAll();
        } catch (const DatabaseError&) {
            return {};
        }
    }

    Preferences::Table ReadAll() {
        Preferences::Table table;
        const Statement rows = Prepare("SELECT key, value FROM preferences");
        while (Step(rows)) {
            Preferences::Value& value = table[Text(rows, 0)];
            switch (sqlite3_column_type(rows.get(), 1)) {
                case SQLITE_INTEGER: value = sqlite3_column_int(rows.get(), 1); break;
                case SQLITE_TEXT: value = Text(rows, 1); break;
                default: value = static_cast<float>(sqlite3_column_double(rows.get(), 1)); break;
            }
        }
        return table;
    }

    /// Makes the rows of `keys` match `table`, in one transaction.
    void Write(const Preferences::Table& table, const Preferences::Keys& keys) {
        try {
            Run(m_Begin, "BEGIN IMMEDIATE");
            for (const std::string& key : keys) {
                const auto found = table.find(key);
                found == table.end() ? Erase(key) : Store(key, found->second);
            }
            if (FaultPoints::Hit(FaultPoints::kStoreFlush)) throw DatabaseError(SQLITE_FULL, "the disk is full");
            Run(m_Commit, "COMMIT");
        } catch (const DatabaseError&) {
            sqlite3_exec(m_Connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
    }

private:
    using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

    /// Leaves a statement that is kept ready to run again, its values unbound, however its run ended.
    struct Rewind {
        ~Rewind() {
            sqlite3_reset(statement.get());
            sqlite3_clear_bindings(statement.get());
        }
        const Statement& statement;
    };

    /// A statement that every flush runs, prepared at its first use and kept, so that a flush during play need not
    /// build it again.
    const Statement& Kept(Statement& kept, const char* sql) {
        if (!kept) kept = Prepare(sql);
        return kept;
    }

    void Run(Statement& kept, const char* sql) {
        const Rewind rewind{Kept(kept, sql)};
        Step(rewind.statement);
    }

    void Store(const std::string& key, const Preferences::Value& value) {
        const Rewind rewind{Kept(m_Store, "REPLACE INTO preferences VALUES (?, ?)")};
        Bind(rewind.statement, 1, key);
        std::visit([&](const auto& held) { Bind(rewind.statement, 2, held); }, value);
        Step(rewind.statement);
    }

    void Erase(const std::string& key) {
        const Rewind rewind{Kept(m_Erase, "DELETE FROM preferences WHERE key = ?")};
        Bind(rewind.statement, 1, key);
        Step(rewind.statement);
    }

    void Bind(const Statement& statement, int place, int value) {
        Check(sqlite3_bind_int(statement.get(), place, value));
    }
    void Bind(const Statement& statement, int place, float value) {
        Check(sqlite3_bind_double(statement.get(), place, value));
    }
    void Bind(const Statement& statement, int place, const std::string& text) {
        Check(sqlite3_bind_text64(statement.get(), place, text.data(), text.size(), nullptr, SQLITE_UTF8));
    }

    static std::string Text(const Statement& statement, int column) {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement.get(), column));
        return {bytes, bytes + sqlite3_column_bytes(statement.get(), column)};
    }

    Statement Prepare(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        Check(sqlite3_prepare_v2(m_Connection.get(), sql, -1, &statement, nullptr));
        return {statement, sqlite3_finalize};
    }

    /// Whether there is a row.
    bool Step(const Statement& statement) { return Check(sqlite3_step(statement.get())) == SQLITE_ROW; }
    void Execute(const char* sql) { Step(Prepare(sql)); }

    int Check(int result) {
        if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
        throw DatabaseError(result, sqlite3_errmsg(m_Connection.get()));
    }

    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> m_Connection{nullptr, sqlite3_close};
    // After the connection, so that they are finished before it closes.
    Statement m_Begin{nullptr, sqlite3_finalize};
    Statement m_Commit{nullptr, sqlite3_finalize};
    Statement m_Store{nullptr, sqlite3_finalize};
    Statement m_Erase{nullptr, sqlite3_finalize};
};

std::unique_ptr<Database> database;
Preferences::Table values;
Preferences::Keys changedKeys;
int writes = 0;
/// A store that cannot be written fails every flush until it can: that is said once, and again only after a flush has
/// succeeded since.
bool failureTold = false;

void NoteChanged(std::string_view key) {
    if (!changedKeys.contains(key)) changedKeys.emplace(key);
}

template <class T>
const T* Find(std::string_view key) {
    const auto found = values.find(key);
    if (found == values.end()) return nullptr;
    const T* held = std::get_if<T>(&found->second);
    if (!held) Preferences::ReportDamage(key, std::is_same_v<T, std::string> ? "holds no text" : "holds no number");
    return held;
}

void Set(std::string_view key, Preferences::Value value) {
    const auto found = values.find(key);
    if (found == values.end()) {
        values.emplace(key, std::move(value));
    } else if (found->second != value) {
        found->second = std::move(value);
    } else {
        return;
    }
    NoteChanged(key);
}

/// Values read from a file that the game keeps are damaged: they read as the default, and this says so once a key.
std::set<std::string, std::less<>> reportedKeys;

void Load(const fs::path& file) {
    auto opened = std::make_unique<Database>(file);
    const std::optional<std::string> wrong = opened->WrongShape();
    if (!wrong) {
        values = opened->ReadAll();
        database = std::move(opened);
        return;
    }
    // A store that opens but refuses every write would lose all progress: start a new one with what can be read.
    Preferences::Table carried = opened->ReadWhatCan();
    opened.reset();
    const std::string why = fmt::format("{}; {} values are carried over into a new store", *wrong, carried.size());
    if (!Files::SetAside(file, why)) throw DatabaseError(SQLITE_CANTOPEN, "it cannot be set aside");
    database = std::make_unique<Database>(file);
    values = std::move(carried);
    for (const auto& [key, value] : values) changedKeys.insert(key);
    Preferences::Flush();
}

/// A link where a file of the store belongs: with `instead` (what the line says happens), replaced by a file of the
/// game's own that holds what the link pointed at; without, or when that cannot be read, deleted.
void CopyOrDeleteLink(const fs::path& file, std::string_view instead) {
    std::error_code error;
    if (!fs::is_symlink(file, error)) return;
    const std::optional<std::string> contents = instead.empty() ? std::nullopt : Files::Read(file);
    if (contents ? !Files::Write(file, *contents) : !Files::Delete(file)) return;
    Log::Warning("{} was a link; {}", file.string(), contents ? instead : "it is removed");
}

/// Something other than a file where the store or its journal belongs, a folder or a pipe, can never be opened: it is
/// damage.
void SetAsideUnlessAFile(const fs::path& file) {
    std::error_code error;
    const fs::file_status status = fs::symlink_status(file, error);
    if (!error && fs::exists(status) && !fs::is_regular_file(status)) Files::SetAside(file, "it is not a file");
}

/// A store past its limit would be read whole into memory, and checked whole at every start: it is refused.
void SetAsideIfTooLarge(const fs::path& store) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(store, error);
    if (!error && size > Preferences::kStoreLimit) {
        Files::SetAside(store, fmt::format("it is larger than {} bytes and is not read", Preferences::kStoreLimit));
    }
}

/// The store as a file of the game's own: the data folder may be a link, the store and its journal may not.
fs::path OwnStore(const fs::path& store) {
    CopyOrDeleteLink(store, "what it held is copied into a file of the game's own");
    SetAsideUnlessAFile(store);
    SetAsideIfTooLarge(store);
    for (const char* companion : kCompanions) {
        CopyOrDeleteLink(fs::path(store) += companion, {});
        SetAsideUnlessAFile(fs::path(store) += companion);
    }
    return store;
}

}  // namespace

int Preferences::GetInt(std::string_view key, int fallback) {
    const int* value = Find<int>(key);
    return value ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) {
    const float* value = Find<float>(key);
    return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

namespace {

template <class Number>
Number InRange(std::string_view key, Number value, Number fallback, Range<Number> range) {
    if (range.Holds(value)) return value;
    Preferences::ReportDamage(key,
                              fmt::format("holds {}, out of its range {} to {}", value, range.lowest, range.highest));
    return fallback;
}

}  // namespace

int Preferences::GetIntInRange(std::string_view key, int fallback, Range<int> range) {
    return InRange(key, GetInt(key, fallback), fallback, range);
}

float Preferences::GetFloatInRange(std::string_view key, float fallback, Range<float> range) {
    return InRange(key, GetFloat(key, fallback), fallback, range);
}

void Preferences::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    // Text held already is overwritten in place, in the room it has.
    const auto found = values.find(key);
    std::string* held = found == values.end() ? nullptr : std::get_if<std::string>(&found->second);
    if (!held) return Set(key, std::string(value));
    if (*held == value) return;
    held->assign(value);
    NoteChanged(key);
}

bool Preferences::HasKey(std::string_view key) {
    return values.contains(key);
}

void Preferences::DeleteKey(std::string_view key) {
    const auto found = values.find(key);
    if (found == values.end()) return;
    NoteChanged(found->first);
    values.erase(found);
}

void Preferences::DeleteAll() {
    for (const auto& [key, value] : values) NoteChanged(key);
    values.clear();
}

const Preferences::Table& Preferences::All() {
    return values;
}

bool Preferences::Flush() {
    if (!database) return false;
    if (changedKeys.empty()) return true;
    try {
        database->Write(values, changedKeys);
    } catch (const DatabaseError& error) {
        if (!std::exchange(failureTold, true)) Log::Error("Cannot save the preferences: {}", error.what());
        return false;
    }
    failureTold = false;
    changedKeys.clear();
    ++writes;
    return true;
}

int Preferences::Writes() {
    return writes;
}

Preferences::Snapshot Preferences::Keep() {
    return {values, changedKeys};
}

void Preferences::Restore(Snapshot snapshot) {
    values = std::move(snapshot.values);
    changedKeys = std::move(snapshot.changed);
}

void Preferences::ReportDamage(std::string_view key, std::string_view why) {
    if (reportedKeys.contains(key)) return;
    reportedKeys.emplace(key);
    Log::Error("The preference \"{}\" {}; it reads as its default", key, why);
}

void Preferences::Open(const fs::path& file) {
    Close();
    const fs::path store = OwnStore(file);
    try {
        Load(store);
    } catch (const DatabaseError& error) {
        const auto aside = error.MeansDamage() ? Files::SetAside(store, error.what()) : std::nullopt;
        if (!aside) throw std::runtime_error(fmt::format("Cannot open {}: {}", file.string(), error.what()));
        Load(store);
    }
}

void Preferences::Close() {
    database.reset();
    values.clear();
    changedKeys.clear();
    reportedKeys.clear();
    failureTold = false;
}
