#include <gmock/gmock.h>

#include <csignal>

#include "core/helpers/DWFile.h"
#include "editor/REMain.h"
#include "editor/model/RERecord.h"
#include "editor/model/RETileData.h"
#include "editor/scene/REModels.h"
#include "editor/scene/RESegmentInstance.h"
#include "editor/scene/RETileInstance.h"
#include "editor/storage/RELevelFiles.h"
#include "platform/gui/Host.h"
#include "platform/input/InputFeed.h"
#include "platform/shell/Application.h"
#include "platform/shell/Process.h"
#include "platform/storage/Files.h"
#include "support/EngineTest.h"

namespace {

JsonNode Parsed(std::string_view text) {
    std::optional<JsonNode> node = JsonNode::Parse(text);
    EXPECT_TRUE(node) << text;
    return node.value_or(JsonNode());
}

class EditorTest : public EngineTest {
protected:
    REMain& Editor() {
        if (!REMain::Instance) Enter("editor");
        return *REMain::Instance;
    }

    /// The record of the tile of that name in the editor's test-run files.
    JsonNode SavedTile(std::string_view name) {
        EXPECT_TRUE(Editor().Save(REMain::TempFileName));
        const JsonNode tiles = Parsed(DWFile::ReadAllText("tempeditorfile_tiles.json"));
        for (const JsonNode& tile : tiles["Tiles"]) {
            if (tile["Name"].AsText() == name) return tile;
        }
        ADD_FAILURE() << "no tile " << name;
        return {};
    }

    static RETileDataPtr TileFrom(std::string_view record) { return RETileData::CreateFromJSONNode(Parsed(record)); }

    /// Holds the keys for that long, or for one frame, and lets them go.
    void Hold(std::initializer_list<Key> keys, float seconds) {
        for (const Key key : keys) InputFeed::KeyChanged(key, true);
        seconds > 0 ? Wait(seconds) : Step();
        for (const Key key : keys) InputFeed::KeyChanged(key, false);
        Step();
    }

    /// Clicks the control of that label in the editor's GUI.
    void Tap(std::string_view label) {
        const std::optional<gui::Sighting> control = gui::FindControl(label);
        ASSERT_TRUE(control) << label;
        InputFeed::MouseMoved(control->center);
        InputFeed::MouseButton(0, true);
        Step();
        InputFeed::MouseButton(0, false);
        // The editor's queue runs in the next frame step.
        Step(2);
    }

    /// Whether the editor asks what becomes of its unsaved changes.
    static bool Asks() {
        return testing::Value(gui::VisibleTexts(), testing::Contains("The level has changes since the last save."));
    }

