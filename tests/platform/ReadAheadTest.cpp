/*
 * Checks that files read in ahead of need match what the ordinary loaders read, and that nothing
 * is handed out once a file has changed, was outside the folders asked for, or belongs to a scene
 * already left behind. The fixture starts the reading and finishes it before each test body, so
 * the Take calls find it complete. A test that changes a file's contents and wants them read ahead
 * has to start and finish again itself.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/audio/SoundFile.h"
#include "platform/base/Resources.h"
#include "platform/scenefile/ReadAhead.h"
#include "platform/scenefile/SceneNode.h"
#include "support/EngineTest.h"

namespace {

constexpr const char* kScene = "Scenes/main.xml";
constexpr const char* kLevels = "JSON/LevelData/ServerData_Segments.json";
constexpr const char* kSound = "Sounds/BackUIClick.ogg";

// Recurses through the children, with the order of attributes and children counting. The file is
// compared through its pointer, because two trees parsed apart need not share one name object.
bool AreSame(const SceneNode& one, const SceneNode& other) {
    const auto sameAttribute = [](const SceneNode::Attribute& a, const SceneNode::Attribute& b) {
        return a.name == b.name && a.value == b.value;
    };
    return one.name == other.name && one.text == other.text && *one.file == *other.file &&
           std::ranges::equal(one.attributes, other.attributes, sameAttribute) &&
           std::ranges::equal(one.children, other.children, AreSame);
}

class ReadAheadTest : public EngineTest {
protected:
    ReadAheadTest() {
        ReadAhead::Start({"Scenes", "JSON/LevelData", "Sounds"});
        ReadAhead::Finish();
    }
};

TEST_F(ReadAheadTest, GivesWhatItsLoadersWouldRead) {
    const std::shared_ptr<const SceneNode> scene = ReadAhead::TakeSceneFile(kScene);
    ASSERT_TRUE(scene);
    EXPECT_TRUE(AreSame(*scene, *SceneNode::Parse(*Resources::Read(kScene), kScene)));
    // A scene file is shared by all that include it.
    EXPECT_EQ(ReadAhead::TakeSceneFile(kScene), scene);

    const std::optional<JsonNode> levels = ReadAhead::TakeJson(kLevels);
    ASSERT_TRUE(levels);
    EXPECT_EQ(levels->ToString(), JsonNode::Parse(*Resources::Read(kLevels))->ToString());
    // Unlike a scene file, a JSON tree is given away: the second request for it comes back empty.
    EXPECT_FALSE(ReadAhead::TakeJson(kLevels));

    const std::optional<ReadAhead::SoundLength> length = ReadAhead::TakeSound(kSound);
    const SoundFile sound(Resources::Path(kSound));
    ASSERT_TRUE(length && sound.IsOpen());
    EXPECT_EQ(length->frames, sound.Frames());
    EXPECT_EQ(length->framesPerSecond, sound.FramesPerSecond());
}

TEST_F(ReadAheadTest, GivesNothingOfAFileReplacedSinceOrNotRead) {
    // Written after the fixture has read the old text, so the copy held no longer matches the
    // file.
    WriteResource(kScene, "<scene wide=\"true\"/>");
    EXPECT_FALSE(ReadAhead::TakeSceneFile(kScene));
    EXPECT_EQ(SceneNode::Load(kScene)->Get("wide"), "true");
    EXPECT_FALSE(ReadAhead::TakeJson("JSON/DefaultHouseData.json"));
}

// As a package or an archive with a bad date gives: its nanoseconds since 1970 do not fit in 64 bits.
TEST_F(ReadAheadTest, KnowsAFileDatedPast2262) {
    // 10^10 seconds are 10^19 nanoseconds, while a signed 64-bit count ends near 9.22 * 10^18.
    constexpr time_t kIn2286 = 10'000'000'000;
    const std::string levels = R"({"Version": 1, "Segments": []})";
    WriteResource(kLevels, levels);
    const std::array<timespec, 2> times{timespec{kIn2286, 0}, timespec{kIn2286, 0}};
    // The date is set after the write, since writing would set it to the present again.
    ASSERT_EQ(utimensat(AT_FDCWD, Resources::Path(kLevels).c_str(), times.data(), 0), 0);
    ReadAhead::Start({"JSON/LevelData"});
    ReadAhead::Finish();
    const std::optional<JsonNode> read = ReadAhead::TakeJson(kLevels);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->ToString(), JsonNode::Parse(levels)->ToString());
}

TEST_F(ReadAheadTest, IsDroppedOnceTheSceneAfterItsOwnHasHadAFrame) {
    ReadAhead::SceneEntered();
    ReadAhead::FrameEnded();
    ReadAhead::SceneEntered();
    EXPECT_TRUE(ReadAhead::TakeSound(kSound));
    ReadAhead::FrameEnded();
    // A scene file can be taken repeatedly, so an empty result here can only come from the drop.
    EXPECT_FALSE(ReadAhead::TakeSceneFile(kScene));
}

// A library that calls `exit` while a dropped reader's memory is still being given back: the exit ends the program as
// it asks, not with an abort from a thread that is still running.
TEST_F(ReadAheadTest, AnExitWhileItGivesMemoryBackEndsAsAsked) {
    EXPECT_EXIT(
        {
            ReadAhead::SceneEntered();
            ReadAhead::SceneEntered();
            ReadAhead::FrameEnded();
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
}

}  // namespace
