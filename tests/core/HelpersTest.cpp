/*
 * Covers the small helpers: JSON text, weighted choice, curves and rounding, shared textures, the
 * world bend and file writing. The plain functions are tested without an engine; those that need
 * textures, a scene or the data folder use the HelpersTest fixture.
 */
#include <gmock/gmock.h>

#include "core/helpers/DWUtility.h"
#include "core/helpers/FloatExtensions.h"
#include "core/helpers/GetRandomFromWeightedList.h"
#include "core/helpers/JSONParsing.h"
#include "core/helpers/MVHelpers.h"
#include "core/library/resources/DWSmartMaterial.h"
#include "core/library/storage/IOUtilities.h"
#include "platform/render/Material.h"
#include "platform/render/ShaderGlobals.h"
#include "platform/storage/Files.h"
#include "platform/text/JsonNode.h"
#include "support/EngineTest.h"

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Gt;
using testing::Lt;
using HelpersTest = EngineTest;

// The type of the value selects the overload, and with it the form of the text.
std::string Pair(auto value) {
    std::string text;
    JSONParsing::AppendKeyValueJSONPair("k", value, text);
    return text;
}

TEST(JsonText, PairsHaveTheFormOfTheStoredFiles) {
    EXPECT_EQ(Pair("Café 1"), R"("k":"Café 1")");
    EXPECT_EQ(Pair(-3), R"("k":-3)");
    // Truth values are stored as quoted words, while numbers stand bare with at most three
    // decimals. Vectors are one quoted string with exactly two decimals for each part.
    EXPECT_EQ(Pair(true), R"("k":"True")");
    EXPECT_EQ(Pair(0.1f), R"("k":0.1)");
    EXPECT_EQ(Pair(1234.5678f), R"("k":1234.568)");
    EXPECT_EQ(Pair(Vec3(1, -2.5f, 1234.567f)), R"("k":"1.00,-2.50,1234.57")");

    // Written without escapes, this text would close its own value and begin a second member "b".
    // Parsing it back must give one value, unchanged to the last character.
    const std::string hostile = "a\",\"b\":\"\\\n";
    EXPECT_EQ(JsonNode::Parse('{' + Pair(hostile) + '}').value()["k"].AsText(), hostile);
}

TEST(JsonText, AMissingOrMalformedMemberReadsAsTheDefault) {
    const JsonNode node = *JsonNode::Parse(R"({"n":"7", "v":"1,2,3,4", "short":"1,2", "word":"x", "off":"False"})");
    EXPECT_EQ(JSONParsing::SafeParse(node, "n", 5), 7);
    EXPECT_EQ(JSONParsing::SafeParse(node, "word", 5), 5);
    EXPECT_EQ(JSONParsing::SafeParse(node, "word", 0.5f), 0.5f);
    // A fourth part is ignored, but with only two the whole default is returned and not a mixture.
    EXPECT_EQ(JSONParsing::SafeParse(node, "v", Vec3(9)), Vec3(1, 2, 3));
    EXPECT_EQ(JSONParsing::SafeParse(node, "short", Vec3(9)), Vec3(9));
    EXPECT_FALSE(JSONParsing::SafeParse(node, "off", true));
    EXPECT_TRUE(JSONParsing::SafeParse(node, "absent", true));
    // The direct parser throws on a bad part, unlike SafeParse, so its callers must be ready for
    // that.
    EXPECT_THROW(JSONParsing::JSONToVec3("1,x,3"), std::invalid_argument);
    EXPECT_EQ(FloatExtensions::FloatForeignCharacterParse(" 1,234.5 "), 1234.5f);
}

TEST(WeightedChoice, FollowsTheWeightsAndNeverLeavesTheList) {
    struct Prize {
        float Chance() const { return chance; }
        float chance;
    };
    const std::vector<Prize> prizes{{1}, {0}, {3}};
    std::array<int, 3> chosen{}, drawn{};
    for (int draw = 0; draw < 4000; ++draw) {
        // The fourth weight is zero and the array has three places, so choosing it would throw
        // from at().
        ++chosen.at(static_cast<int>(MVHelpers::Choose({1, 0, 3, 0})));
        // Subtracting addresses gives the index, which works only because the function returns a
        // reference into the list and not a copy.
        ++drawn.at(&GetRandomFromWeightedList::GetRandomItem(prizes) - prizes.data());
    }
    // Weights 1 and 3 share 4000 draws as about 1000 and 3000. The margin of 150 is over five
    // standard deviations, so chance alone hardly ever fails it. A weight of zero must not be
    // drawn even once.
    for (const auto& counts : {chosen, drawn}) EXPECT_THAT(counts, ElementsAre(AllOf(Gt(850), Lt(1150)), 0, Gt(2850)));
    EXPECT_EQ(MVHelpers::Choose({0, 0}), 0);
}

