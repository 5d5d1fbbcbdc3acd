/*
 * Follows a run from the boot to the results: what is read from storage, how a crash, a
 * resurrection or a restart plays out, what is banked, and how the track can be rebuilt or moved
 * under the runner. Stored values and overrides are written first, because the launch or the start
 * of the run takes them up. The tests then lay a wall or call the runner directly, wait for the
 * timed stages to pass, and read the state, the menu stack and the stored values. Two of them also
 * compare logged errors.
 */
#include <climits>

#include "core/EditorTestRun.h"
#include "core/SaveLoadJSON.h"
#include "core/helpers/DWFile.h"
#include "menus/MessageBox.h"
#include "menus/results/MenuDeath.h"
#include "metagame/characters/CharacterData.h"
#include "platform/base/Resources.h"
#include "platform/config/RemoteConfig.h"
#include "platform/storage/Files.h"
#include "platform/text/Strings.h"
#include "run/player/PlayerMovement.h"
#include "support/RunTest.h"
#include "track/environments/ZubboRunEnvironment.h"
#include "track/houses/ZubboRunHouses.h"

namespace {

class RunLifeTest : public RunTest {
protected:
    /// The house file of a player who has unlocked everything.
    static std::string WriteHouseFile() {
        // Starts from the default data and changes nothing but the flags, so the rest stays valid.
        // The text is returned for a test that needs to prove the file was left as it was.
        const std::string text = Strings::Replace(Resources::Read("JSON/DefaultHouseData.json").value(),
                                                  R"("isUnlocked":"False")", R"("isUnlocked":"True")");
        Files::Write(SaveLoadJSON::filename, text);
        return text;
    }

    // An obstacle in the middle lane; z is its distance from the cell's centre.
    static DWTile Wall(float z = 0) { return {.Obstacles = {{QNObstacleType::AVOID1, {{0, 0, z}}}}}; }
};

TEST_F(RunLifeTest, TheBootKeepsBoughtLevelsAndMendsIdsThatHaveNoRecord) {
    PlayerData::SetMagnet(5);
    // Neither 400 nor -7 has a record, so both fall back to 0, while the magnet level of 5 must
    // come through the same boot unchanged.
    PlayerData::SetCharacterSelected(400);
    PlayerData::SetBikeSelected(-7);
    StartRun();
    EXPECT_EQ(PlayerData::Magnet(), 5);
    EXPECT_EQ(GameData::CharacterUsedOnRun, 0);
    EXPECT_EQ(GameData::BikeUsedOnRun, 0);
}

TEST_F(RunLifeTest, RestoringAnOldHouseFileAlsoUnlocksItsCharacters) {
    Preferences::DeleteKey("HasPlayed");
    WriteHouseFile();
    Launch();
    const ZubboRunHouses& house = *World().houses.at(1);
    ASSERT_TRUE(MessageBox::IsShowingDialog());
    // Every house in the file is unlocked, yet its character is still locked; the character
    // follows only when the dialog is answered with yes.
    EXPECT_FALSE(house.character->isUnlocked);

    MessageBox::instance->YesOnClick();
    EXPECT_TRUE(house.character->isUnlocked);
}

TEST_F(RunLifeTest, ATestRunPlaysTheEditorsLevelAndLeavesTheHouseFileAlone) {
    PlayerData::SetCompletedTutorial(false);
    const std::string houses = WriteHouseFile();
    // The segment refers to the tile by the name Draft, so the two files must agree on it. They
    // and the static fields below have to be in place before the launch.
    DWFile::WriteAllText("tempeditorfile_tiles.json", R"({"Tiles":[{"Name":"Draft","Type":"RunA"}]})");
    DWFile::WriteAllText("tempeditorfile_segments.json", R"({"Segments":[{"theme":"Arctic","location":"Tunnel",
        "Tiles":["Draft"],"MinSpawnDistance":0,"MaxSpawnDistance":0,"TimeUntilNextAllowed":0}]})");
    EditorTestRun::IsInTestingMode = true;
    EditorTestRun::TestingSpeed = 0.5f;
    EditorTestRun::testSubTheme = enCellSubTheme::Tunnel;
    EditorTestRun::testEnvironment = Scene::LoadTemplate("Environments/Arctic")->Get<ZubboRunEnvironment>();
    Launch();
    NMenuManager::Manager->PlayGame();
    Wait(5);
    // A runner held back by the tutorial would not answer to this swipe; the tilt of -1.5 shows
    // that it was obeyed.
    Runner().OnSwipeReceived(Swipe::SwipeDirection::Left);

    EXPECT_EQ(Runner().playerMovement->m_TargetTilt, -1.5f) << "the tutorial that is still due must not interfere";
    EXPECT_FALSE(PlayerData::GetBoolSecure("CompTut"));
    EXPECT_EQ(GameData::CurrentTheme, enCellTheme::Arctic);
    EXPECT_EQ(GameData::PlayerCurrentCell->TileName(), "Draft");
    EXPECT_EQ(GameData::PlayerRunSpeed, 0.5f);
    EXPECT_TRUE(World().houses.at(1)->isUnlocked);
    EXPECT_EQ(Files::Read(SaveLoadJSON::filename), houses);
}

