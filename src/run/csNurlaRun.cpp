// The boot of the game scene, and the start and end of runs.

#include "run/csNurlaRun.h"

#include <ranges>

#include "core/EditorTestRun.h"
#include "core/GameAudioController.h"
#include "core/GameConstants.h"
#include "core/GameData.h"
#include "core/HouseJournal.h"
#include "core/PlayerData.h"
#include "core/PoolingManager.h"
#include "core/SaveLoadJSON.h"
#include "core/helpers/DrawingSettings.h"
#include "menus/MessageBox.h"
#include "menus/NMenuManager.h"
#include "menus/hud/MenuPlay.h"
#include "metagame/characters/CharacterData.h"
#include "metagame/chests/ChestManager.h"
#include "platform/analytics/Analytics.h"
#include "platform/base/Log.h"
#include "platform/config/RemoteConfig.h"
#include "platform/device/Device.h"
#include "platform/math/Random.h"
#include "platform/render/Sky.h"
#include "platform/scene/Schema.h"
#include "platform/shell/Application.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Canvas.h"
#include "progression/DailyTaskManager.h"
#include "progression/Mission.h"
#include "progression/ZRMissionManager.h"
#include "run/OptionalObject.h"
#include "run/player/GamePlayer.h"
#include "run/props/KelvoCharaceBikeManager.h"
#include "services/MVFacebookUser.h"
#include "services/PluginInterface.h"
#include "services/adverts/MorvanixAdManager.h"
#include "services/consent/DWConsentForm.h"
#include "services/native/NativeManager.h"
#include "track/coins/GameCoinManager.h"
#include "track/environments/KelvoEnvironmentManager.h"
#include "track/environments/ZubboRunCreateCellModels.h"
#include "track/environments/ZubboRunEnvironment.h"
#include "track/houses/ZubboRunHouses.h"
#include "track/level/DWSegmentLoader.h"
#include "track/level/DWTileLoader.h"
#include "track/level/QNSegmentManager.h"

REGISTER_COMPONENT(csNurlaRun);

namespace {

constexpr int kCoinsInPool = 200;
constexpr int kFramesPerSecond = 60;
/// The first environments, City to Subway, make up the town that the first house stands in.
constexpr int kTownThemes = 4;

void ClearSpecialTileRequests() {
    GameData::SpawnFlightTiles = GameData::SpawnFlightTiles2 = GameData::SpawnBoostTiles = false;
}

/// A level that was bought is never lowered to the character's own.
int HigherLevel(int bought, const CharacterData& character, std::size_t slot) {
    // A character may list fewer power-ups than there are slots, and the bought level then stands
    // alone. Bought 3 against the character's 5 gives 5, and bought 5 against 3 stays 5.
    return slot < character.powerups.size() ? std::max(bought, character.powerups[slot].currentLevel) : bought;
}

}  // namespace

void csNurlaRun::Powerups::Describe(Schema& schema) {
    FIELD(CoinMultiplierPrefab);
    FIELD(DailyTaskLetter);
    FIELD(MagnetPrefab);
    FIELD(ScoreMultiplierPrefab);
    FIELD(MonthlyCollectable);
    FIELD(MysteryBox);
    FIELD(DoubleJump);
    FIELD(ChristmasPresent);
    FIELD(Fly);
    FIELD(Chest);
    FIELD(Boost);
    FIELD(eventToken);
}

void csNurlaRun::EnvironmentPortals::Describe(Schema& schema) {
    FIELD(city);
    FIELD(future);
    FIELD(wildWest);
    FIELD(island);
    FIELD(arctic);
}

void csNurlaRun::MenuCameraTransforms::Describe(Schema& schema) {
    FIELD(MainMenu);
    FIELD(Store);
    FIELD(MoreCoins);
    FIELD(Options);
    FIELD(Costumes);
    FIELD(Missions);
    FIELD(Achievements);
}

void csNurlaRun::Describe(Schema& schema) {
    FIELD(UICanvas);
    FIELD(ShouldLoadData);
    FIELD(IsInvincible);
    FIELD(PowerupPrefabs);
    FIELD(portalPrefabs);
    FIELD(m_GamePlayer);
    FIELD(m_CoinManager);
    FIELD(FacebookUser);
    FIELD(AgePage);
    FIELD(AgePage1);
    FIELD(AgePage2);
    FIELD(AgePage3);
    FIELD(MenuCamTransforms);
    FIELD(houses);
    FIELD(houseID);
    FIELD(environments);
    FIELD(TUTORIAL_SELECTION);
    FIELD(eventSpawnTimeMax);
    FIELD(portalTransitionTimeMax);
    // The argument arrives as text, and only the exact word "true" forces; an empty or differently
    // written one counts as false.
    schema.Operation("ClearUninitilized",
                     [this](std::string_view force) { StartRoutine(ClearUninitilized(force == "true")); });
}

