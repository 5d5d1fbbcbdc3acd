#include <gmock/gmock.h>

#include "platform/device/DeviceServices.h"
#include "platform/storage/FaultPoints.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"
#include "support/EngineTest.h"
#include "support/FullDisk.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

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

TEST_F(Storage, AFolderThatIsInUseOrUnusableIsRefused) {
    const auto openIn = [](std::filesystem::path folder) { return [=] { DeviceServices({folder, false}); }; };
    EXPECT_THAT(openIn(DataFolder()), ThrowsMessage<std::runtime_error>(HasSubstr("another copy")));
    EXPECT_THAT(openIn(DataFolder() / "lock/below"), ThrowsMessage<std::runtime_error>(HasSubstr("lock/below")));
    EXPECT_EQ(Files::DataFolder(), DataFolder());
}

}  // namespace