TEST_F(RunLifeTest, ARunIsBankedOnceAndAMysteryBoxDoesNotKeepTheResultsAway) {
    StartRun();
    const int coins = PlayerData::Coins();
    GameData::AddCoinsToRun(30);
    GameData::GotMysteryBoxThisRun = true;
    // Called twice on purpose: the 30 coins and the run may be counted once, giving coins + 30 and
    // not coins + 60.
    Runner().SendToDeathMenu();
    Runner().SendToDeathMenu();

    EXPECT_EQ(PlayerData::Coins(), coins + 30);
    EXPECT_EQ(PlayerData::SavedNumberOfRuns(), 1);
    EXPECT_EQ(NMenuManager::Manager->TopMenu(), NMenuManager::Manager->m_MenuDeath.Get());
}

TEST_F(RunLifeTest, TooFewFinishedRunsMeanNoResurrection) {
    RemoteConfig::Override("FirstReviveDeath", "3");
    PlayerData::SetTimesDied(2);
    StartRun();
    RunThrough(*Lay(Wall()));
    // The same wait brings the resurrection menu in the next test. Here 2 stored deaths fall short
    // of the 3 asked for, and the game goes straight to its end.
    Wait(1.7f);
    EXPECT_EQ(GameData::GameState, GameState::Death);
}

TEST_F(RunLifeTest, ASecondDeathOnTheCellOfAResurrectionIsFree) {
    StartRun();
    RunThrough(*Lay(Wall(5)));
    Wait(1.7f);
    ASSERT_TRUE(Runner().m_IsInResurrectionMenu);
    Runner().OnMenuResurrect();
    // The menu is closed by hand, since the resurrection is called directly and not through a
    // button.
    NMenuManager::Manager->PopMenu();
    Wait(0.6f);

    Runner().KillPlayer(false, nullptr, false);
    // No menu is answered this time; the runner has to be back on his feet by himself.
    Wait(2.2f);
    EXPECT_EQ(Runner().currentPlayerState, PlayerState::Running);
}

TEST_F(RunLifeTest, AnAbandonedCrashLeavesTheNextRunMortal) {
    StartRun();
    RunThrough(*Lay(Wall()));
    Runner().KillPlayer(true, nullptr, false);
    // Restarts in the middle of the crash, before it has run its course. Anything that shields a
    // dying runner from further hits must not last into the new run, where the next wall has to
    // kill.
    NMenuManager::Manager->RestartGame();
    RunThrough(*Lay(Wall()));
    EXPECT_EQ(Runner().currentPlayerState, PlayerState::Dead);
}