    /// Whether the editor offers back the work that a quit signal ended.
    static bool Offers() {
        return testing::Value(gui::VisibleTexts(), testing::Contains("The editor ended with unsaved changes."));
    }
};

TEST_F(EditorTest, ADeletedTileLeavesNoSegmentNamingIt) {
    REMain& editor = Editor();
    RESegmentInstance& segment = editor.CreateNewSegmentInWorkspace("Street");
    RETileInstance& doomed = editor.CreateNewTileInSegment(segment, "Doomed");
    const RETileDataPtr tile = doomed.data;
    editor.CreateNewTileInSegment(segment, "Kept");
    REMain::AddNewTileWithDataToSegment(tile, segment);
    editor.AddToWorkspace(tile);
    editor.SetSelectedHeirarchyObject(doomed);
    Step();

    editor.DeleteTile(tile);
    Step(3);
    ASSERT_EQ(segment.Tiles().size(), 1);
    EXPECT_EQ(segment.Tiles()[0]->data->Name, "Kept");
    EXPECT_TRUE(editor.WorkspaceTiles().empty());
    EXPECT_EQ(editor.GetTileByName("Doomed"), nullptr);
    ASSERT_TRUE(editor.Save(REMain::TempFileName));
    EXPECT_THAT(DWFile::ReadAllText("tempeditorfile_segments.json"), testing::Not(testing::HasSubstr("Doomed")));
}

// Every placement of a tile shows its obstacle; removing it through one takes it, selected or not, out of all.
TEST_F(EditorTest, ARemovedObstacleLeavesEveryPlacementAndTheSelection) {
    REMain& editor = Editor();
    RESegmentInstance& segment = editor.CreateNewSegmentInWorkspace("Street");
    RETileInstance& inSegment = editor.CreateNewTileInSegment(segment, "Twice");
    RETileInstance& loose = editor.AddToWorkspace(inSegment.data);
    inSegment.data->Obstacles.Create();
    Step();
    ASSERT_EQ(loose.EditorObstacles.Count(), 1);
    REObstacleInstance& selected = loose.EditorObstacles.At(0);
    editor.SetSelectedHeirarchyObject(selected);
    ASSERT_TRUE(editor.IsObjectSelected(selected));

    inSegment.RemoveChild(inSegment.EditorObstacles.At(0));
    Step(3);
    EXPECT_EQ(inSegment.data->Obstacles.Count(), 0);
    EXPECT_EQ(loose.EditorObstacles.Count(), 0);
    EXPECT_EQ(inSegment.EditorObstacles.Count(), 0);
    inSegment.data->Obstacles.Create();
    Step();
    EXPECT_EQ(loose.EditorObstacles.Count(), 1);
}

TEST_F(EditorTest, NamesAreWrittenSoThatTheyReadBackAsTheyWere) {
    const std::string name = R"(The "Big" \ One)";
    RESegmentInstance& segment = Editor().CreateNewSegmentInWorkspace(name);
    Editor().CreateNewTileInSegment(segment, name);

    EXPECT_EQ(SavedTile(name)["Name"].AsText(), name);
    const JsonNode segments = Parsed(DWFile::ReadAllText("tempeditorfile_segments.json"));
    const JsonNode& saved = segments["Segments"][segments["Segments"].Count() - 1];
    EXPECT_EQ(saved["Name"].AsText(), name);
    EXPECT_EQ(saved["Tiles"][0].AsText(), name);
}

// Whatever a name holds, the level is saved in a form that it is read back from, bytes that are not UTF-8 as U+FFFD.
TEST_F(EditorTest, ANameThatIsNotUtf8IsSavedSoThatTheLevelReadsBack) {
    Editor().CreateNewTileInSegment(Editor().CreateNewSegmentInWorkspace("Old \xFFTown"), "Ochre\xC3 Row");
    ASSERT_TRUE(Editor().Save(REMain::LevelDataFileName));
    Restart();
    EXPECT_TRUE(Editor().GetSegmentByName("Old \uFFFDTown"));
    EXPECT_TRUE(Editor().GetTileByName("Ochre\uFFFD Row"));
}

// The records that the game's readers parse, key for key; a test run writes only the segments marked for it.
TEST_F(EditorTest, NewItemsAreWrittenInTheLevelFilesForm) {
    REMain& editor = Editor();
    RESegmentInstance& unmarked = editor.CreateNewSegment("Unmarked");
    RESegmentInstance& marked = editor.CreateNewSegment("Marked");
    const RETileDataPtr first = editor.CreateNewTile("T1")->data;
    first->SetType(enCellType::RunA);
    REMain::AddNewTileWithDataToSegment(first, marked);
    REMain::AddNewTileWithDataToSegment(editor.CreateNewTile("T2")->data, marked);
    REMain::AddNewTileWithDataToSegment(first, unmarked);
    marked.SetShouldTest(true);

    EXPECT_EQ(first->ConstructJSONString(),
              "\n{\"Name\":\"T1\",\"Type\":\"RunA\",\"Portals\":[],\"Powerups\":[],\"Obstacles\":[],"
              "\"CoinLocations\":[],\"CoinSetData\":[],\"CoinCurveData\":[],\"CameraEffect\":\"\"}");
    const std::string markedRecord =
        "\n{\"Name\":\"Marked\",\"ShouldTest\":\"True\",\"EditorDev\":\"False\",\"MaxPolyCount\":0,"
        "\"location\":\"Anywhere\",\"theme\":\"City\",\"Tiles\":[\"T1\",\"T2\"],\"MinSpawnDistance\":\"0\","
        "\"MaxSpawnDistance\":\"0\",\"TimeUntilNextAllowed\":\"0\"}";
    EXPECT_EQ(marked.ConstructJSONString(), markedRecord);

    REMain::IsInTestingMode = true;
    const bool saved = editor.Save(REMain::TempFileName);
    REMain::IsInTestingMode = false;
    ASSERT_TRUE(saved);
    const std::string segments = DWFile::ReadAllText("tempeditorfile_segments.json");
    EXPECT_THAT(segments, testing::StartsWith("{\"Version\":1,\"Level\":\"default\",\"Segments\":["));
    EXPECT_THAT(segments, testing::EndsWith(markedRecord + "]}"));
    EXPECT_THAT(segments, testing::Not(testing::HasSubstr("Unmarked")));
    const std::string tiles = DWFile::ReadAllText("tempeditorfile_tiles.json");
    EXPECT_THAT(tiles, testing::StartsWith("{\"Version\":1,\"Tiles\":["));
    EXPECT_THAT(tiles, testing::HasSubstr(first->ConstructJSONString() + ",\n{\"Name\":\"T2\",\"Type\":\"StartTile\""));
}

// Level files that are there but cannot be read are kept under another name when the level is next saved.
TEST_F(EditorTest, ALevelThatCannotBeReadIsSetAsideRatherThanOverwritten) {
    const std::filesystem::path tiles = RELevelFiles::Folder() / "ServerData_Tiles.json";
    ASSERT_TRUE(Files::Write(tiles, "{\"Tiles\":[ damaged"));
    ASSERT_TRUE(Files::Write(RELevelFiles::Folder() / "ServerData_Segments.json", R"({"Segments":[]})"));
    REMain& editor = Editor();
    EXPECT_TRUE(TookError("Error Loading"));

    ASSERT_TRUE(editor.Save(REMain::LevelDataFileName));
    EXPECT_TRUE(TookError("the level could not be loaded"));
    EXPECT_EQ(Files::Read(tiles.string() + ".damaged"), "{\"Tiles\":[ damaged");
    EXPECT_TRUE(Parsed(Files::Read(tiles).value_or(""))["Tiles"].IsArray());
}

// A placement takes the model of its segment's theme and place from the start; one whose segment is not in the scene
// stays out of it when its tile changes type.
TEST_F(EditorTest, APlacementShowsItsSegmentsModelAndOnlyInTheScene) {
    REMain& editor = Editor();
    RESegmentInstance& shown = editor.CreateNewSegmentInWorkspace("Shown");
    shown.SetCellTheme(enCellTheme::Islands);
    shown.SetSegmentLocation(SegmentSpawnLoc::Tunnel);
    RESegmentInstance& stored = editor.CreateNewSegment("Stored");
    const RETileDataPtr tile = editor.CreateNewTileInSegment(stored, "Both").data;
    RETileInstance& placed = REMain::AddNewTileWithDataToSegment(tile, shown);
    Step();

    const SceneObject* model =
        REModels::Find(REModels::TilePath(tile->Type(), {{enCellTheme::Islands, SegmentSpawnLoc::Tunnel}}));
    const SceneObject* alone = REModels::Find(REModels::TilePath(tile->Type(), std::nullopt));
    ASSERT_TRUE(model && alone && placed.IsInScene());
    ASSERT_NE(model->Name(), alone->Name());
    EXPECT_EQ(placed.GetCurrentTransform()->Name(), model->Name());
    tile->SetType(enCellType::RunB);
    Step();
    EXPECT_TRUE(placed.IsInScene());
    EXPECT_FALSE(stored.Tiles()[0]->IsInScene());
}

// A coin set of no coins adds nothing to the obstacle's coins; a bad obstacle is passed over, and its neighbours are
// kept.
TEST_F(EditorTest, ABadOrEmptyElementCostsNothingElse) {
    const RETileDataPtr tile = TileFrom(R"({"Name":"Mixed", "Type":"RunA", "Obstacles":[
        {"type":"JUMP1", "CoinSetData":[{"Position":"0,1,0", "CoinNumOffset":"-4"},
                                        {"Position":"0,1,2", "CoinNumOffset":"0"}]},
        {"type":"NOTHING"},
        {"type":"SLIDE2", "locationNodes":["1.50,0,3"]}]})");
    EXPECT_TRUE(TookError("NOTHING"));

    ASSERT_EQ(tile->Obstacles.Count(), 2);
    EXPECT_EQ(tile->Obstacles[1].ObsType(), QNObstacleType::SLIDE2);
    const JsonNode written = Parsed(tile->ConstructJSONString());
    const JsonNode& coins = written["Obstacles"][0]["CoinLocations"];
    ASSERT_EQ(coins.Count(), 4);
    for (const JsonNode& coin : coins)
        EXPECT_THAT(coin.AsText(), testing::MatchesRegex(R"(-?[0-9]+\.[0-9][0-9],.*,.*)"));
}

