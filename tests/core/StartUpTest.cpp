/*
 * Runs the game's start-up from the preloader to the main scene and checks the house file that is
 * read and written on the way. Most tests launch the game, put a chosen text in the house file,
 * then load, restore or save it and compare the file with the scene and the player's record.
 * Launching comes first in these because the houses and environments live in the running scene.
 * The built-in file serves as the reference for an untouched game. The remote values and their
 * fetch results are tested by direct calls, without a launch.
 */
#include <gmock/gmock.h>

#include <map>

#include "core/GameData.h"
#include "core/LoadGame.h"
#include "core/PlayerData.h"
#include "core/SaveLoadJSON.h"
#include "menus/MessageBox.h"
#include "platform/base/Resources.h"
#include "platform/config/Settings.h"
#include "platform/shell/Application.h"
#include "platform/storage/Files.h"
#include "platform/text/Strings.h"
#include "platform/ui/Image.h"
#include "run/csNurlaRun.h"
#include "support/LaunchTest.h"
#include "track/environments/ZubboRunEnvironment.h"
#include "track/houses/ZubboRunHouses.h"

namespace {

// A missing built-in file throws at once, while a missing house file reads as "none", so a
// comparison fails with a readable text. An index past the last house throws as well.
class StartUpTest : public LaunchTest {
protected:
    static std::string BuiltInFile() { return Resources::Read("JSON/DefaultHouseData.json").value(); }
    static std::string HouseFile() { return Files::Read(SaveLoadJSON::filename).value_or("none"); }
    static ZubboRunHouses& House(int index) { return *csNurlaRun::Instance->houses.at(index); }
};

TEST_F(StartUpTest, TheBarFillsBeforeMainIsEntered) {
    // The memory size has to be in place before the preloader is entered; with 999 megabytes the
    // device is given quality 1.
    Settings::Override("device.memoryMegabytes", "999");
    Enter("preloader");
    EXPECT_EQ(Application::TargetFrameRate(), 30);
    EXPECT_EQ(GameData::DeviceQuality, 1);

    // The reference empties when the preloader's objects go, which ends the loop. The limit of
    // 10,000 frames stops a load that hangs.
    const Ref<ui::Image> bar = Scene::FindComponent<LoadGame>()->loadingBar;
    std::vector<float> fills;
    // The fill is noted before each step, so the list starts with the untouched bar at 0, and its
    // last entry is 1 only if the full bar stood for a frame before the scene changed.
    for (int frame = 0; frame < 10'000 && bar; ++frame, Step()) fills.push_back(bar->fillAmount);
    EXPECT_EQ(Scene::Name(), "main");
    EXPECT_TRUE(std::ranges::is_sorted(fills));
    EXPECT_EQ(fills.front(), 0);
    EXPECT_EQ(fills.back(), 1);
}

TEST_F(StartUpTest, ANewPlayerHasTheBuiltInRecordAndIsNotAskedToRestoreIt) {
    Launch();
    Wait(1);
    EXPECT_EQ(GameData::CoinsToSpend(), 200);
    EXPECT_EQ(GameData::HelmetQuantity(), 6);
    EXPECT_EQ(HouseFile(), BuiltInFile());
    EXPECT_FALSE(MessageBox::IsShowingDialog());

    // Saving the untouched scene must give the same bytes, so a change to a default in the scene
    // needs the same change in the built-in file.
    SaveLoadJSON::Save();
    EXPECT_EQ(HouseFile(), BuiltInFile()) << "the built-in file must be what the scene's defaults write";
}

TEST_F(StartUpTest, APlayerWhoseRecordWasLostIsOfferedTheHousesOfTheLastLaunch) {
    // The edits are plain text replacements. If the form of the built-in file changed they would
    // match nothing, and the check below stops the test when both have missed.
    std::string progress = Strings::Replace(BuiltInFile(), "\"CharacterSelected\":0", "\"CharacterSelected\":2");
    progress = Strings::Replace(progress, R"("Sky Lab","houseID":1,"isUnlocked":"False")",
                                R"("Sky Lab","houseID":1,"isUnlocked":"True")");
    ASSERT_NE(progress, BuiltInFile());
    Files::Write(SaveLoadJSON::filename, progress);

    Launch();
    ASSERT_TRUE(MessageBox::IsShowingDialog());
    // Accepting brings back the second house and character 2, and leaves the file as it was.
    MessageBox::instance->YesOnClick();
    EXPECT_TRUE(House(1).isUnlocked);
    EXPECT_EQ(PlayerData::CharacterSelected(), 2);
    EXPECT_EQ(HouseFile(), progress);

    Restart();
    Launch();
    EXPECT_FALSE(MessageBox::IsShowingDialog()) << "the player has played here since";
}

TEST_F(StartUpTest, TheHouseFileHasItsExactFormAndReadsBack) {
    Launch();
    csNurlaRun& run = *csNurlaRun::Instance;
    // One change is made at each level of the file: a house, an upgrade, a single cost and an
    // environment.
    House(1).isUnlocked = true;
    House(1).upgrades[2].upgradeStep = 2;
    House(1).upgrades[2].upgradeCosts[4] = {77, true, false};
    run.environments[6]->isUnlocked = true;
    SaveLoadJSON::Save();
    const std::string progress = HouseFile();

    // Putting the defaults back first means that the changes can return from the file alone;
    // otherwise values still in the scene would hide a field that is not read.
    SaveLoadJSON::WriteDefault();
    SaveLoadJSON::Load();
    EXPECT_FALSE(House(1).isUnlocked || run.environments[6]->isUnlocked);
    Files::Write(SaveLoadJSON::filename, progress);
    SaveLoadJSON::Load();
    SaveLoadJSON::Save();
    EXPECT_EQ(HouseFile(), progress);
    EXPECT_NE(progress, BuiltInFile());

    // With no houses and two environments the whole file is short enough to spell out. An empty
    // list still has a line break between its brackets.
    run.houses.clear();
    run.environments.resize(2);
    PlayerData::SetCharacterSelected(1);
    SaveLoadJSON::Save();
    EXPECT_EQ(HouseFile(),
              "{\n\"Houses\":[\n],\n\"Environments\":[\n{\"name\":\"City\",\"isUnlocked\":\"True\"},"
              "\n{\"name\":\"Suburbs\",\"isUnlocked\":\"True\"}\n],\n\"CharacterSelected\":1\n}");
}

TEST_F(StartUpTest, TheFilesCharacterReplacesALaterChoiceOnlyOnARestore) {
    Launch();
    PlayerData::SetCharacterSelected(1);
    // The file still says character 0. A normal load keeps the player's later choice of 1, while a
    // restore takes the 0.
    SaveLoadJSON::Load();
    EXPECT_EQ(PlayerData::CharacterSelected(), 1);
    SaveLoadJSON::Restore();
    EXPECT_EQ(PlayerData::CharacterSelected(), 0);
}

TEST_F(StartUpTest, ADamagedHouseFileIsKeptAndAnOddOneCannotReshapeTheHouses) {
    Launch();
    // The text breaks off inside a string, so it cannot be parsed. Load must set it aside before
    // Save writes the scene's values, or the player's text would be overwritten.
    Files::Write(SaveLoadJSON::filename, "{\"Houses\":[{\"houseName\":\"cut sho");
    SaveLoadJSON::Load();
    SaveLoadJSON::Save();
    EXPECT_TRUE(TookError("cannot be read"));
    EXPECT_THAT(Files::Read("HouseData/HouseData.json.damaged").value_or(""), testing::EndsWith("cut sho"));
    EXPECT_EQ(HouseFile(), BuiltInFile());

    // Repeats an item 20 times as a JSON list. Nested, it gives 20 houses with 20 upgrades each,
    // far more than the scene holds.
    const auto many = [](const std::string& item) { return '[' + Strings::Join(std::vector(20, item), ",") + ']'; };
    const std::string upgrade = R"({"upgradeStep":99,"upgradeType":"Beans","Currently Active":)" + many("{}") + '}';
    Files::Write(SaveLoadJSON::filename, R"({"Houses":)" + many(R"({"houseID":50,"Upgrades":)" + many(upgrade) + '}') +
                                             R"(,"Environments":)" + many("{}") + '}');
    SaveLoadJSON::Load();
    // The third and last upgrade of the second house. The scene decides the shape: three upgrades
    // with five entries each, the house's own ID, and Gems in place of the unknown type. From the
    // file comes the step, with 99 brought down to 5.
    const HouseUpgrade& gems = House(1).upgrades.back();
    EXPECT_EQ(House(1).houseID, 1);
    EXPECT_EQ(House(1).upgrades.size(), 3u);
    EXPECT_EQ(gems.upgradeType, UpgradeType::Gems);
    EXPECT_EQ(gems.upgradeStep, 5);
    EXPECT_TRUE(gems.complete) << "there is no sixth step to offer";
    EXPECT_EQ(House(1).upgradesComplete, 3) << "or the next house would never open";
    EXPECT_EQ(gems.upgradeCosts.size(), 5u);
    EXPECT_EQ(gems.currentlyActive.size(), 5u);
}

TEST_F(StartUpTest, AHouseNameTakesItsLimitInCharactersAndTheFileAMegabyte) {
    Launch();
    // The longer name goes first because a refused name leaves the present one standing; the other
    // way round, the accepted name would still be there instead of "Funfair Cottage".
    for (const std::size_t length : {Strings::kLongestShownName + 1, Strings::kLongestShownName}) {
        std::string name;
        // In UTF-8 this letter takes two bytes, so a limit counted in bytes would refuse the name
        // that just fits.
        for (std::size_t i = 0; i < length; ++i) name += "é";
        Files::Write(SaveLoadJSON::filename, Strings::Replace(BuiltInFile(), "Funfair Cottage", name));
        SaveLoadJSON::Load();
        const bool fits = length == Strings::kLongestShownName;
        EXPECT_EQ(House(0).houseName, fits ? name : "Funfair Cottage") << length;
        SaveLoadJSON::Save();
        EXPECT_EQ(Strings::Contains(HouseFile(), name), fits) << length;
    }
    EXPECT_EQ(CountLogged("is longer than 256 characters"), 1);

    // Padding with spaces keeps the JSON valid, so size alone decides. At the limit character 2 is
    // restored; one byte more and the file is set aside as damaged and the character stays 0.
    for (const std::size_t size : {SaveLoadJSON::kFileLimit, SaveLoadJSON::kFileLimit + 1}) {
        std::string progress = Strings::Replace(BuiltInFile(), "\"CharacterSelected\":0", "\"CharacterSelected\":2");
        progress.resize(size, ' ');
        Files::Write(SaveLoadJSON::filename, progress);
        // Set back on each pass, so that a 2 can come only from the file just written.
        PlayerData::SetCharacterSelected(0);
        SaveLoadJSON::Restore();
        const bool fits = size == SaveLoadJSON::kFileLimit;
        EXPECT_EQ(PlayerData::CharacterSelected(), fits ? 2 : 0) << size;
        EXPECT_EQ(Files::Exists(std::string(SaveLoadJSON::filename) + ".damaged"), !fits) << size;
    }
    EXPECT_TRUE(TookError("larger than 1048576 bytes"));
}

TEST_F(StartUpTest, EveryKeyThatTheGameChecksScramblesToATextOfItsOwn) {
    // A name from the content with a character beyond the scrambler's range would share another's saved value.
    Launch();
    std::map<std::string, std::string> owners;
    for (const auto& [plain, scrambled] : PlayerData::ScrambledKeys()) {
        // try_emplace leaves an existing entry alone, so on a clash owner still names the first
        // key and the message can show both.
        const auto [owner, isNew] = owners.try_emplace(scrambled, plain);
        EXPECT_TRUE(isNew) << '"' << plain << "\" and \"" << owner->second << "\" scramble alike";
    }
    // Guards against an empty or short list, with which the loop above would pass without checking
    // much.
    EXPECT_GT(owners.size(), 200u) << "the game's keys are read as it starts";
}

TEST_F(StartUpTest, OnlyAFetchThatEndsWellMarksTheRemoteValuesAsDownloaded) {
    LoadGame::InstallRemoteDefaults();
    EXPECT_EQ(RemoteConfig::GetInt("GameplayTimeBetweenInterstitials_Seconds"), 60);
    EXPECT_THAT(Strings::Split(RemoteConfig::GetText("WordHuntDayRewards"), ','),
                testing::AllOf(testing::SizeIs(30), testing::Contains("Zudur the Dino")));

    // The flag is static, so it is cleared before the three results are tried. A failure and a
    // cancelled fetch must leave it false, and success alone sets it.
    GameData::hasDownloadedRemoteConfig = false;
    LoadGame::FetchComplete(
        {.status = RemoteConfig::FetchStatus::Failure, .failureReason = RemoteConfig::FailureReason::Throttled});
    EXPECT_FALSE(GameData::hasDownloadedRemoteConfig);
    LoadGame::FetchComplete({.cancelled = true});
    EXPECT_TRUE(Logged("Fetch canceled."));
    EXPECT_FALSE(GameData::hasDownloadedRemoteConfig);
    // Success with no values delivered still sets the flag, and the installed default of 60 goes
    // on being read.
    LoadGame::FetchComplete({.status = RemoteConfig::FetchStatus::Success});
    EXPECT_TRUE(GameData::hasDownloadedRemoteConfig);
    EXPECT_EQ(RemoteConfig::GetInt("GameplayTimeBetweenInterstitials_Seconds"), 60) << "nothing was fetched";
}

}  // namespace
