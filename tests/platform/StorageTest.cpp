#include <gmock/gmock.h>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <functional>

#include "platform/analytics/Analytics.h"
#include "platform/device/DeviceServices.h"
#include "platform/storage/FaultPoints.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"
#include "support/EngineTest.h"
#include "support/FullDisk.h"
#include "support/OutsideFolder.h"
#include "support/StoreShapes.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// While it lives the file cannot be written, by root too: root's right to pass over permissions is put down.
class ReadOnlyFile {
public:
    explicit ReadOnlyFile(std::filesystem::path file) : m_File(std::move(file)) {
        chmod(m_File.c_str(), 0444);
        syscall(SYS_capget, &m_Header, m_Before.data());
        auto reduced = m_Before;
        reduced[0].effective &= ~(1u << CAP_DAC_OVERRIDE);
        syscall(SYS_capset, &m_Header, reduced.data());
    }
    ~ReadOnlyFile() {
        syscall(SYS_capset, &m_Header, m_Before.data());
        chmod(m_File.c_str(), 0644);
    }

private:
    std::filesystem::path m_File;
    __user_cap_header_struct m_Header{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> m_Before{};
};

class Storage : public EngineTest {
protected:
    static constexpr rlim_t kRoom = 64 * 1024;
    const std::string tooLarge = std::string(2 * kRoom, 'x');