TEST_F(EditorTest, ACoinSetHoldsFromNoCoinsToThePoolsWorth) {
    struct Case {
        int offset;
        std::size_t coins;
    };
    // With the usual 4 coins a set.
    for (const Case& c : {Case{-3, 1}, Case{-4, 0}, Case{-100, 0}, Case{196, 200}, Case{1'000'000, 200}}) {
        SCOPED_TRACE(c.offset);
        const RETileDataPtr tile = TileFrom(fmt::format(
            R"({{"Name":"Coins", "Type":"RunA", "CoinSetData":[{{"Position":"0,0.6,3", "CoinNumOffset":"{}"}}]}})",
            c.offset));
        const std::vector<Vec3>& coins = tile->CoinSetData[0].CoinPositions();
        ASSERT_EQ(coins.size(), c.coins);
        if (!coins.empty()) {
            EXPECT_EQ(coins.front(), Vec3(0, 0.6f, 3));
        }
        for (const Vec3& coin : coins) EXPECT_TRUE(std::isfinite(coin.z));
    }
}

/// Each coin to two decimals, as the level files hold them.
std::vector<std::string> Rounded(const std::vector<Vec3>& coins) {
    std::vector<std::string> texts;
    for (const Vec3& coin : coins) texts.push_back(fmt::format("{:.2f} {:.2f} {:.2f}", coin.x, coin.y, coin.z));
    return texts;
}