TEST_F(RunLifeTest, NothingOnANewTrackIsSweptUpFromTheOldPlace) {
    StartRun();
    Wait(8);
    // A frame long enough for three probe points, which would lie across the whole of the new chain.
    Runner().TravelTo(enCellTheme::City);
    DWTile coins;
    // Puts 39 coins one unit apart, from -19 to 19, so a sweep over any real stretch of the cell
    // would pick some up.
    for (float z = -19; z < 20; z += 1) coins.CoinLocations.emplace_back(0, 0.6f, z);
    Lay(coins);
    // Drives the engine directly to choose the length of the frame: 0.05 seconds are three frames
    // of a sixtieth.
    engine->Update(0.05f);
    engine->EndFrame();
    EXPECT_EQ(GameData::CoinsCollectedOnRun, 0);
}

TEST_F(RunLifeTest, AJumpRefusedInAZoneLeavesNoTrace) {
    StartRun();
    Spawn(R"(<object position="0 0 10"><NoJumpZone Radius="8"/></object>)");
    Step();
    Runner().OnSwipeReceived(Swipe::SwipeDirection::Up);
    // Both are checked because a refusal that came after either had been set would leave the
    // runner half in a jump.
    EXPECT_EQ(Runner().playerMovement->m_PlayerJumpVelocity, 0);
    EXPECT_FALSE(Runner().jumping);
}

TEST_F(RunLifeTest, AnObstacleWithoutAPlaceIsReportedOnceAndLeftOut) {
    StartRun();
    DWTile tile = Wall();
    // Has a type but no positions. The wall beside it must still be laid, hence one obstacle and
    // not none.
    tile.Obstacles.push_back({QNObstacleType::JUMP1});
    EXPECT_EQ(Lay(tile)->m_ObstacleList.size(), 1);
    EXPECT_TRUE(TookError("JUMP1"));
    Lay(tile);
}

TEST_F(RunLifeTest, TheTrackMovesBackWithoutAJoltJustAfterItWasRebuilt) {
    StartRun();
    RunThrough(*GameData::PlayerCurrentCell);
    World().DestroyAndCreate();
    const Vec3 farAway(0, 0, 30'000);
    // The cells and the runner are moved by the same offset; moving one without the other would
    // itself be the jolt this test looks for.
    for (const auto& cell : World().m_cells) cell->MoveTo(cell->CellPosition + farAway);
    Runner().ShiftWithTrack(farAway);

    for (int frame = 0; frame < 240; ++frame) {
        Step();
        // Progress runs from 0 to 1 over a cell 39.95 long with its position in the middle: 0
        // gives 19.975 before it, 0.5 the middle itself, 1 the far end.
        const float due = GameData::PlayerCurrentCell->CellPosition.z + (GameData::PlayerTimer - 0.5f) * 39.95f;
        ASSERT_NEAR(GameData::PlayerPosition.z, due, 0.5f);
    }
    // From around 30,000 the runner is back near the origin, so the move took place within the 240
    // frames that were checked for jumps.
    EXPECT_LT(GameData::PlayerPosition.z, 100);
}

TEST_F(RunLifeTest, AbsurdStoredCountsReadAsTheirDefaultsWithALineEach) {
    for (const char* key : {"Coins", "TotalCoins", "TimesPlayed", "Char1Runs"}) Preferences::SetInt(key, INT_MAX);
    Preferences::SetInt("Helmet", INT_MIN);
    Preferences::SetFloat("Sound", INFINITY);
    StartRun();
    GameData::AddCoinsToRun(30);
    Runner().SendToDeathMenu();

    // The default of 200 plus the 30 of this run. Adding to the stored INT_MAX instead would
    // overflow the integer.
    EXPECT_EQ(Preferences::GetInt("Coins"), 230);
    EXPECT_EQ(Preferences::GetInt("TotalCoins"), 30);
    EXPECT_EQ(Preferences::GetInt("Char1Runs"), 1);
    EXPECT_EQ(GameData::HelmetQuantity(), 6);
    EXPECT_EQ(GameData::OptionSoundVolume, 1);
    for (const char* key :
         {"\"Coins\"", "\"TotalCoins\"", "\"TimesPlayed\"", "\"Char1Runs\"", "\"Helmet\"", "\"Sound\""})
        EXPECT_TRUE(TookError(key)) << key;
}

}  // namespace