    /// Starts again without the flush that quitting makes.
    void Crash() {
        engine.reset();
        Restart();
    }
};

TEST_F(Storage, OnlyFlushedPreferencesOutliveACrash) {
    const std::string oddKey("'); DROP TABLE preferences;\0\xff", 29);
    Preferences::SetInt(oddKey, -7);
    Preferences::SetFloat("whole float", 3);
    Preferences::SetString("digits", "0042");
    Preferences::SetString("empty", "");
    Preferences::SetInt("doomed", 1);
    ASSERT_TRUE(Preferences::Flush());
    Preferences::DeleteKey("doomed");
    ASSERT_TRUE(Preferences::Flush());
    const Preferences::Table flushed = Preferences::All();
    Preferences::SetInt("late", 1);

    Crash();
    EXPECT_EQ(Preferences::All(), flushed);
    EXPECT_EQ(Preferences::GetInt(oddKey), -7);
    EXPECT_FALSE(Preferences::HasKey("doomed"));
    EXPECT_EQ(Preferences::GetInt("digits", 5), 5) << "another kind reads as the fallback";
    EXPECT_TRUE(TookError("\"digits\" holds no number"));
}

TEST_F(Storage, AFlushThatFailsWritesNothingAndIsMadeUpLater) {
    Preferences::SetInt("Coins", 1);
    ASSERT_TRUE(Preferences::Flush());
    const auto failToFlush = [&] {
        Preferences::SetInt("Coins", 2);
        Preferences::SetString("Large", tooLarge);
        const FullDisk disk(kRoom);
        EXPECT_FALSE(Preferences::Flush());
        EXPECT_TRUE(TookError("Cannot save the preferences"));
    };

    failToFlush();
    Crash();
    EXPECT_EQ(Preferences::GetInt("Coins"), 1);
    EXPECT_FALSE(Preferences::HasKey("Large"));

    failToFlush();
    EXPECT_TRUE(Preferences::Flush());
    Crash();
    EXPECT_EQ(Preferences::GetInt("Coins"), 2);
}

// A write that fails goes on failing at each flush or poll while the disk stays full: the line comes once, and
// again only after a write has succeeded since.
TEST_F(Storage, AStoreOrFileThatCannotBeWrittenIsToldOnceUntilItIsWrittenAgain) {
    struct Road {
        const char* line;
        std::function<void(int)> write;
    };
    const Road roads[] = {
        {"Cannot save the preferences",
         [](int n) {
             Preferences::SetInt("Coins", n);
             Preferences::Flush();
         }},
        {"analytics.jsonl",
         [](int n) {
             Analytics::LogEvent("filler", "n", n);
             Analytics::Poll();
         }},
    };
    for (const Road& road : roads) {
        road.write(0);
        const auto failTwice = [&](int from) {
            const FullDisk disk(1);
            road.write(from);
            road.write(from + 1);
        };
        failTwice(1);
        EXPECT_EQ(CountLogged(road.line), 1) << road.line;
        failTwice(3);
        EXPECT_EQ(CountLogged(road.line), 1) << road.line;
        road.write(5);
        failTwice(6);
        EXPECT_EQ(CountLogged(road.line), 2) << road.line;
        EXPECT_TRUE(TookError(road.line));
    }
}

TEST_F(Storage, ADamagedPreferenceFileIsSetAsideAndTheGameStarts) {
    const std::filesystem::path file = DataFolder() / "preferences.db";
    Preferences::SetString("Large", tooLarge);
    ASSERT_TRUE(Preferences::Flush());
    const std::string truncated = Files::Read(file)->substr(0, 6000);

    for (const auto& [damage, keptAs] : {std::pair(std::string(500, '?'), "preferences.db.damaged"),
                                         std::pair(truncated, "preferences.db.damaged-2")}) {
        engine.reset();
        ASSERT_TRUE(Files::Write(file, damage));
        Restart();
        EXPECT_TRUE(TookError("is damaged"));
        EXPECT_EQ(Files::Read(keptAs), damage);
        EXPECT_TRUE(Preferences::All().empty());
        Preferences::SetInt("Coins", 1);
        EXPECT_TRUE(Preferences::Flush());
    }

    // A folder where the store belongs is no store either.
    engine.reset();
    std::filesystem::remove(file);
    std::filesystem::create_directories(file / "inside");
    Restart();
    EXPECT_TRUE(TookError("it is not a file"));
    EXPECT_TRUE(std::filesystem::is_directory(DataFolder() / "preferences.db.damaged-3/inside"));
    Preferences::SetInt("Coins", 2);
    EXPECT_TRUE(Preferences::Flush());
    Crash();
    EXPECT_EQ(Preferences::GetInt("Coins"), 2);
}

// The store's file grows by pages; one just within the limit is read, one a page past it is kept aside.
TEST_F(Storage, AStorePastItsLimitIsKeptAsideAndANewOneStarted) {
    const std::filesystem::path file = DataFolder() / "preferences.db";
    Preferences::SetInt("Coins", 5);
    Preferences::SetString("Filler", std::string(Preferences::kStoreLimit * 9 / 10, 'x'));
    ASSERT_TRUE(Preferences::Flush());
    engine.reset();
    const std::uintmax_t size = std::filesystem::file_size(file);
    ASSERT_LE(size, Preferences::kStoreLimit);
    std::filesystem::resize_file(file, Preferences::kStoreLimit);  // Pages that are all zeros are free to SQLite.
    Restart();
    EXPECT_EQ(Preferences::GetInt("Coins"), 5) << "just within the limit";

    engine.reset();
    std::filesystem::resize_file(file, Preferences::kStoreLimit + 4096);
    Restart();
    EXPECT_TRUE(TookError("larger than 1048576 bytes"));
    EXPECT_EQ(Preferences::GetInt("Coins"), 0);
    EXPECT_EQ(std::filesystem::file_size(DataFolder() / "preferences.db.damaged"), Preferences::kStoreLimit + 4096);
    Preferences::SetInt("Coins", 6);
    EXPECT_TRUE(Preferences::Flush());
}

TEST_F(Storage, AFolderOrPipeWhereAFileBelongsIsKeptAsideAtItsNextWrite) {
    std::filesystem::create_directories(DataFolder() / "Houses/data.json/inside");
    ASSERT_EQ(mkfifo((DataFolder() / "pipe.json").c_str(), 0600), 0);
    for (const char* file : {"Houses/data.json", "pipe.json"}) {
        EXPECT_TRUE(Files::Write(file, "new")) << file;
        EXPECT_EQ(Files::Read(file), "new") << file;
        EXPECT_TRUE(std::filesystem::exists(DataFolder() / (std::string(file) + ".damaged"))) << file;
    }
    EXPECT_TRUE(TookError("it is not a file"));
}

/// Makes something at `path` that is not a file, of the kind named; false where this system does not let it be made.
bool MakeNoFile(std::string_view kind, const std::filesystem::path& path) {
    if (kind == "pipe") return mkfifo(path.c_str(), 0600) == 0;
    if (kind == "folder") return std::filesystem::create_directories(path / "inside");
    if (kind == "device") return mknod(path.c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0;  // What /dev/null is.
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.native().size() >= sizeof(address.sun_path)) return false;
    std::strcpy(address.sun_path, path.c_str());
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const bool bound = bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    close(socket);
    return bound;
}

// A pipe where a file belongs would hold open(), or the reads and writes after it, for good; a device or a socket
// would take what is written, or refuse it, for good. Each is refused with a line, set aside as damage is, and a file
// of the game's own takes its place. The alarm ends a test that waits.
TEST_F(Storage, NothingButAFileWhereTheGameKeepsOneHoldsOrLosesAnything) {
    constexpr unsigned kSecondsAtMost = 120;
    alarm(kSecondsAtMost);
    const std::filesystem::path data = DataFolder();
    const std::vector<std::string> files = {"analytics.jsonl",  "preferences.db",     "preferences.db-journal", "lock",
                                            "Houses/data.json", "Read/settings.json", "Asked/level.json"};
    int coins = 0;
    for (const std::string kind : {"pipe", "folder", "socket", "device"}) {
        engine.reset();
        std::filesystem::create_directories(data / "Houses");
        std::filesystem::create_directories(data / "Read");
        std::filesystem::create_directories(data / "Asked");
        for (const std::string& file : files) {
            std::filesystem::remove_all(data / file);
            for (const char* left : {".damaged", ".damaged-2", ".damaged-3"})
                std::filesystem::remove_all(data / (file + left));
        }
        if (!MakeNoFile(kind, data / "probe")) continue;
        std::filesystem::remove_all(data / "probe");
        for (const std::string& file : files) ASSERT_TRUE(MakeNoFile(kind, data / file)) << kind << " " << file;

        Restart();
        Analytics::LogEvent("filler", "n", 1);
        Analytics::Poll();
        Preferences::SetInt("Coins", ++coins);
        EXPECT_TRUE(Preferences::Flush()) << kind;
        EXPECT_EQ(Files::Read("Read/settings.json"), std::nullopt) << kind;
        // Those who ask whether a file is there before they read it learn of the damage as well.
        EXPECT_FALSE(Files::Exists("Asked/level.json")) << kind;
        EXPECT_TRUE(Files::Write("Houses/data.json", "{}")) << kind;
        EXPECT_TRUE(TookError("it is not a file")) << kind;
        for (const std::string& file : files) {
            // A folder is no file to read, as for Exists, and is set aside only where the game writes.
            const bool setAside = kind != "folder" || !(file.starts_with("Read/") || file.starts_with("Asked/"));
            EXPECT_EQ(std::filesystem::exists(std::filesystem::symlink_status(data / (file + ".damaged"))), setAside)
                << kind << " " << file;
        }
        Crash();
        EXPECT_EQ(Preferences::GetInt("Coins"), coins) << kind;
        EXPECT_THAT(Files::Read("analytics.jsonl").value_or(""), HasSubstr("filler")) << kind;
    }
    alarm(0);
}

TEST_F(Storage, AFailedWriteKeepsTheOldFileAndLeavesNothingBehind) {
    ASSERT_TRUE(Files::Write("Houses/data.json", "old"));
    {
        const FullDisk disk(kRoom);
        EXPECT_FALSE(Files::Write("Houses/data.json", tooLarge));
    }
    EXPECT_TRUE(TookError("data.json"));
    EXPECT_EQ(Files::Read("Houses/data.json"), "old");
    EXPECT_THAT(Files::List("Houses"), ElementsAre(DataFolder() / "Houses/data.json"));
    EXPECT_EQ(Files::Read("Houses"), std::nullopt);
}

TEST_F(Storage, AFaultPointFailsOnlyItsFileAfterTheHitsItSkipsAndKeepsTheOldContents) {
    ASSERT_TRUE(Files::Write("kept.json", "old"));
    EXPECT_FALSE(FaultPoints::Arm("nowhere", FaultPoints::Fault::Fail));
    ASSERT_TRUE(FaultPoints::Arm(FaultPoints::kFileRename, FaultPoints::Fault::Fail, 1, "kept.json"));
    EXPECT_TRUE(Files::Write("other.json", "new"));
    EXPECT_TRUE(Files::Write("kept.json", "skipped"));
    EXPECT_FALSE(Files::Write("kept.json", "new"));
    EXPECT_TRUE(TookError("kept.json"));
    EXPECT_EQ(Files::Read("kept.json"), "skipped");
    EXPECT_THAT(Files::List(""), ElementsAre(DataFolder() / "kept.json", DataFolder() / "lock",
                                             DataFolder() / "other.json", DataFolder() / "preferences.db"));

    ASSERT_TRUE(FaultPoints::Arm(FaultPoints::kStoreFlush, FaultPoints::Fault::Fail));
    Preferences::SetInt("pending", 1);
    EXPECT_FALSE(Preferences::Flush());
    EXPECT_TRUE(TookError("disk is full"));
    FaultPoints::DisarmAll();
    EXPECT_TRUE(Files::Write("kept.json", "new"));
    EXPECT_TRUE(Preferences::Flush());
}

// Each shape on which every write would fail: an extra column that must be filled, a trigger that refuses, a view.
TEST_F(Storage, AStoreOfAnotherShapeIsReplacedByOneThatHoldsWhatItHeld) {
    const std::filesystem::path file = DataFolder() / "preferences.db";
    for (const auto& [shape, why] : WrongShapes()) {
        Preferences::SetInt("Coins", 1234);
        Preferences::SetString("Name", "Dee");
        ASSERT_TRUE(Preferences::Flush());
        engine.reset();
        RunSql(file, shape);
        Restart();
        EXPECT_TRUE(TookError(why + "; 2 values are carried over into a new store")) << why;
        EXPECT_EQ(Preferences::GetInt("Coins"), 1234) << why;
        Preferences::SetInt("Coins", 1235);
        EXPECT_TRUE(Preferences::Flush()) << why;
        Crash();
        EXPECT_EQ(Preferences::GetInt("Coins"), 1235) << why;
        EXPECT_EQ(Preferences::GetString("Name"), "Dee") << why;
        std::filesystem::remove(DataFolder() / "preferences.db.damaged");
    }
}

// A store that cannot be written for now is the player's all the same: it is kept, and tried again.
TEST_F(Storage, AFullDiskOrAReadOnlyStoreIsNotSetAside) {
    const std::filesystem::path file = DataFolder() / "preferences.db";
    Preferences::SetInt("Coins", 1);
    ASSERT_TRUE(Preferences::Flush());
    const auto openAndFailToSave = [&](const auto&) {
        engine.reset();
        Restart();
        EXPECT_EQ(Preferences::GetInt("Coins"), 1);
        Preferences::SetInt("Coins", 2);
        Preferences::SetString("Large", tooLarge);
        EXPECT_FALSE(Preferences::Flush());
        EXPECT_TRUE(TookError("Cannot save the preferences"));
        engine.reset();
    };
    openAndFailToSave(FullDisk(kRoom));
    openAndFailToSave(ReadOnlyFile(file));

    Restart();
    EXPECT_EQ(Preferences::GetInt("Coins"), 1);
    EXPECT_FALSE(std::filesystem::exists(DataFolder() / "preferences.db.damaged"));
    Preferences::SetInt("Coins", 2);
    EXPECT_TRUE(Preferences::Flush());
}

// A stored number just inside its range is used, zero included; just outside, or none, it reads as the fallback.
TEST_F(Storage, ANumberOutOfItsRangeReadsAsTheFallbackWithALine) {
    for (const auto& [stored, read] : {std::pair(-1, 7), {0, 0}, {10, 10}, {11, 7}}) {
        Preferences::SetInt("Rung", stored);
        EXPECT_EQ(Preferences::GetIntInRange("Rung", 7, {0, 10}), read) << stored;
        EXPECT_EQ(TookError("\"Rung\" holds"), read == 7) << stored;
        Crash();
    }
    for (const float stored : {-0.5f, std::numeric_limits<float>::quiet_NaN(), INFINITY}) {
        Preferences::SetFloat("Volume", stored);
        EXPECT_EQ(Preferences::GetFloatInRange("Volume", 1, {0, 1}), 1) << stored;
        EXPECT_TRUE(TookError("\"Volume\" holds")) << stored;
        Crash();
    }
}

// Values are counted once a key, however often they are read.
TEST_F(Storage, AValueOfTheWrongKindIsReportedOnceAKey) {
    Preferences::SetString("Coins", "many");
    Preferences::SetInt("Name", 3);
    int lines = 0;
    const Log::Listener count([&](Log::Level, std::string_view line) { lines += line.find("\"Coins\"") != line.npos; });
    for (int read = 0; read < 3; ++read) EXPECT_EQ(Preferences::GetInt("Coins", 200), 200);
    EXPECT_EQ(Preferences::GetString("Name", "Zubbo"), "Zubbo");
    EXPECT_EQ(lines, 1);
    EXPECT_TRUE(TookError("\"Coins\" holds no number; it reads as its default"));
    EXPECT_TRUE(TookError("\"Name\" holds no text"));
    EXPECT_EQ(Preferences::GetFloat("Coins", 1), 1) << "nor a float";
}

class Links : public Storage {
protected:
    OutsideFolder outside{DataFolder().parent_path() / "outside"};
};

// Every way that the storage layer writes, with a link where it writes: the link is read through, but nothing
// outside the data folder changes, and a file or folder of the game's own takes the link's place.
TEST_F(Links, NoWriteGoesThroughALinkBelowTheDataFolder) {
    const std::filesystem::path data = DataFolder();
    outside.LinkFile(data / "file.json", "outside");
    outside.LinkFile(data / "draft.json.new", "outside");
    outside.LinkFile(data / "log.jsonl", "outside");
    outside.LinkFolder(data / "Folder");
    outside.LinkFolder(data / "Made");
    outside.LinkFolder(data / "Gone");
    outside.LinkFile(data / "bad.json.damaged", "outside");
    ASSERT_TRUE(Files::Write("bad.json", "damaged"));
    const auto before = outside.Contents();

    EXPECT_EQ(Files::Read("file.json"), "outside");
    EXPECT_EQ(Files::Read("Folder/kept.txt"), "outside");
    EXPECT_TRUE(Files::Write("file.json", "own"));
    EXPECT_TRUE(Files::Write("draft.json", "own"));
    EXPECT_TRUE(Files::Append("log.jsonl", "own"));
    EXPECT_TRUE(Files::Write(data / "Folder/new.json", "own"));
    EXPECT_TRUE(Files::CreateFolder("Made/Below"));
    EXPECT_FALSE(Files::Delete("Gone/kept.txt"));
    EXPECT_EQ(Files::SetAside("bad.json", "a test"), data / "bad.json.damaged-2");
    EXPECT_TRUE(TookError("bad.json is damaged (a test); it is kept as bad.json.damaged-2"));

    EXPECT_EQ(outside.Contents(), before);
    for (const char* own : {"file.json", "draft.json", "log.jsonl", "Folder/new.json", "Made/Below"}) {
        EXPECT_TRUE(IsOwn(data / own)) << own;
    }
    EXPECT_EQ(Files::Read("log.jsonl"), "own");
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(data / "draft.json.new")));
    EXPECT_EQ(Files::Read("bad.json.damaged-2"), "damaged");
}