// Houses are set up here from their scene values, and once more in LoadHouseData when the saved
// data has been read. The list of environments may have empty places, which are passed over.
void csNurlaRun::WhenCreated() {
    Instance = this;
    Device::SetNeverSleep(true);
    SetUpHouses();
    for (ZubboRunEnvironment* each : environments) {
        if (each) each->Reset();
    }
}

/// The scene can be left in mid-run, for the editor.
void csNurlaRun::WhenDestroyed() {
    // These values are global and outlive the scene, so they are put back by hand; otherwise the
    // next scene would start with a run in progress and hold on to a cell of the old track.
    GameData::GameState = GameState::MainMenu;
    GameData::PlayerCurrentCell = nullptr;
    GameData::TileSpawnList.clear();
    GameData::InCutscene = false;
    GameData::IsScoreBoosting = false;
    GameData::TutorialSpeed = 1;
    QNSegmentManager::ResetData();
}

// Boots the scene in an order that matters: flags, saved houses, the chosen house, balances, track
// data, and then the first track. Steps further down read what earlier ones have set, so check for
// such a dependence before moving one.
void csNurlaRun::BeforeFirstFrame() {
    ReadFirstStartFlags();
    ShowAgePageOrStartAdverts();
    LoadHouseData();
    // Checked after loading, in case the number doesn't fit the list. The first house is the
    // fallback, so the list needs at least one entry; with none, the lookup below throws.
    if (houseID < 0 || houseID >= std::ssize(houses)) houseID = 0;
    currentHouse = houses.at(houseID);
    // HomeEnvironment reads currentHouse outside a test run, so the house must be chosen first.
    GameData::CurrentTheme = HomeEnvironment()->theme;
    if (IsInvincible) GameData::IsInvincible = true;
    // Read after LoadHouseData, so that what the journal replays there is included.
    GameData::gemsToSpend = PlayerData::Gems();
    GameData::CurrencyThree = PlayerData::CurrencyThree();

    KelvoEnvironmentManager::Instance().Initialise();
    DWTileLoader::Load("ServerData_Tiles");
    DWSegmentLoader::Load("ServerData_Segments");
    DWSegmentLoader::SetNewEnvironment(HomeEnvironment());
    DrawingSettings::DetectDimensions();
    Mission::LoadAll();
    // The coins must exist before InitialSetUp, because the warming of power-ups there leaves out
    // the coin multiplier while the manager has no coins.
    m_CoinManager->CreateCoins(kCoinsInPool);
    // Settled before InitialSetUp builds the first cells, so that they are made under the right
    // sub-theme.
    ChooseStartingSubTheme();
    ClearSpecialTileRequests();
    ZubboRunEnvironment& home = *currentHouse->environment;
    InitialSetUp(&home, home.ObstaclePack(), home.theme);
    GameData::tileOffsetY = 0;

    Application::SetTargetFrameRate(kFramesPerSecond);
    PlayerData::SetNumTimesPlayed(PlayerData::NumTimesPlayed() + 1);
    PluginInterface::NativeInstance()->RequestNotificationPermission();
    LoadPowerupLevels();
    ZRMissionManager::Manager->UpdateMissions();
    Mission::CurrentMultiplier = PlayerData::GetIntSecure("CurrentMultiplier");
    // The fetch starts last, so the settings read earlier in this boot are those that were active
    // before it.
    StartRoutine(FetchRemoteConfig());
}

void csNurlaRun::ReadFirstStartFlags() {
    ChestManager::instance->FirstChest = Preferences::GetInt("TutChest");
    // Read before LoadHouseData stores a 1 under the same key. On a first start the member
    // therefore stays 0 until StartNewGame sets it, although the stored value has already changed.
    hasPlayed = Preferences::GetInt("HasPlayed");
    DailyTaskManager::Manager->TotalDaysPlayed = Preferences::GetInt("TotalDaysPlayed", 1);
    DailyTaskManager::Manager->CheckForWordReset();

    const int shortTutorial = RemoteConfig::GetInt("ShortTutorial");
    // Just 0 and 1 override the choice; with another value, the selection set in the scene stays.
    if (shortTutorial == 0) TUTORIAL_SELECTION = kFullTutorial;
    if (shortTutorial == 1) TUTORIAL_SELECTION = kQuickTutorial;
    MENU_TUTORIAL_SELECTION = RemoteConfig::GetInt("MenuTutorialVersion");
    hasPickedAge = Preferences::GetInt("HasSetAge") != 0;
    PlayersAge = Preferences::GetInt("PlayersAge", PlayersAge);
}