// Each set takes back the stretch of stored coins that it wrote, coin for coin, or from its first coin to where the
// next set begins; what no set takes stays loose, in its order.
TEST_F(EditorTest, CoinSetsTakeBackTheCoinsTheyWrote) {
    using testing::ElementsAre;
    const RETileDataPtr tile = TileFrom(R"({"Name":"Coins", "Type":"RunA", "CoinLocations":[
        "0.00,0.60,0.00", "9.00,0.60,0.00",
        "0.00,0.60,0.00", "0.00,0.60,2.67", "0.00,0.60,5.33", "0.00,0.60,8.00",
        "1.50,0.60,10.00", "1.50,0.60,11.00", "-1.50,0.60,12.00",
        "-1.50,0.60,12.00", "-1.50,0.60,13.00",
        "0.07,0.61,30.00", "0.07,0.61,32.67", "0.07,0.61,35.33", "0.07,0.61,38.00",
        "5.00,0.60,50.00"],
      "CoinSetData":[{"Position":"0,0.6,0"}, {"Position":"1.5,0.6,10"}, {"Position":"-1.5,0.6,12"},
                     {"Position":"0.06,0.6,30"}, {"Position":"7,7,7"}]})");
    ASSERT_EQ(tile->CoinSetData.Count(), 5);
    const auto set = [&](int index) { return Rounded(tile->CoinSetData[index].CoinPositions()); };
    EXPECT_THAT(set(0), ElementsAre("0.00 0.60 0.00", "0.00 0.60 2.67", "0.00 0.60 5.33", "0.00 0.60 8.00"));
    EXPECT_THAT(set(1), ElementsAre("1.50 0.60 10.00", "1.50 0.60 11.00", "-1.50 0.60 12.00"));
    EXPECT_THAT(set(2), ElementsAre("-1.50 0.60 12.00", "-1.50 0.60 13.00"));
    // Apart by less than the rounding of the file.
    EXPECT_THAT(set(3), ElementsAre("0.07 0.61 30.00", "0.07 0.61 32.67", "0.07 0.61 35.33", "0.07 0.61 38.00"));
    EXPECT_THAT(set(4), ElementsAre("7.00 7.00 7.00", "7.00 7.00 9.67", "7.00 7.00 12.33", "7.00 7.00 15.00"));
    std::vector<Vec3> loose;
    for (const auto& coin : tile->CoinData) loose.push_back(coin->Position());
    EXPECT_THAT(Rounded(loose), ElementsAre("0.00 0.60 0.00", "9.00 0.60 0.00", "5.00 0.60 50.00"));
}