// The store is copied out of a link before it is opened, and neither its journal nor the lock is written through.
TEST_F(Links, TheStoreItsJournalAndTheLockAreFilesOfTheGamesOwn) {
    const std::filesystem::path data = DataFolder();
    Preferences::SetInt("Coins", 777);
    ASSERT_TRUE(Preferences::Flush());
    engine.reset();
    const std::string store = Files::Read(data / "preferences.db").value();
    std::filesystem::remove(data / "preferences.db");
    std::filesystem::remove(data / "lock");
    outside.LinkFile(data / "preferences.db", store);
    outside.LinkFile(data / "preferences.db-journal", "outside");
    outside.LinkFile(data / "lock", "outside");
    const auto before = outside.Contents();

    Restart();
    EXPECT_EQ(Preferences::GetInt("Coins"), 777);
    Preferences::SetInt("Coins", 778);
    EXPECT_TRUE(Preferences::Flush());
    Crash();
    EXPECT_EQ(Preferences::GetInt("Coins"), 778);
    EXPECT_EQ(outside.Contents(), before);
    for (const char* own : {"preferences.db", "lock"}) EXPECT_TRUE(IsOwn(data / own)) << own;
}

// A data folder that is a link is used where it leads, and so is a folder outside it that a setting names; no file
// of the game's in either is written through a link.
TEST_F(Links, TheDataFolderAndAFolderOutsideItMayBeLinks) {
    engine.reset();
    const std::filesystem::path real = DataFolder().parent_path() / "real";
    std::filesystem::rename(DataFolder(), real);
    std::filesystem::create_directory_symlink(real, DataFolder());
    Restart();
    Preferences::SetInt("Coins", 5);
    EXPECT_TRUE(Preferences::Flush());
    EXPECT_TRUE(Files::Write("HouseData/HouseData.json", "{}"));
    Crash();
    EXPECT_EQ(Preferences::GetInt("Coins"), 5);
    EXPECT_TRUE(IsOwn(real / "HouseData/HouseData.json"));
    EXPECT_TRUE(IsOwn(real / "preferences.db"));

    const std::filesystem::path levels = DataFolder().parent_path() / "levels";
    outside.LinkFolder(levels);
    OutsideFolder far(DataFolder().parent_path() / "far");
    far.LinkFile(levels / "Segments.json", "far");
    const auto before = far.Contents();
    EXPECT_TRUE(Files::Write(levels / "Tiles.json", "own"));
    EXPECT_TRUE(Files::Write(levels / "Segments.json", "own"));
    EXPECT_EQ(far.Contents(), before);
    EXPECT_EQ(outside.Contents().at("1-levels/Tiles.json"), "own");
}

