#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "core/helpers/DWFile.h"
#include "editor/REMain.h"
#include "editor/model/RETileData.h"
#include "editor/scene/RESegmentInstance.h"
#include "editor/storage/RELevelFiles.h"
#include "platform/storage/FaultPoints.h"
#include "platform/storage/Files.h"
#include "platform/text/JsonNode.h"
#include "support/Alone.h"
#include "support/EngineTest.h"

namespace {

using FaultPoints::Fault;

/// Where a save of the level is made to fail, or to end the program, and whether the level on disk is then the new
/// one. A save writes two files, each whole under a name of its own, and then renames them into place, the tiles first.
struct Injection {
    const char* name;
    std::string_view point;
    Fault fault;
    int skip;
    bool givesTheNewLevel;
};

void PrintTo(const Injection& injection, std::ostream* out) {
    *out << injection.name;
}

const Injection kInjections[] = {
    {"TilesWriteFails", FaultPoints::kFileWrite, Fault::Fail, 0, false},
    {"SegmentsWriteFails", FaultPoints::kFileWrite, Fault::Fail, 1, false},
    {"SegmentsRenameFails", FaultPoints::kFileRename, Fault::Fail, 1, false},
    {"TilesIntoPlaceFails", FaultPoints::kFileRename, Fault::Fail, 2, false},
    // The tiles are in place already: the next read puts the segments beside them.
    {"SegmentsIntoPlaceFails", FaultPoints::kFileRename, Fault::Fail, 3, true},
    {"EndsAtTheSegmentsWrite", FaultPoints::kFileWrite, Fault::End, 1, false},
    {"EndsBeforeTheTilesGoIntoPlace", FaultPoints::kFileRename, Fault::End, 2, false},
    {"EndsBetweenTheRenames", FaultPoints::kFileRename, Fault::End, 3, true},
    {"EndsAtTheLastSync", FaultPoints::kFolderSync, Fault::End, 3, true},
};

class LevelSaveTest : public EngineTest, public testing::WithParamInterface<Injection> {
protected:
    REMain& Editor() {
        if (!REMain::Instance) Enter("editor");
        return *REMain::Instance;
    }

    /// Both files of the level on disk.
    static std::pair<std::string, std::string> OnDisk() {
        return {Files::Read(RELevelFiles::Folder() / "ServerData_Tiles.json").value_or("none"),
                Files::Read(RELevelFiles::Folder() / "ServerData_Segments.json").value_or("none")};
    }

    /// What a save of the level would write now.
    std::pair<std::string, std::string> Written() {
        EXPECT_TRUE(Editor().Save(REMain::TempFileName));
        return {DWFile::ReadAllText("tempeditorfile_tiles.json"), DWFile::ReadAllText("tempeditorfile_segments.json")};
    }

    /// Saves in a child process, which the armed point ends at once.
    void SaveAndEnd(const Injection& injection) {
        ASSERT_TRUE(WaitUntilAlone()) << "work on another thread never ended";
        const pid_t child = fork();
        if (child == 0) {
            FaultPoints::Arm(injection.point, injection.fault, injection.skip);
            Editor().Save(REMain::LevelDataFileName);
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the point was never reached";
    }
};

// A save replaces both files or neither, whether it fails or the program ends in the middle of it.
TEST_P(LevelSaveTest, ARestartFindsTheOldLevelOrTheNewOneWhole) {
    const Injection& injection = GetParam();
    Editor().CreateNewTileInSegment(Editor().CreateNewSegmentInWorkspace("Old Town"), "Ochre Row");
    ASSERT_TRUE(Editor().Save(REMain::LevelDataFileName));
    const auto old = OnDisk();
    Editor().CreateNewTileInSegment(*Editor().GetSegmentByName("Old Town"), "Umber Row");
    Editor().DeleteTile(Editor().GetTileByName("Ochre Row"));
    const auto changed = Written();

    if (injection.fault == Fault::End) {
        SaveAndEnd(injection);
    } else {
        FaultPoints::Arm(injection.point, injection.fault, injection.skip);
        EXPECT_FALSE(Editor().Save(REMain::LevelDataFileName));
        FaultPoints::DisarmAll();
        EXPECT_TRUE(TookError("Cannot write"));
    }
    Restart();
    Editor();
    EXPECT_EQ(OnDisk(), injection.givesTheNewLevel ? changed : old);
    EXPECT_EQ(Editor().GetTileByName("Umber Row") != nullptr, injection.givesTheNewLevel);
    for (const std::filesystem::path& file : Files::List(RELevelFiles::Folder())) {
        EXPECT_NE(file.extension(), ".saving") << "a draft is left";
    }
}

INSTANTIATE_TEST_SUITE_P(Each, LevelSaveTest, testing::ValuesIn(kInjections),
                         [](const auto& info) { return std::string(info.param.name); });

using LevelAsideTest = LevelSaveTest;

// A level that could not be read is never replaced by a save: one that cannot set it aside fails, and the next one
// that can sets it aside first.
TEST_F(LevelAsideTest, AnUnreadLevelIsForgottenOnlyOnceItIsKeptAside) {
    const std::filesystem::path tiles = RELevelFiles::Folder() / "ServerData_Tiles.json";
    const std::string damaged = "{\"Tiles\":[ damaged";
    ASSERT_TRUE(Files::Write(tiles, damaged));
    ASSERT_TRUE(Files::Write(RELevelFiles::Folder() / "ServerData_Segments.json", R"({"Segments":[]})"));
    Editor();
    EXPECT_TRUE(TookError("Error Loading"));

    FaultPoints::Arm(FaultPoints::kFileRename, Fault::Fail, 0, "ServerData_Tiles.json");
    EXPECT_FALSE(Editor().Save(REMain::LevelDataFileName));
    EXPECT_FALSE(Editor().Save(REMain::LevelDataFileName));
    FaultPoints::DisarmAll();
    EXPECT_TRUE(TookError("cannot be set aside"));
    EXPECT_EQ(Files::Read(tiles), damaged);

    ASSERT_TRUE(Editor().Save(REMain::LevelDataFileName));
    EXPECT_TRUE(TookError("the level could not be loaded"));
    EXPECT_EQ(Files::Read(tiles.string() + ".damaged"), damaged);
    EXPECT_TRUE(JsonNode::Parse(Files::Read(tiles).value_or("")));
}

}  // namespace