TEST(Utilities, CurvesRoundingAndScreenShapes) {
    const std::vector<Vec3> arch{{0, 0, 0}, {1, 2, 0}, {2, 0, 0}};
    // Halfway, the weights are 1/4, 1/2 and 1/4: x is 0.5 + 0.5 = 1 and y is half of 2. The next
    // line shows a parameter beyond 1 held at the end point.
    EXPECT_EQ(DWUtility::Bezier(arch, 0.5f), Vec3(1, 1, 0));
    EXPECT_EQ(DWUtility::Bezier(arch, 2), Vec3(2, 0, 0));
    // More control points than are worked on in place.
    std::vector<Vec3> line(12);
    for (std::size_t i = 0; i < line.size(); ++i) line[i] = {static_cast<float>(i), 0, 0};
    // Evenly spaced points give a straight, even curve, so halfway lies at 11 / 2 = 5.5.
    EXPECT_EQ(DWUtility::Bezier(line, 0.5f), Vec3(5.5f, 0, 0));

    // This differs from std::round, which would give 1 for 0.5 and -2 for -1.7.
    for (const auto& [value, rounded] : {std::pair(0.5f, 0), {0.51f, 1}, {2.999f, 3}, {-1.7f, -1}}) {
        EXPECT_EQ(DWUtility::RoundFloatToInt(value), rounded) << value;
    }
    // The ratio is matched with some tolerance: 2133 / 1200 is 1.7775, a little under 16:9.
    for (const auto& [height, name] :
         {std::pair(2600, "19.5:9"), {2133, "16:9"}, {2000, "5:3"}, {1920, "16:10"}, {1600, "4:3"}}) {
        EXPECT_EQ(MVHelpers::GetAspectRatio(1200, height), name);
    }
}

TEST_F(HelpersTest, AMaterialReleasesOnlyTheTexturesThatItTook) {
    const auto smartMaterial = [] {
        DWSmartMaterial material;
        material.Mat = std::make_shared<Material>();
        material.TexturePath = "Interface/Logo.svg";
        return material;
    };
    DWSmartMaterial first = smartMaterial(), second = smartMaterial(), preset = smartMaterial();
    first.Load();
    second.Load();
    // This material has its texture before Load(), so it takes no share in the cache and must not
    // give one up on Unload().
    preset.Mat->texture = first.Mat->texture;
    preset.Load();

    preset.Unload();
    first.Unload();
    // A second Unload() must not release again, because the second material still holds the
    // texture.
    first.Unload();
    EXPECT_TRUE(preset.Mat->texture);
    // Three materials with the same path share one cache entry, which lasts until the last holder
    // lets go.
    EXPECT_EQ(DWSmartMaterial::m_CachedTextures.size(), 1u);
    second.Unload();
    EXPECT_TRUE(DWSmartMaterial::m_CachedTextures.empty());
}

TEST_F(HelpersTest, TheWorldBendSwingsAcrossAndBackForEver) {
    Spawn(R"(<object><ShaderChange Dynamic="true"/></object>)");
    // Each thousand steps must carry the bend to the opposite end, so the third round shows that
    // it turns back again.
    for (const float side : {1.f, -1.f, 1.f}) {
        Step(1000);
        EXPECT_NEAR(ShaderGlobals::Get("_xVal"), side, 0.01f);
    }
}

TEST_F(HelpersTest, FilesAreNeitherOverwrittenNorCreatedUnasked) {
    // The path is the same each time and overwriting is off, so the later texts go to numbered
    // copies while the first file keeps "a". The accented letter comes out as a single "?".
    for (const char* text : {"a", "b", "é"}) EXPECT_TRUE(IOUtilities::CreateDataAtPath("new/data.bin", text, false));
    EXPECT_EQ(Files::Read("new/data.bin"), "a");
    EXPECT_EQ(Files::Read("new/data - Copy (1).bin"), "?");

    // A fixed clock makes the time stamp in the log line predictable.
    DateTime::Substitute(DateTime(2026, 12, 3, 14, 5, 9));
    constexpr auto kWarning = FileLogger::FileLoggerClassification::WARNING;
    // The last argument allows the missing folder to be created; without it the append fails and
    // logs an error.
    EXPECT_FALSE(IOUtilities::AppendToLog(kWarning, "Logs/log.txt", "lost", false));
    EXPECT_TRUE(TookError("FAILED - AppendToFileAtPath"));
    EXPECT_TRUE(IOUtilities::AppendToLog(kWarning, "Logs/log.txt", "kept", true));
    EXPECT_EQ(Files::Read("Logs/log.txt"), "(WARNING) 2026-12-03 14:05:09 +00:00 - kept\n");

    Files::Write("Logs/old.txt", "");
    // Dated 25 hours back, the file counts as old, while the log written just now must stay.
    last_write_time(Files::Resolve("Logs/old.txt"),
                    std::filesystem::file_time_type::clock::now() - std::chrono::hours(25));
    FileLogger::ClearOldLogs();
    EXPECT_THAT(Files::List("Logs"), ElementsAre(Files::Resolve("Logs/log.txt")));
}

}  // namespace