TEST_F(EditorTest, CoinRowsTakeTheirShapeFromTheirValuesAndTheSettings) {
    using testing::ElementsAre;
    const auto tile = [](std::string_view list, std::string_view record) {
        return TileFrom(fmt::format(R"({{"Name":"Coins", "Type":"RunA", "{}":[{}]}})", list, record));
    };
    const auto set = [&](std::string_view record) {
        return Rounded(tile("CoinSetData", record)->CoinSetData[0].CoinPositions());
    };
    const auto curve = [&](std::string_view record) {
        return Rounded(tile("CoinCurveData", record)->CoinCurveData[0].CoinPositions());
    };

    EXPECT_THAT(set(R"({"Position":"0,0.6,0"})"),
                ElementsAre("0.00 0.60 0.00", "0.00 0.60 2.67", "0.00 0.60 5.33", "0.00 0.60 8.00"));
    EXPECT_THAT(set(R"({"Position":"0,0.6,0", "Curved":"True"})"),
                ElementsAre("0.00 0.60 0.00", "0.00 1.13 2.64", "0.00 1.13 5.30", "0.00 0.60 8.00"));
    EXPECT_THAT(set(R"({"Position":"0,0.6,0", "Curved":"True", "YOffset":"1"})"),
                ElementsAre("0.00 0.60 0.00", "0.00 1.69 2.64", "0.00 2.24 5.30", "0.00 1.60 8.00"));
    EXPECT_THAT(set(R"({"Position":"1.5,0.6,10", "XOffset":"-1.5", "ZOffset":"2", "CoinNumOffset":"2"})"),
                ElementsAre("1.50 0.60 10.00", "1.20 0.60 12.00", "0.90 0.60 14.00", "0.60 0.60 16.00",
                            "0.30 0.60 18.00", "0.00 0.60 20.00"));

    EXPECT_THAT(curve(R"({"Position":"0,0.6,0", "CurrentSpeed":"0.375", "MinCoins":"6", "MaxCoins":"12"})"),
                ElementsAre("0.00 0.60 0.00", "0.00 1.20 1.86", "0.00 1.50 3.72", "0.00 1.50 5.59", "0.00 1.20 7.47",
                            "0.00 0.60 9.38"));
    for (const auto& [speed, coins] : {std::pair{"0.375", 6}, {"0.45", 8}, {"0.5", 9}, {"0.6", 12}, {"0.7", 15}}) {
        for (const std::string_view jump : {"STANDARD", "SPRING", "RAMP"}) {
            EXPECT_EQ(curve(fmt::format(R"({{"CurrentSpeed":"{}", "MinCoins":"6", "MaxCoins":"12", "JumpType":"{}"}})",
                                        speed, jump))
                          .size(),
                      coins)
                << speed << " " << jump;
        }
    }
    const std::vector<std::string> spring = curve(
        R"({"Position":"0,0.6,10", "CurrentSpeed":"0.6", "MinCoins":"6", "MaxCoins":"12", "JumpType":"SPRING",
            "FromCenter":"True"})");
    ASSERT_EQ(spring.size(), 12);
    EXPECT_EQ(spring.front(), "0.00 0.60 -8.75");
    EXPECT_EQ(spring.back(), "0.00 0.60 28.75");
    EXPECT_EQ(spring[5].substr(5, 4), "4.54");
}

// A copy takes the very elements of the source in place of its own, and what shows the copy follows.
TEST_F(EditorTest, ACopiedTileSharesTheElementsOfItsSource) {
    REMain& editor = Editor();
    RETileInstance& shown = editor.CreateNewTileInSegment(editor.CreateNewSegmentInWorkspace("Copies"), "Copy");
    for (int coin = 0; coin < 3; ++coin) shown.data->CreateNewCoin();
    const RETileDataPtr source = TileFrom(
        R"({"Name":"Source", "Type":"RunB", "CoinLocations":["0,0.6,1","0,0.6,2"], "Obstacles":[{"type":"JUMP1"}]})");

    RETileData::Copy(*source, *shown.data);
    EXPECT_EQ(shown.data->Type(), enCellType::RunB);
    ASSERT_EQ(shown.EditorCoins.Count(), 2);
    EXPECT_EQ(shown.EditorObstacles.Count(), 1);
    for (int coin = 0; coin < 2; ++coin) EXPECT_EQ(&shown.data->CoinData[coin], &source->CoinData[coin]);
    EXPECT_EQ(shown.EditorCoins.At(1).Data.get(), &source->CoinData[1]);
}

