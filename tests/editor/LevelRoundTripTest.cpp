/*
 * Checks that a load and save in the editor leaves what the game reads from the level unchanged.
 * The game's tiles and segments are flattened into a map of text lines, once before the editor
 * runs and once after its saved files have replaced the level resources, and the two maps are
 * compared key by key. The game is launched again after the replacement, so that the second
 * reading comes from the saved files. Text keeps the comparison simple and lets a failure print
 * both versions.
 */
#include <map>
#include <string>

#include "editor/REMain.h"
#include "platform/base/EnumNames.h"
#include "platform/base/Resources.h"
#include "platform/storage/Files.h"
#include "support/RunTest.h"
#include "track/environments/ZubboRunEnvironment.h"
#include "track/level/DWTileLoader.h"

namespace {

/// What the game has read, one line per tile and per segment, keyed by what names it.
using Reading = std::map<std::string, std::string>;

// With a plain {} a float is printed in the shortest form that reads back as the same value, so
// even a tiny shift of a coordinate changes the text.
std::string Place(Vec3 v) {
    return fmt::format("({} {} {})", v.x, v.y, v.z);
}

// Each item is closed by a semicolon, which keeps the number of items visible: no items give "",
// while one item with empty text gives ";".
template <class Each, class Item>
std::string Joined(const std::vector<Item>& items, Each each) {
    std::string text;
    for (const Item& item : items) text += each(item) + ";";
    return text;
}

// Only what is printed here is compared. An obstacle field that is left out could change in a save
// without failing a test.
std::string Text(const QNObstacleDefinition& o) {
    return fmt::format("{} {} {} {} {} {} {} {} [{}] {} {} {}", EnumName(o.Type), Joined(o.PositionNodes, Place),
                       Joined(o.RotationNodes, Place), EnumName(o.NodeWrapMode), o.MovementSpeed, o.RotationSpeed,
                       o.MovementActivationDistance, o.RotationActivationDistance, Joined(o.CoinLocations, Place),
                       EnumName(o.animationToPlay), EnumName(o.hitSoundToPlay), EnumName(o.idleSoundToPlay));
}

// The words between the lists tell them apart, so an item that moved from one empty list to
// another could not produce the same line.
std::string Text(const DWTile& tile) {
    const auto curve = [](const DWCoinCurveDefinition& c) {
        return fmt::format("{} {} {} {} {}", EnumName(c.JumpType), Place(c.Position), c.MinCoins, c.MaxCoins,
                           c.FromCenter);
    };
    const auto powerup = [](const DWPowerupDefinition& p) {
        return fmt::format("{} {} {} {}", EnumName(p.Type), Place(p.Position), p.Chance, p.UseGlobalChance);
    };
    const auto portal = [](const PortalDefinition& p) {
        return fmt::format("{} {}", EnumName(p.type), Place(p.position));
    };
    // Text is overloaded, so its bare name could not be deduced as Joined's template argument; the
    // lambda picks the obstacle version.
    const auto obstacle = [](const QNObstacleDefinition& o) { return Text(o); };
    return fmt::format("{} coins {} curves {} powerups {} portals {} obstacles {} camera {}", EnumName(tile.Type),
                       Joined(tile.CoinLocations, Place), Joined(tile.CoinCurves, curve),
                       Joined(tile.Powerups, powerup), Joined(tile.Portals, portal), Joined(tile.Obstacles, obstacle),
                       tile.CameraEffect);
}

class LevelRoundTripTest : public RunTest {
protected:
    /// Every tile, and every segment in every list of every environment, in the order of the lists.
    static Reading ReadByTheGame() {
        Reading reading;
        for (const auto& [name, tile] : *DWTileLoader::tileList()) reading["tile " + name] = Text(*tile);
        // Pointers to members let one loop visit all the lists. A list's position here becomes its
        // number in the keys, from 0 for the inner city to 13 for the start segments; a list not
        // named here is not compared.
        constexpr SegmentList SegmentLists::*kLists[]{&SegmentLists::InnerCitySegments,
                                                      &SegmentLists::OuterCitySegments,
                                                      &SegmentLists::SubwaySegments,
                                                      &SegmentLists::ParkSegments,
                                                      &SegmentLists::TunnelSegments,
                                                      &SegmentLists::FromInnerCityTransitionSegments,
                                                      &SegmentLists::FromOuterCityTransitionSegments,
                                                      &SegmentLists::FromSubwayTransitionSegments,
                                                      &SegmentLists::FromParkTransitionSegments,
                                                      &SegmentLists::FromTunnelTransitionSegments,
                                                      &SegmentLists::TutorialSegments,
                                                      &SegmentLists::TutorialSegments2,
                                                      &SegmentLists::TutorialSegments3,
                                                      &SegmentLists::StartSegments};
        for (const ZubboRunEnvironment* environment : World().environments) {
            for (std::size_t list = 0; list < std::size(kLists); ++list) {
                const SegmentList& segments = environment->*kLists[list];
                for (std::size_t index = 0; index < segments.size(); ++index) {
                    const QNSegment& s = *segments[index];
                    // The key holds the place and the value holds the name, because segment names
                    // may repeat. A key ending in "0 2" is the third inner-city segment of its
                    // theme, so a changed order shows up as a difference too.
                    reading[fmt::format("segment {} {} {}", EnumName(environment->theme), list, index)] = fmt::format(
                        "{} {} {} {} [{}]", s.Name, s.TimeUntilNextAllowed, s.MinSpawnDistance, s.MaxSpawnDistance,
                        Joined(s.Definitions, [](const auto& tile) { return tile->Name; }));
                }
            }
        }
        return reading;
    }

