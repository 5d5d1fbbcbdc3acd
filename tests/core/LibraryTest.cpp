/*
 * Exercises the shared helpers: text and number formatting, saved preferences and their wrappers,
 * JSON and XML records, logging, key shortcuts and the web loader. The plain calculations need no
 * engine, while the other tests run in the engine fixture, which gives them storage, a log and a
 * scene. Storage tests often write through one layer and read through another, which shows what is
 * really saved and what is just remembered. One small record type serves the wrappers and both
 * serializers.
 */
#include <gmock/gmock.h>

#include "core/library/DWMaths.h"
#include "core/library/Extensions.h"
#include "core/library/Generic.h"
#include "core/library/Utility.h"
#include "core/library/resources/DWSmartMesh.h"
#include "core/library/storage/DWPref.h"
#include "core/library/storage/Prefs.h"
#include "core/library/storage/XmlSerializer.h"
#include "core/logging/DWDebug.h"
#include "core/logging/DWStopWatchProfiler.h"
#include "core/logging/FileLogger.h"
#include "platform/base/Clock.h"
#include "platform/input/InputFeed.h"
#include "platform/storage/Files.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;
using testing::Optional;
using LibraryTest = EngineTest;

// A record with a text and a list, so that a round trip covers both. A node without a readable
// list of tricks gives an empty list instead of a failure.
struct Pet {
    static Pet FromJson(const JsonNode& node) {
        return {node["name"].AsText(), JsonMapping::ReadArray<int>(node["tricks"]).value_or(std::vector<int>())};
    }
    JsonNode ToJson() const {
        return JsonNode::Object().Set("name", name).Set("tricks", JsonMapping::WriteArray(tricks));
    }
    bool operator==(const Pet&) const = default;

    std::string name;
    std::vector<int> tricks;
};

// The name holds characters that are reserved in XML, so the record survives a round trip only if
// they are escaped and restored.
const Pet kRex{"<Rex & co>", {1, 2}};

TEST(Library, TextsAndNumbers) {
    // A name with a space keeps its first word and an initial; one without a space is cut at the
    // limit.
    EXPECT_EQ(DWUtility::ShortenName("Ada Lovelace", 8), "Ada L.");
    EXPECT_EQ(DWUtility::ShortenName("Bartholomew", 4), "Bart");
    // At a width of 7, "one two" just fits, the double space leaves no gap, and the 13 letters of
    // "extraordinary" are split into 7 and 6.
    EXPECT_EQ(DWUtility::WordWrap("one two  three extraordinary", 7), "one two\nthree\nextraor\ndinary\n");
    EXPECT_EQ(DWUtility::RoundToNumber(17, 5), 15);
    EXPECT_EQ(DWUtility::RoundToNumber(17, 0), 17);
    // A negative digit count rounds to the left of the decimal point: -2 means hundreds, so 1267
    // becomes 1300.
    EXPECT_EQ(DWUtility::Round(1267, -2), 1300);
    EXPECT_EQ(DWUtility::URLEscape("http://a/b c?d=e&f"), "http://a/b%20c?d=e&f");
    EXPECT_EQ(DWSharedScripts::Utility::URLEscape("http://a/b c?d"), "http://a/b%20c%3Fd");
    // 90125 seconds are one day, one hour, two minutes and five seconds; the whole day is left out
    // of the text.
    EXPECT_EQ(Generic::SecondsToTimeFormat(90125), "01h02m05s");
    EXPECT_EQ(DWMaths::SmootherStep(0.f, 10.f, 0.5f, 0), 5);
    // The last pair of eight digits is the alpha, here 0x80 = 128 of 255. A leading # is not
    // understood and gives white.
    EXPECT_EQ(ColorExtension::Hex("FF000080"), (Color{1, 0, 0, 128 / 255.f}));
    EXPECT_EQ(ColorExtension::Hex("#FF0000"), Colors::White);

    const DateTime tuesdayNoon(2026, 3, 10, 12);
    EXPECT_EQ(DWUtility::GetNextOccurringDay(tuesdayNoon, DayOfWeek::Monday), DateTime(2026, 3, 9));
    EXPECT_EQ(DWUtility::GetNextOccurringDay(tuesdayNoon, DayOfWeek::Tuesday, {7, 0, 0}), DateTime(2026, 3, 17, 7));
}