TEST_F(EditorTest, ACopiedPowerupKeepsItsChance) {
    const RETileDataPtr tile = TileFrom(R"({"Name":"P", "Type":"RunA", "Powerups":[
        {"type":"Magnet", "chance":"40", "location":"0,1,2", "UseGlobalChance":"False"},
        {"type":"Fly", "chance":"10", "location":"0,1,2", "UseGlobalChance":"True"}]})");
    for (int index = 0; index < 2; ++index) {
        const REPowerupData& copy = tile->Powerups.Create(tile->Powerups[index]);
        EXPECT_EQ(copy.UseGlobalChance(), tile->Powerups[index].UseGlobalChance());
        EXPECT_EQ(copy.SpawnChance(), tile->Powerups[index].SpawnChance());
    }
}

// A tile's removal tells every placement once; asked again, it tells nobody but still marks the tile, unlike an
// obstacle, which has nothing to mark.
TEST_F(EditorTest, RemovingFromATileMarksItEvenWhenNothingIsLeftToRemove) {
    REMain& editor = Editor();
    RESegmentInstance& segment = editor.CreateNewSegmentInWorkspace("Both");
    RETileInstance& inSegment = editor.CreateNewTileInSegment(segment, "Shared");
    RETileInstance& loose = editor.AddToWorkspace(inSegment.data);
    RETileData& tile = *inSegment.data;
    tile.CreateNewCoinSet();
    const std::shared_ptr<RECoinSetData> set = *tile.CoinSetData.begin();
    tile.DuplicateCoinSet(*set);
    tile.CreateNewObstacle();
    Step();
    ASSERT_EQ(loose.EditorCoinSets.Count(), 2);

    for (int time = 0; time < 2; ++time) {
        tile.SetIsDirty(false);
        tile.RemoveCoinSet(*set);
        Step();
        EXPECT_TRUE(tile.IsDirty()) << time;
        EXPECT_EQ(tile.CoinSetData.Count(), 1) << time;
        EXPECT_EQ(loose.EditorCoinSets.Count(), 1) << time;
        EXPECT_EQ(inSegment.EditorCoinSets.Count(), 1) << time;
    }
    tile.SetIsDirty(false);
    tile.Obstacles[0].RemoveCoinSet(*set);
    EXPECT_FALSE(tile.IsDirty());
}

// Whatever the game reads of a tile counts as a change of it, so that the next upload takes it along.
TEST_F(EditorTest, ChangesOnATileOrAnObstacleMarkTheirOwner) {
    REMain& editor = Editor();
    RESegmentInstance& segment = editor.CreateNewSegmentInWorkspace("Order");
    const RETileDataPtr tile = editor.CreateNewTileInSegment(segment, "Busy").data;
    editor.CreateNewTileInSegment(segment, "Other");
    REObstacleData& obstacle = tile->Obstacles.Create();
    RECoinSetData& coins = obstacle.CoinSetData.Create();
    Step();

    const auto marks = [&](const std::function<void()>& change) {
        tile->SetIsDirty(false);
        segment.SetIsDirty(false);
        change();
        Step();
        return std::pair(tile->IsDirty(), segment.IsDirty());
    };
    EXPECT_EQ(marks([&] { coins.SetXOffset(1.5f); }), std::pair(true, false));
    EXPECT_EQ(marks([&] { obstacle.CoinSetData.Create(); }), std::pair(true, false));
    EXPECT_EQ(marks([&] { segment.MoveTileDownList(*segment.Tiles()[0]); }), std::pair(false, true));
    EXPECT_EQ(marks([] {}), std::pair(false, false));
}