// Someone who has given an age gets adverts at once, provided consent was picked as well.
// Otherwise the first opening is logged and an age page is shown, and adverts are not started
// here.
void csNurlaRun::ShowAgePageOrStartAdverts() {
    if (hasPickedAge) {
        if (DWConsentForm::hasPickedConsent()) PluginInterface::AdsInstance()->Create();
        return;
    }
    Analytics::LogEvent("first_open_1", "first_open_1", "first_open_1");
    Analytics::ScreenView("Age_Setup", "AgePage");
    // The position is the configured number: 0 shows AgePage3, 1 AgePage1, 2 AgePage2 and 3
    // AgePage. A number outside that range opens no page.
    const std::array<SceneObject*, 4> pages{AgePage3, AgePage1, AgePage2, AgePage};
    const int chosen = RemoteConfig::GetInt("AgePage");
    if (chosen >= 0 && chosen < std::ssize(pages)) SwitchIfSet(pages[chosen], true);
}

void csNurlaRun::LoadHouseData() {
    // A test run of the editor is nobody's first start, and must not put the player's houses at risk.
    if (hasPlayed == 0 && !EditorTestRun::IsInTestingMode) {
        // Creating the file first would hide whether one was there, so the question is whether it
        // existed before this launch. If it did, the player is asked, unless another dialog is
        // already open.
        SaveLoadJSON::CreateIfMissing();
        if (SaveLoadJSON::ExistedBeforeLaunch() && !MessageBox::IsShowingDialog()) OfferToRestoreHouseData();
        // Stored without waiting for the answer to the dialog, so the next launch takes the
        // ordinary loading branch.
        Preferences::SetInt("HasPlayed", 1);
        PlayerData::SaveAll();
    } else if (ShouldLoadData) {
        SaveLoadJSON::Load();
        // Before any balance is shown, so that what was paid for is there with it.
        HouseJournal::Replay();
    }
    // Needed after either branch to bring the houses in line with the data. While a restore
    // question is open this uses what is there now, and the answer sets them up again.
    SetUpHouses();
}

void csNurlaRun::OfferToRestoreHouseData() {
    // The answer comes after this method has returned, so the callback holds a Ref to the run
    // instead of relying on the caller. A response other than Yes or No changes no data but still
    // refreshes the houses.
    const auto answer = [run = Ref(this)](MsgBoxResponse response) {
        if (response == MsgBoxResponse::Yes) {
            SaveLoadJSON::Restore();
        } else if (response == MsgBoxResponse::No) {
            SaveLoadJSON::WriteDefault();
            SaveLoadJSON::Load();
            Log::Info("DEFAULT DATA!");
        }
        run->SetUpHouses();
    };
    MessageBox::Show("Restore Data?", "Do you want to restore your data?", MsgBoxType::YesNo, answer);
}

void csNurlaRun::SetUpHouses() {
    for (const Ref<ZubboRunHouses>& house : houses) house->SetUp();
}

// The selection is repaired first because the character data is looked up through it. Each result
// goes to the running game and to the player's data alike, so a level gained from a character
// stays when another is selected.
void csNurlaRun::LoadPowerupLevels() {
    m_GamePlayer->CharacterBikeManager->RepairSelection();
    const CharacterData& character = m_GamePlayer->CharacterBikeManager->SelectedCharacterData();
    // The last argument is the place in the character's power-up list: 0 magnet, 1 double jump, 2
    // score doubler, 3 glider. That list must keep this order.
    PlayerData::SetMagnet(GameData::MagnetLevel = HigherLevel(PlayerData::Magnet(), character, 0));
    PlayerData::SetDoubleJump(GameData::DoubleJumpLevel = HigherLevel(PlayerData::DoubleJump(), character, 1));
    PlayerData::SetScoreDoubler(GameData::ScoreDoublerLevel = HigherLevel(PlayerData::ScoreDoubler(), character, 2));
    PlayerData::SetGlider(GameData::GliderLevel = HigherLevel(PlayerData::Glider(), character, 3));
}