TEST_F(LibraryTest, PrefsNoticeTampering) {
    Prefs::SetString("name", "Zubbo");
    Prefs::SetDateTimeSecure("when", DateTime(2026, 3, 10, 12));
    Prefs::SaveIntArray("list", {1, -2, 3});
    EXPECT_EQ(Prefs::m_KeysSaved, 1);
    EXPECT_EQ(Prefs::GetString("name"), "Zubbo");
    EXPECT_EQ(Prefs::GetDateTimeSecure("when"), DateTime(2026, 3, 10, 12));
    // The stored list ends in a comma, which must not come back as a fourth number.
    EXPECT_EQ(Preferences::GetString("list"), "1,-2,3,");
    EXPECT_THAT(Prefs::LoadIntArray("list"), ElementsAre(1, -2, 3));

    // This write goes past Prefs, so the value no longer passes its check and reads like an absent
    // one.
    Preferences::SetString("name", "changed");
    EXPECT_EQ(Prefs::GetString("name", "nobody"), "nobody");
    EXPECT_EQ(Prefs::GetString("absent", "nobody"), "nobody");
}

TEST_F(LibraryTest, WrappersReadOnceAndWriteThrough) {
    DWPrefInt lives("lives", 3);
    // The wrapper already exists here and still sees 5, so it reads at the first Value() and not
    // when it is built. After that it keeps 5 although 6 is stored.
    Preferences::SetInt("lives", 5);
    EXPECT_EQ(lives.Value(), 5);
    Preferences::SetInt("lives", 6);
    EXPECT_EQ(lives.Value(), 5);
    // Two separate temporaries share nothing but the key, so the second can read true only from
    // storage.
    DWPrefBool("seen", false).SetValue(true);
    EXPECT_TRUE(DWPrefBool("seen", false).Value());

    // Text that cannot be parsed gives an empty pointer and a log entry naming the key.
    Preferences::SetString("pet", "{broken");
    DWPrefCClean<Pet> pet("pet", nullptr);
    EXPECT_FALSE(pet.Value());
    EXPECT_TRUE(Logged("SetUpPref:\"pet\""));
    pet.SetValue(std::make_shared<Pet>(kRex));
    EXPECT_EQ(*DWPrefCDirty<Pet>("pet", nullptr).Value(), kRex);

    // AddRange and Remove write the list to storage, but clear() changes just the list in memory,
    // so a new wrapper still reads 4 and 6.
    DWPrefListDirty<int> scores("scores", true);
    scores.Value()->AddRange({4, 5, 6});
    scores.Value()->Remove(5);
    scores.Value()->clear();
    EXPECT_THAT(*DWPrefListClean<int>("scores", false).Value(), ElementsAre(4, 6));

    // Numbers beyond the range of int become 0, and a fraction is cut off, so 7.9 reads as 7.
    Preferences::SetString("scores", "[1e300, -3000000000, 7.9]");
    EXPECT_THAT(*DWPrefListClean<int>("scores", false).Value(), ElementsAre(0, 0, 7));
}

TEST_F(LibraryTest, RecordsRoundTripAndAFailureIsReported) {
    EXPECT_THAT(JsonHelper::FromJson<Pet>(JsonHelper::ToJson<Pet>({kRex}, true)), Optional(ElementsAre(kRex)));
    EXPECT_FALSE(Morvanix::JsonHelper::FromJson<Pet>(R"({"other":[]})"));

    EXPECT_TRUE(XmlSerializer::Serialize(kRex, "pet.xml"));
    EXPECT_EQ(XmlSerializer::Deserialize<Pet>("pet.xml"), kRex);
    EXPECT_FALSE(XmlSerializer::Deserialize<Pet>("absent.xml"));
    // pet.xml is a file by now, so nothing can be created beneath it and the write has to fail.
    EXPECT_FALSE(XmlSerializer::Serialize(kRex, "pet.xml/below-a-file.xml"));
    EXPECT_TRUE(TookError("pet.xml"));

    std::string xml = Files::Read("pet.xml").value();
    // 1 << 20 is 1048576 bytes, the largest size accepted. Trailing spaces are legal after the
    // root element, so the two passes differ in size alone.
    for (const std::size_t size : {std::size_t{1} << 20, (std::size_t{1} << 20) + 1}) {
        xml.resize(size, ' ');
        Files::Write("pet.xml", xml);
        EXPECT_EQ(XmlSerializer::Deserialize<Pet>("pet.xml").has_value(), size == std::size_t{1} << 20) << size;
    }
    EXPECT_TRUE(TookError("larger than 1048576 bytes"));
}