// Without Shift the keys move an obstacle's start, and an end that stands on it along; with Shift the end alone.
TEST_F(EditorTest, TheKeysMoveAnObstaclesStartOrItsEnd) {
    REMain& editor = Editor();
    RESegmentInstance& segment = editor.CreateNewSegmentInWorkspace("Keys");
    RETileInstance& tile = editor.CreateNewTileInSegment(segment, "Keyed");
    REObstacleData& obstacle = tile.data->Obstacles.Create();
    Step();
    editor.SetSelectedHeirarchyObject(tile.EditorObstacles.At(0));
    Step();
    constexpr float kFrameError = 0.15f;

    Hold({Key::W}, 1);
    EXPECT_NEAR(obstacle.StartPosition().z, 8, kFrameError);
    EXPECT_EQ(obstacle.EndPosition(), obstacle.StartPosition());
    Hold({Key::LeftShift, Key::W}, 1);
    EXPECT_NEAR(obstacle.StartPosition().z, 8, kFrameError);
    EXPECT_NEAR(obstacle.EndPosition().z, 16, 2 * kFrameError);
    const float end = obstacle.EndPosition().z;
    Hold({Key::S}, 0.5f);
    EXPECT_NEAR(obstacle.StartPosition().z, 4, 2 * kFrameError);
    EXPECT_EQ(obstacle.EndPosition().z, end);
    EXPECT_TRUE(tile.EditorObstacles.At(0).ObstacleEndMesh);

    obstacle.SetStartRotation({0, 300, 0});
    Hold({Key::Comma}, 0);
    EXPECT_EQ(obstacle.StartRotation().y, 390);
    obstacle.SetStartPosition({-1.5f, 0, 4});
    for (const float lane : {0.f, 1.5f, 1.5f}) {
        Hold({Key::RightBracket}, 0);
        EXPECT_EQ(obstacle.StartPosition().x, lane);
    }
}

// The test speed stays within its limits however long its keys are held; Backspace brings the grid step back.
TEST_F(EditorTest, TheSpeedKeysStopAtTheirLimits) {
    Editor();
    Hold({Key::Comma}, 1);
    EXPECT_EQ(REMain::TestingSpeed, GameConstants::MinSpeed);
    Hold({Key::Period}, 3);
    EXPECT_EQ(REMain::TestingSpeed, GameConstants::MaxSpeed);
    Hold({Key::Equals}, 1);
    EXPECT_GT(RESettings::Gridstep, EditorTestRun::GridStepDefault);
    Hold({Key::Backspace}, 0);
    EXPECT_EQ(RESettings::Gridstep, EditorTestRun::GridStepDefault);
}

TEST_F(EditorTest, EndingWithChangesSinceTheLastSaveAsksFirst) {
    // Nothing to lose: Escape ends the editor at once.
    Editor();
    Hold({Key::Escape}, 0);
    EXPECT_TRUE(Application::IsQuitting());

    // An addition, by Escape and by the window's close button. A second Escape goes on editing.
    Restart();
    Editor().CreateNewTileInSegment(Editor().CreateNewSegmentInWorkspace("Old Town"), "Ochre Row");
    Hold({Key::Escape}, 0);
    EXPECT_TRUE(Asks());
    Hold({Key::Escape}, 0);
    Step();
    EXPECT_FALSE(Asks());
    Application::Close();
    Step(2);
    EXPECT_TRUE(Asks());
    Tap("Go On Editing");
    EXPECT_FALSE(Asks());
    EXPECT_FALSE(Application::IsQuitting());
    Tap("Save");
    Application::Close();
    EXPECT_TRUE(Application::IsQuitting());

    // A load leaves nothing unsaved; an edit and a deletion count, and what is discarded stays as saved.
    Restart();
    Editor().GetSegmentByName("Old Town")->SetShouldTest(true);
    Editor().DeleteTile(Editor().GetTileByName("Ochre Row"));
    Application::Close();
    // A window is measured in the frame before it shows.
    Step(2);
    Tap("Discard and Quit");
    EXPECT_TRUE(Application::IsQuitting());

    Restart();
    ASSERT_TRUE(Editor().GetTileByName("Ochre Row"));
    EXPECT_FALSE(Editor().GetSegmentByName("Old Town")->ShouldTest());
    Editor().DeleteSegment(Editor().GetSegmentByName("Old Town"));
    Hold({Key::Escape}, 0);
    Tap("Save and Quit");
    EXPECT_TRUE(Application::IsQuitting());
    Restart();
    EXPECT_FALSE(Editor().GetSegmentByName("Old Town"));
    EXPECT_TRUE(Editor().GetTileByName("Ochre Row"));
}

