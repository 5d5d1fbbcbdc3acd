/*
 * Puts links and damaged stores where the game keeps its files, and checks that it still plays,
 * keeps the player's values and writes only inside its data folder. Each test follows the same
 * course: launch and save, shut the engine down, alter the files, then launch again and compare. A
 * folder beside the data folder receives the links' targets, and a local server stands in for the
 * adverts.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "core/GameData.h"
#include "core/PlayerData.h"
#include "core/SaveLoadJSON.h"
#include "editor/storage/RELevelFiles.h"
#include "menus/NMenuManager.h"
#include "platform/config/RemoteConfig.h"
#include "platform/config/Settings.h"
#include "platform/notifications/Notifications.h"
#include "platform/render/Bitmap.h"
#include "platform/storage/Files.h"
#include "run/csNurlaRun.h"
#include "run/player/GamePlayer.h"
#include "services/promotion/DWHouseAdManager.h"
#include "support/LaunchTest.h"
#include "support/LoopbackServer.h"
#include "support/OutsideFolder.h"
#include "support/StoreShapes.h"
#include "track/houses/ZubboRunHouses.h"

namespace {

namespace fs = std::filesystem;

class DataFolderTest : public LaunchTest {
protected:
    /// Moves a file of the game's out of the data folder, or makes one there, and leaves a link to it.
    void MoveOut(const fs::path& file, const std::string& otherwise = "{}") {
        // The contents are read before the file is removed. A file that the game has not written
        // yet gets the substitute text, and removing it is then no error.
        const std::string contents = Files::Read(DataFolder() / file).value_or(otherwise);
        fs::remove(DataFolder() / file);
        outside.LinkFile(DataFolder() / file, contents);
    }

    void Play() {
        NMenuManager::Manager->PlayGame();
        Wait(4);
        EXPECT_EQ(GameData::GameState, GameState::Playing);
        // Being in the playing state is not enough: the runner must have moved forward as well.
        EXPECT_GT(GameData::PlayerPosition.z, 1);
    }

    OutsideFolder outside{DataFolder().parent_path() / "outside"};
    LoopbackServer server;
};

// A link in place of each file and folder that the game writes, all at once: the game reads through them once,
// plays and saves, and nothing outside the data folder changes.
TEST_F(DataFolderTest, WithALinkForEachFileAndFolderNothingOutsideChangesAndTheGamePlays) {
    Launch();
    PlayerData::SetCoins(4321);
    Restart();
    // With the engine gone, nothing of the game has the files open while they are swapped for
    // links.
    engine.reset();

    for (const char* file : {"preferences.db", "preferences.db-journal", "HouseData/HouseData.json",
                             "HouseData/HouseData.json.new", "analytics.jsonl", "lock", "notifications.json"}) {
        MoveOut(file);
    }
    // The old value is 41 and the answer given later is 42, so the two can be told apart: 42 must
    // end up in the game's own file while the file outside still says 41.
    MoveOut("remote-config.json", R"({"ChestSkipCost": "41"})");
    for (const char* folder : {"HouseAds", "LevelData"}) outside.LinkFolder(DataFolder() / folder);
    // Taken after the last link is made and before the game starts again, so any later difference
    // is the game's doing.
    const auto before = outside.Contents();

    const fs::path answer = DataFolder().parent_path() / "remote-answer.json";
    // Both addresses are set ahead of Launch() and again for the second launch, so each start asks
    // the substitutes.
    const auto launch = [&] {
        Settings::Override("remoteConfig.source", answer.string());
        Settings::Override("promotion.server", server.Url());
        Launch();
    };
    Restart();
    Files::Write(answer, R"({"ChestSkipCost": "42"})");
    // The advert's picture points back to the same server, so the download needs no outside
    // connection.
    server.On("/ad/56.json/true/true",
              {.body = fmt::format(R"(<list><container><ad slotid="death" adurl="a.b" updatetime="1" imgurl="{}"
                  active="1"/></container></list>)",
                                   server.Url("/picture"))});
    server.On("/picture", {.body = Bitmap(8, 8).EncodePng()});

    launch();
    EXPECT_EQ(PlayerData::Coins(), 4321) << "the store is read through its link once";
    Play();
    SaveLoadJSON::Save();
    Notifications::Schedule({.id = 1, .fireTime = DateTime::Now().AddDays(1)});
    DWHouseAdManager& adverts = *DWHouseAdManager::Instance();
    adverts.GetXMLFromServer(true);
    // Being idle is not enough, since the fetch could have ended with nothing stored; the folder
    // must hold a file too.
    EXPECT_TRUE(StepUntil([&] { return !adverts.IsBusy() && !Files::List("HouseAds").empty(); }));
    Wait(1);
    EXPECT_TRUE(RELevelFiles::Write(RELevelFiles::kLevelBase, R"({"Tiles":[]})", R"({"Segments":[]})"));
    // The second round runs on the files that the first has put in place of the links.
    Restart();
    launch();
    Play();
    EXPECT_EQ(RemoteConfig::GetInt("ChestSkipCost"), 42);

    EXPECT_EQ(outside.Contents(), before);
    EXPECT_EQ(PlayerData::Coins(), 4321);
    EXPECT_THAT(Files::Read("remote-config.json").value_or(""), testing::HasSubstr("42"));
    // These must now be the game's own files, not links that merely were never written through.
    for (const char* own :
         {"preferences.db", "HouseData/HouseData.json", "analytics.jsonl", "lock", "notifications.json",
          "remote-config.json", "HouseAds/advertCache.xml", "LevelData/ServerData_Tiles.json"}) {
        EXPECT_TRUE(IsOwn(DataFolder() / own)) << own;
    }
}

// The houses' folder as a link is read through once, and then replaced by a folder of the game's own.
TEST_F(DataFolderTest, WithTheHousesFolderALinkTheHousesAreReadOnceAndSavedInside) {
    Launch();
    // The unlocked house is the mark by which the saved file is recognised after the relaunch.
    csNurlaRun::Instance->houses.at(1)->isUnlocked = true;
    SaveLoadJSON::Save();
    Restart();
    engine.reset();
    const fs::path folder = DataFolder() / "HouseData";
    const std::string houses = Files::Read(folder / "HouseData.json").value();
    fs::remove_all(folder);
    outside.LinkFolder(folder);
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // folder's contents are recorded.
    std::ofstream(outside.Folder() / "1-HouseData/HouseData.json") << houses;
    const auto before = outside.Contents();

    Restart();
    Launch();
    EXPECT_TRUE(csNurlaRun::Instance->houses.at(1)->isUnlocked);
    SaveLoadJSON::Save();
    EXPECT_EQ(outside.Contents(), before);
    EXPECT_TRUE(IsOwn(folder / "HouseData.json"));
    // The text must be the same as before: one trip through the link and back loses nothing.
    EXPECT_EQ(Files::Read(folder / "HouseData.json"), houses);
}

// A store on which every write would fail is replaced at start, so the player keeps what was saved and what is won.
TEST_F(DataFolderTest, WithAStoreOfEachWrongShapeTheGameKeepsThePlayersValuesPlaysAndSaves) {
    // Each shape is a piece of SQL paired with the error that the game is expected to log for it.
    for (const auto& [shape, why] : WrongShapes()) {
        Launch();
        PlayerData::SetCoins(4321);
        Restart();
        engine.reset();
        // Run only after the engine is gone, on a store that already holds the 4321 coins.
        RunSql(DataFolder() / "preferences.db", shape);
        Restart();
        Launch();
        EXPECT_TRUE(TookError(why)) << why;
        EXPECT_EQ(GameData::CoinsToSpend(), 4321) << why;
        Play();
        GameData::AddCoinsToRun(5);
        GamePlayer::m_GamePlayer->SendToDeathMenu();
        // Ending the run pays its coins into the balance, which is read here to be compared after
        // the restart.
        const int won = PlayerData::Coins();
        EXPECT_GT(won, 4321) << why;
        // The engine is dropped with no further save, so the balance read next must come from the
        // new store.
        engine.reset();
        Restart();
        EXPECT_EQ(PlayerData::Coins(), won) << "the end of the run was saved: " << why;
        // The set-aside copy is cleared away so that the next shape starts without one.
        fs::remove(DataFolder() / "preferences.db.damaged");
    }
}

}  // namespace