TEST_F(Storage, AFileOfOutsideInputPastItsLimitIsRefusedAndSetAside) {
    constexpr std::size_t kLimit = 100'000;
    Files::Write("fits", std::string(kLimit, 'x'));
    Files::Write("Lists/over", std::string(kLimit + 1, 'x'));
    EXPECT_EQ(Files::ReadAtMost("fits", kLimit)->size(), kLimit);
    EXPECT_EQ(Files::ReadAtMost("Lists/over", kLimit), std::nullopt);
    EXPECT_TRUE(TookError("larger than 100000 bytes"));
    EXPECT_EQ(Files::Read("Lists/over.damaged")->size(), kLimit + 1);

    const ScratchFolder outside;
    const std::filesystem::path theirs = outside.Path() / "theirs";
    Files::Write(theirs, std::string(kLimit + 1, 'x'));
    EXPECT_EQ(Files::ReadAtMost(theirs, kLimit), std::nullopt);
    EXPECT_TRUE(TookError("larger than"));
    EXPECT_TRUE(Files::Exists(theirs)) << "a file outside the data folder is not the game's to move";
}

// By names alone: a link in a folder is the folder's, whatever it points at, and one that points into it is not.
TEST(Files, WhatLiesInsideAFolderIsToldByItsName) {
    const ScratchFolder scratch;
    const std::filesystem::path folder = scratch.Path() / "Park", outside = scratch.Path() / "City";
    std::filesystem::create_directories(folder);
    std::filesystem::create_directories(outside);
    std::filesystem::create_directory_symlink(outside, folder / "Out");
    std::filesystem::create_directory_symlink(folder, outside / "In");
    const struct {
        std::filesystem::path path, folder;
        bool inside;
    } cases[] = {
        {folder, folder, true},
        {folder / "Tiles/a.glb", folder, true},
        {folder / "Tiles/a.glb", scratch.Path() / "Park/", true},
        {"Models/Park/", "Models/Park", true},
        {folder / "Out/a.glb", folder, true},
        {outside / "In/a.glb", folder, false},
        {scratch.Path() / "Parking/a.glb", folder, false},
        {"Models/Parking", "Models/Park", false},
        {folder / "../City/a.glb", folder, false},
        {folder / "Tiles/../../City", folder, false},
        {outside / "../Park/Tiles", folder, true},
        {folder, folder / "Tiles", false},
        {"Park/a.glb", folder, false},
    };
    for (const auto& [path, within, inside] : cases) {
        EXPECT_EQ(Files::IsInside(path, within), inside) << path << " in " << within;
    }
}

TEST_F(Storage, AFolderThatIsInUseOrUnusableIsRefused) {
    const auto openIn = [](std::filesystem::path folder) { return [=] { DeviceServices({folder, false}); }; };
    EXPECT_THAT(openIn(DataFolder()), ThrowsMessage<std::runtime_error>(HasSubstr("another copy")));
    EXPECT_THAT(openIn(DataFolder() / "lock/below"), ThrowsMessage<std::runtime_error>(HasSubstr("lock/below")));
    EXPECT_EQ(Files::DataFolder(), DataFolder());
}

}  // namespace