    /// The level files as the editor last saved them take the place of the shipped ones.
    void ShipWhatTheEditorSaved() const {
        for (const std::string_view file : {"ServerData_Tiles.json", "ServerData_Segments.json"}) {
            const std::optional<std::string> saved = Files::Read(RELevelFiles::Folder() / file);
            // Guards the dereference below; the file name tells which of the two was not saved.
            ASSERT_TRUE(saved) << file;
            WriteResource(fmt::format("JSON/LevelData/{}", file), *saved);
        }
    }

    /// Reads the level into the editor twice, saves it, and has the game read what was saved.
    void ExpectTheGameReadsTheSameAfterASave() {
        // The first reading is taken from the level resources as they stand now, so a test that
        // brings its own level has to write it before calling this.
        Launch();
        const Reading before = ReadByTheGame();
        Enter("editor");
        REMain& editor = *REMain::Instance;
        const std::size_t tiles = editor.GetMasterTileList().size();
        const std::size_t segments = editor.GetMasterSegmentList().size();
        ASSERT_TRUE(editor.Load(REMain::LevelDataFileName));
        // The second load must replace the first and not add to it: a list of 2 tiles has to stay
        // at 2, not grow to 4.
        EXPECT_EQ(editor.GetMasterTileList().size(), tiles);
        EXPECT_EQ(editor.GetMasterSegmentList().size(), segments);
        ASSERT_TRUE(editor.Save(REMain::LevelDataFileName));
        ShipWhatTheEditorSaved();

        Launch();
        const Reading after = ReadByTheGame();
        // The loop below walks only the earlier reading, so an entry that the save added would be
        // noticed by this check alone.
        EXPECT_EQ(after.size(), before.size());
        int differences = 0;
        for (const auto& [name, text] : before) {
            const auto found = after.find(name);
            // The branches differ in type, so the result is a temporary string, which the
            // reference keeps alive for the rest of the loop body.
            const std::string& read = found == after.end() ? "(missing)" : found->second;
            // Every difference is counted but only the first five are printed: with 7, five
            // messages appear and the final check reports 7.
            if (read != text && ++differences <= 5) ADD_FAILURE() << name << "\nwas  " << text << "\nnow  " << read;
        }
        EXPECT_EQ(differences, 0);
    }
};

TEST_F(LevelRoundTripTest, TheShippedLevelSurvivesTheEditor) {
    ExpectTheGameReadsTheSameAfterASave();
    // Two empty readings would also be equal; this makes sure that a real level was compared.
    EXPECT_GT(ReadByTheGame().size(), 1000);
}

// What the editor has no field for still reaches the game: cool-downs, wrap modes, a third node, coins that no coin
// set made, and the game's defaults for what a record leaves out.
TEST_F(LevelRoundTripTest, WhatTheEditorDoesNotShowIsKept) {
    WriteResource("JSON/LevelData/ServerData_Tiles.json", R"({"Tiles":[
        {"Name":"Odd", "Type":"RunB", "CoinLocations":["1.50,0.60,3.00","0.00,0.60,9.25"],
         "Powerups":[{"type":"Magnet", "location":"0,1,2"}],
         "Obstacles":[{"type":"BUSLONG4", "locationNodes":["0,0,1","0,0,5","1.5,0,9"], "wrapMode":"PingPong",
                       "speed":2.5, "activationDistance":30, "rotationActivationDistance":0, "CoinLocations":["0,2,0"]},
                      {"type":"JUMP2", "activationDistance":0, "rotationActivationDistance":0, "speed":0}]},
        {"Name":"Bare", "Type":"RunA"}]})");
    // Two segments share a name but differ in theme and location, so a save that told segments
    // apart by name alone would show. Their numbers come both as text and as JSON numbers.
    WriteResource("JSON/LevelData/ServerData_Segments.json", R"({"Segments":[
        {"Name":"Resting", "theme":"City", "location":"InnerCity", "Tiles":["Odd","Bare"], "TimeUntilNextAllowed":"40",
         "MinSpawnDistance":"0.5", "MaxSpawnDistance":"0"},
        {"Name":"Resting", "theme":"Park", "location":"OuterCity", "Tiles":["Bare"], "MinSpawnDistance":0,
         "MaxSpawnDistance":0.65, "TimeUntilNextAllowed":0}]})");
    ExpectTheGameReadsTheSameAfterASave();
}

}  // namespace