/// Activates whatever has arrived a frame later; a slower answer serves the next launch.
Routine csNurlaRun::FetchRemoteConfig() {
    RemoteConfig::Fetch();
    co_await NextFrame{};
    RemoteConfig::Activate();
}

// The theme's number is the index, so the list in the scene must follow the order of the enum.
// Null comes back for a number past the end and for an empty place, and callers have to expect it.
ZubboRunEnvironment* csNurlaRun::EnvironmentOf(enCellTheme theme) const {
    const auto index = static_cast<std::size_t>(theme);
    return index < environments.size() ? environments[index].Get() : nullptr;
}

// The environment under test, or that of the current house. Outside a test run currentHouse must
// be set already.
ZubboRunEnvironment* csNurlaRun::HomeEnvironment() const {
    return &*(EditorTestRun::IsInTestingMode ? EditorTestRun::testEnvironment : currentHouse->environment);
}

// A finished tutorial outranks the selection. With an unfinished one and a selection that matches
// none of the three, the sub-theme stays as it was.
void csNurlaRun::ChooseStartingSubTheme() {
    enCellSubTheme& subTheme = GameData::CurrentSubTheme;
    if (PlayerData::CompletedTutorial()) {
        subTheme = EditorTestRun::IsInTestingMode ? EditorTestRun::testSubTheme : enCellSubTheme::InnerCity;
    } else if (TUTORIAL_SELECTION == kFullTutorial) {
        subTheme = enCellSubTheme::Tutorial;
    } else if (TUTORIAL_SELECTION == kSecondTutorial) {
        subTheme = enCellSubTheme::Tutorial2;
    } else if (TUTORIAL_SELECTION == kQuickTutorial) {
        subTheme = enCellSubTheme::QuickTutorial;
        // The quick tutorial also starts from its first section with the gates set anew, so
        // calling this again in the middle of it takes the player back to the start.
        GameData::tutorialSection = 0;
        m_GamePlayer->SetGates(true, false, false, false);
    }
}

void csNurlaRun::InitialSetUp(ZubboRunEnvironment* enviro, NurlaRunObstacles* obs, enCellTheme theme) {
    if (EditorTestRun::IsInTestingMode) {
        // Overrides what ChooseStartingSubTheme picked, which could be a tutorial if the player
        // has not finished one. The cells then come from the environment under test and not from
        // the arguments.
        GameData::CurrentSubTheme = EditorTestRun::testSubTheme;
        CreateCells(HomeEnvironment(), HomeEnvironment()->ObstaclePack(), HomeEnvironment()->theme);
    } else {
        CreateCells(enviro, obs, theme);
    }
    Sky::SetCurrent(enviro->skybox);
    // Done after the cells are built, so that the first copies of obstacles and power-ups lie
    // ready in the pools before a run asks for them.
    CreateInitialObstacles();
    CreatePowerups();
}

// Starts a run on track that is already built, which is why RunAgain creates the cells before
// calling it. The counters for runs, visits and the character go up here, once per start.
void csNurlaRun::StartNewGame() {
    GameData::JustRun = true;
    hasPlayed = 1;
    ChooseStartingSubTheme();
    // The second tutorial's track stands already; what follows it is drawn from the full one's.
    if (GameData::CurrentSubTheme == enCellSubTheme::Tutorial2 && !PlayerData::CompletedTutorial()) {
        GameData::CurrentSubTheme = enCellSubTheme::Tutorial;
    }
    PlayerData::SetRunsDone(PlayerData::RunsDone() + 1);
    MenuPlay::PowerupFill::Reset();
    NMenuManager::Manager->ResetPlay();
    m_GamePlayer->CreatePlayer();
    GameData::GameState = GameState::Playing;
    GameAudioController::PlayMainMusic();
    NMenuManager::Manager->HideDeathRocketTilt();

    CountVisit(GameData::CurrentTheme);
    // Characters are selected from 0 but their run counters are numbered from 1, so character 0 is
    // counted under 1.
    const int number = PlayerData::CharacterSelected() + 1;
    PlayerData::SetTimesRanChar(number, PlayerData::TimesRanChar(number) + 1);
    if (PlayerData::CompletedTutorial()) {
        // Cleared on the component, from which EveryFrame copies the flag into the global one. An
        // unfinished tutorial keeps the flag as it is.
        IsInvincible = false;
        DestroyAndCreate();
    }
}