TEST_F(LibraryTest, TheFacadesPassOnlyWhatMatters) {
    // Plain messages are dropped while errors pass. The numbered places are filled by index, so
    // "{1} of {0}" with 2 and "first" reads "first of 2".
    FileLogger::LogToFile("dropped {0}", 1);
    DWDebug::LogNetworkAction("dropped");
    FileLogger::LogErrorToFile("{1} of {0}", 2, "first");
    DWDebug::LogNetworkAction("down", true);
    EXPECT_FALSE(Logged("dropped"));
    EXPECT_TRUE(TookError("first of 2"));
    EXPECT_TRUE(Logged("[Network]down"));
    EXPECT_FALSE(Files::FolderExists("Logs")) << "no log file is written";
    // A dropped message is filled in all the same, so a format that disagrees with its arguments is caught.
    constexpr auto kLog = FileLogger::FileLoggerClassification::LOG;
    EXPECT_THROW(FileLogger::LogToFile(kLog, "Logs/log.txt", "{1}", 0), fmt::format_error);
    EXPECT_THROW(EditorDebug::Log("{1}", 0), fmt::format_error);

    // The log file would be named after the app's start.
    DateTime::Substitute(DateTime(2026, 12, 3, 14, 5, 9).AddSeconds(Clock::PreciseRealTime()));
    // The substituted time is the start plus the seconds run since, so the name must show 14-05-09
    // however long the app has been running.
    EXPECT_EQ(FileLogger::LogPath(), Files::Resolve("Logs") / "Log 2026-Dec-03 14-05-09.txt");
    DateTime::Substitute(std::nullopt);

    // With 51 lines added, the text begins at 2: the oldest line has made room for the newest.
    for (int line = 1; line <= 51; ++line) DWDebug::Instance()->AddLog(std::to_string(line));
    EXPECT_THAT(DWDebug::Instance()->m_TextComponent->text, testing::StartsWith("2\n3\n"));
}

TEST_F(LibraryTest, ShortcutsOnOneKeyRunInOrder) {
    // Both items on T run, first 2 and then 0.5, so the later one decides the scale. The item on Y
    // must stay quiet.
    Spawn(R"(<object><ShortcutManager><shortcuts>
                 <item keyCode="T" TimeScaleAmount="2"/><item keyCode="T" TimeScaleAmount="0.5"/>
                 <item keyCode="Y" TimeScaleAmount="9"/>
             </shortcuts></ShortcutManager></object>)");
    InputFeed::KeyChanged(Key::T, true);
    Step(2);
    EXPECT_EQ(Clock::TimeScale(), 0.5f);
}

TEST_F(LibraryTest, TheWebLoaderFillsItsBarOverSixSecondsAndGoesOn) {
    WriteResource("Scenes/Demo.xml", "<scene/>");
    // The loading bar is given as ".", the object itself, which is why its own Image is read
    // below.
    SceneObject& loader = Spawn(R"(<object><Image/><Button/><object name="Part"/>
        <LoadWebGame loadingBar="." SponsorButton="." LoaderParent="." backgroundTexture="Part" loadingLabel="Part"
                     loadingRotationSpriteOne="Part" loadingRotationSpriteTwo="Part"/></object>)");
    Wait(4);
    EXPECT_NEAR(loader.Get<ui::Image>()->fillAmount, 0.5f, 0.02f);
    // By now 7.5 seconds have passed and the loader has entered Demo, whose file had to be written
    // before.
    Wait(3.5f);
    EXPECT_EQ(Scene::Name(), "Demo");
}

}  // namespace