TEST_F(EditorTest, ClosingTheWindowInATestRunReturnsToTheEditorToAsk) {
    Editor().CreateNewTileInSegment(Editor().CreateNewSegmentInWorkspace("Old Town"), "Ochre Row");
    Editor().StartTest();
    ASSERT_TRUE(StepUntil([] { return Scene::Name() == "main"; }));
    Application::Close();
    ASSERT_TRUE(StepUntil([] { return REMain::Instance != nullptr; }));
    Step(2);
    EXPECT_TRUE(Asks());
    EXPECT_FALSE(Application::IsQuitting());
    EXPECT_TRUE(Editor().GetTileByName("Ochre Row"));

    // With nothing unsaved, the return ends the program at once.
    Tap("Go On Editing");
    Tap("Save");
    Editor().StartTest();
    ASSERT_TRUE(StepUntil([] { return Scene::Name() == "main"; }));
    Application::Close();
    EXPECT_TRUE(StepUntil([] { return Application::IsQuitting(); }));
}

// A quit signal cannot wait for an answer: the unsaved work is kept beside the level, never over it, and the next start
// offers it back. An end with nothing unsaved leaves nothing, and one that cannot be read costs nothing else.
TEST_F(EditorTest, AQuitSignalKeepsTheUnsavedWorkToOfferItBack) {
    const std::filesystem::path unsaved = RELevelFiles::Folder() / "ServerData_Unsaved.json";
    Editor().CreateNewSegmentInWorkspace("Old Town");
    ASSERT_TRUE(Editor().Save(REMain::LevelDataFileName));
    const std::optional<std::string> saved = Files::Read(RELevelFiles::Folder() / "ServerData_Tiles.json");
    Editor().CreateNewTileInSegment(*Editor().GetSegmentByName("Old Town"), "Ochre Row");
    // From here on every end of the editor is one by a quit signal.
    Process::CatchQuitSignals();
    std::raise(SIGTERM);
    ASSERT_TRUE(Process::QuitSignalled());
    Restart();
    EXPECT_EQ(Files::Read(RELevelFiles::Folder() / "ServerData_Tiles.json"), saved);
    ASSERT_TRUE(Files::Exists(unsaved));

    // Taken back, it is unsaved work again, until a save.
    Editor();
    Step(2);
    EXPECT_TRUE(Offers());
    EXPECT_FALSE(Editor().GetTileByName("Ochre Row"));
    Tap("Take Them Back");
    EXPECT_FALSE(Offers());
    ASSERT_TRUE(Editor().GetTileByName("Ochre Row"));
    EXPECT_TRUE(Editor().GetSegmentByName("Old Town")->Holds(*Editor().GetTileByName("Ochre Row")));
    EXPECT_TRUE(Editor().HasUnsavedChanges());
    Tap("Save");
    EXPECT_FALSE(Files::Exists(unsaved));

    // Discarded, it is gone.
    Editor().DeleteTile(Editor().GetTileByName("Ochre Row"));
    Restart();
    Editor();
    Step(2);
    ASSERT_TRUE(Offers());
    Tap("Discard Them");
    EXPECT_FALSE(Files::Exists(unsaved));
    EXPECT_TRUE(Editor().GetTileByName("Ochre Row"));
    Restart();
    Editor();
    Step(2);
    EXPECT_FALSE(Offers());
    EXPECT_FALSE(Files::Exists(unsaved));

    Restart();
    ASSERT_TRUE(Files::Write(unsaved, R"({"Tiles":{"Tiles":[]},"Segments":)"));
    Editor();
    Step(2);
    EXPECT_TRUE(TookError("the unsaved work in it cannot be read"));
    EXPECT_FALSE(Offers());
    EXPECT_TRUE(Editor().GetSegmentByName("Old Town"));
}

// In a test run the editor is not there to keep its work; what holds it during the run does.
TEST_F(EditorTest, AQuitSignalInATestRunKeepsTheUnsavedWork) {
    Editor().CreateNewTileInSegment(Editor().CreateNewSegmentInWorkspace("Old Town"), "Ochre Row");
    Editor().StartTest();
    ASSERT_TRUE(StepUntil([] { return Scene::Name() == "main"; }));
    Process::CatchQuitSignals();
    std::raise(SIGTERM);
    Restart();
    // As in a new program.
    REMain::IsInTestingMode = false;
    Editor();
    Step(2);
    ASSERT_TRUE(Offers());
    Tap("Take Them Back");
    EXPECT_TRUE(Editor().GetTileByName("Ochre Row"));
}

}  // namespace