// Clears the old track, builds a new one and goes straight into a run. The special tile requests
// are dropped beforehand so that none left over shapes the new track.
void csNurlaRun::RunAgain() {
    KelvoEnvironmentManager::Instance().UnloadEnvironment(GameData::CurrentTheme);
    GameData::GotMysteryBoxThisRun = false;
    GameData::MysteryBoxChance = 0;
    ClearSpecialTileRequests();
    TearDownTrack();

    ZubboRunEnvironment* next = HomeEnvironment();
    // A home in Park is swapped for a draw among the first four environments, which can land on
    // Park again. A test run keeps the environment it was asked to test.
    if (next->theme == enCellTheme::Park && !EditorTestRun::IsInTestingMode) {
        next = environments.at(Random::Range(0, kTownThemes));
    }
    // TearDownTrack has just pointed the loader at the house's own environment through ResetData,
    // so it must be set again for the one chosen here before cells are created.
    DWSegmentLoader::SetNewEnvironment(next);
    CreateCells(next, next->ObstaclePack(), next->theme);
    StartNewGame();
}

// Replaces the run's track with a fresh one at home and switches to the street sounds. It does not
// change the game state, which is left to the caller.
void csNurlaRun::EndGame() {
    TearDownTrack();
    ZubboRunEnvironment* home = HomeEnvironment();
    DWSegmentLoader::SetNewEnvironment(home);
    CreateCells(home, home->ObstaclePack(), home->theme);
    GameAudioController::PlayAmbientStreet();
}

// Puts the runner's modifiers and speed back to their starting values, then removes the track.
// Both RunAgain and EndGame build new cells right after it, and those must not inherit a boost.
void csNurlaRun::TearDownTrack() {
    m_GamePlayer->onScaffold = false;
    m_GamePlayer->TunnelBoost = false;
    m_GamePlayer->boostMult = 1;
    GameData::PlayerRunSpeed = GameConstants::MinSpeed;
    DestroyAllCells();
    // The pools are emptied after the cells are destroyed, not before, so that the cells are taken
    // apart while the pools still stand.
    PoolingManager::_NUKE();
    // A shared pointer: left in place, it would keep the runner's old cell alive after the list
    // has let go of it.
    GameData::PlayerCurrentCell = nullptr;
    ResetData();
}

// Forgets the segments, the queued tiles and the cells, then aims the loader at the house's
// environment. It builds no track, so a caller has to create cells afterwards.
void csNurlaRun::ResetData() {
    QNSegmentManager::ResetData();
    GameData::TileSpawnList.clear();
    m_cells.clear();
    DWSegmentLoader::SetNewEnvironment(currentHouse->environment);
    KelvoEnvironmentManager::Instance().LoadEnvironment(GameData::CurrentTheme);
    ChooseStartingSubTheme();
    GameData::DistanceThisRun = 0;
}

// Builds the model now, or through CreateChar at the end of the frame when fromCoroutine is set.
// In the second case the model is not there yet when this returns.
void csNurlaRun::CreateCharacter(bool fromCoroutine, bool fromMenu) {
    if (fromCoroutine) {
        StartRoutine(CreateChar(fromMenu));
    } else {
        m_GamePlayer->CreateCharacterModel(fromMenu);
    }
}

Routine csNurlaRun::CreateChar(bool fromMenu) {
    co_await GameData::waitForEndOfFrame;
    m_GamePlayer->CreateCharacterModel(fromMenu);
}

// True when one remaining step of one upgrade is within the balance for its currency; costs are
// not added up. Steps before upgradeStep are skipped, a negative step counts as 0, and an upgrade
// with no steps left adds nothing. With costs of 100, 200 and 300, step 1 and a balance of 250,
// the 200 decides it.
bool csNurlaRun::CanAffordCurrentHouse() const {
    return std::ranges::any_of(currentHouse->upgrades, [](const HouseUpgrade& upgrade) {
        // Each upgrade is held against its own currency: coins for the Coins type, gems for the
        // rest.
        const int balance =
            upgrade.upgradeType == UpgradeType::Coins ? GameData::localCoinsToSpend : GameData::gemsToSpend;
        return std::ranges::any_of(upgrade.upgradeCosts | std::views::drop(std::max(upgrade.upgradeStep, 0)),
                                   [balance](const UpgradePaymentType& step) { return step.cost <= balance; });
    });
}
