// A fatal hit, the resurrection that may follow it, and the end of the run.

#include "run/player/GamePlayer.h"

#include <fmt/format.h>

#include "core/GameAudioController.h"
#include "core/GameConstants.h"
#include "core/GameData.h"
#include "core/Inventory.h"
#include "core/PlayerData.h"
#include "menus/NMenuManager.h"
#include "platform/analytics/Analytics.h"
#include "platform/config/RemoteConfig.h"
#include "platform/render/Camera.h"
#include "progression/Achievements.h"
#include "progression/DailyTaskManager.h"
#include "progression/Mission.h"
#include "run/OptionalObject.h"
#include "run/animation/PlayerAnimation.h"
#include "run/camera/GameCamera.h"
#include "run/csNurlaRun.h"
#include "run/player/PlayerMovement.h"
#include "run/player/RunTime.h"
#include "services/rating/RateMeMenu.h"
#include "track/pickups/Tokens.h"
#include "track/stCell.h"

namespace {

constexpr float kDeathSeconds = 1.6f;
constexpr float kResurrectionSeconds = 0.5f;
constexpr float kEarlyDeathSeconds = 10;
/// A resurrection that resumes earlier in its cell than this gives no second chance.
constexpr float kWindowFromProgress = 0.3f;
constexpr int kLaunchesBeforeRating = 2;
constexpr int kRunsBeforeRating = 6;
constexpr float kExperiencePerLevel = 100;

// Spaces and punctuation in the names become underscores: tile "Street 1" and object "Barrel:2"
// are logged as "Street_1_Barrel_2". Without an object, or for the one named pause_quit, nothing
// is logged.
void LogDeath(const SceneObject* hitObject) {
    if (!hitObject || hitObject->Name() == "pause_quit") return;
    const stCell* cell = GameData::PlayerCurrentCell.get();
    std::string place = fmt::format("{}_{}", cell ? cell->TileName() : std::string_view(), hitObject->Name());
    std::ranges::replace_if(
        place, [](char c) { return std::string_view(" :-.$#[]/").find(c) != std::string_view::npos; }, '_');
    Analytics::LogEvent("Died", "deathtile", place);
}

/// A new player's first runs end on the results alone, which teach the way home.
constexpr int kDeathsBeforeMissionsAreSettledAtTheEnd = 2;

bool AMissionWaitsToBeSettled() {
    if (PlayerData::TimesDied() < kDeathsBeforeMissionsAreSettledAtTheEnd) return false;
    return std::ranges::any_of(std::array{Mission::CurrentMissionA, Mission::CurrentMissionB, Mission::CurrentMissionC},
                               [](int index) { return Mission::OneStarMissions.at(index).IsComplete(); });
}

void ResetOneRunGoals() {
    Mission::ResetOneRunMissions();
    Achievements::ResetOneRunAchievements();
}

// Both counts must be reached, and a stored answer of 1, which ShowResults writes once it has
// shown the prompt, rules out another.
bool RatingIsDue() {
    return PlayerData::AskedToRate() != 1 && PlayerData::NumTimesPlayed() >= kLaunchesBeforeRating &&
           PlayerData::TimesDied() >= kRunsBeforeRating;
}

}  // namespace

// Sorts a hit into one of three ends: the shield absorbs it, a forced death abandons the run at
// once, or the death animation starts and leads on to a resurrection or the results. For a runner
// already dead only a forced death counts, so the run can still be abandoned while the animation
// plays or the resurrection prompt is open.
void GamePlayer::KillPlayer(bool forceDeath, SceneObject* hitObject, bool instantKill) {
    if (!m_RunIsUnderWay) return;
    if (dead || currentPlayerState == PlayerState::Dead) {
        if (forceDeath) AbandonRun();
        return;
    }
    Camera::Main()->fieldOfView = GameCamera::runningFOV;
    PlaceIfSet(DeathParticles, PlayerTransform->Position() + Axis::Up * 0.5f);
    if (!onSlide && !forceDeath) SwitchIfSet(DeathParticles, true);
    // Counts early deaths in a row: a hit after 8 seconds of running adds one, and a hit after 12
    // sets the count back to 0.
    timesDiedEarly = timeRunning < kEarlyDeathSeconds ? timesDiedEarly + 1 : 0;
    CheckWhichCharacterUsed();
    Achievements::AddProgressToAchievements(AchievementType::Crash, 1);
    // A wall kills through the shield, just as an instant kill does.
    const bool instant = instantKill || (hitObject && hitObject->Tag() == "Wall");
    if (ShieldIsOn() && !forceDeath && !instant) return AbsorbHit();

    dead = true;
    DetachPortalAnim();
    // The part of the current cell already covered is credited here: at a progress of 0.5 that is
    // half of DistancePerTile, with any fraction dropped.
    GameData::AddDistanceToRun(static_cast<int>(GameData::PlayerTimer * GameConstants::DistancePerTile));
    if (forceDeath) return AbandonRun();
    GameData::PickupMultipier = 1;
    LogDeath(hitObject);
    StartRoutine(PlayDeathAnimation());
}

void GamePlayer::AbsorbHit() {
    playerMovement->m_PlayerSlide = 0;
    ClearTrackAhead();
    PuffSmoke();
    LoseShield();
    Stumble(true, false);
}

/// The run's coins are lost.
void GamePlayer::AbandonRun() {
    ResetOneRunGoals();
    FinishRun();
    GameData::IsScoreBoosting = false;
    // The consumables used are stored even so. SavePlayerData, which banks the coins, distance and
    // best score, is not called on this path.
    SaveToPrefs();
    DailyTaskManager::Manager->Save();
    PlayerData::SaveAll();
}

void GamePlayer::FinishRun() {
    // With this flag down, KillPlayer, OnMenuResurrect and SendToDeathMenu return at once, so a
    // late call cannot end or revive the run a second time.
    m_RunIsUnderWay = false;
    dead = false;
    // The death animation may itself be the caller, by way of SendToDeathMenu; it awaits nothing
    // more after that call.
    StopAllRoutines();
    ResetPlayerData();
    ResetPowerups();
    ResetTutorial();
    ShowNewChestPanel(false);
    // Invincibility is held in two flags, one global and one on the run's controller, and they
    // have to fall together.
    GameData::IsInvincible = nurlaRunClass->IsInvincible = false;
    GameAudioController::Instance->ResetSounds();
    CleanupPlayerObjects();
}

Routine GamePlayer::PlayDeathAnimation() {
    CancelFlight();
    playerAnim->Flying = false;
    for (const auto& object : {m_PlayerShadow, SlideParticles, GrindSparkParticles}) SwitchIfSet(object, false);
    currentPlayerState = PlayerState::Dead;
    playerAnim->PlayDeathAnim(deathAnim);
    nurlaRunClass->StopObstacleMovement();
    co_await WaitRunSeconds(kDeathSeconds);
    if (!RunIsOn()) co_return;

    if (GameData::IsResurrectionActive) GameData::PlayerCurrentCell->RezUsedOnCell = true;
    // The run ends without an offer when gems are not in use or the player has died too seldom:
    // with a remote value of 3, a TimesDied of 2 leads to the results and 3 goes on to the checks
    // below. A death while a resurrection is still active is then undone without the prompt.
    if (!GameConstants::UsingGems() || PlayerData::TimesDied() < RemoteConfig::GetInt("FirstReviveDeath")) {
        SendToDeathMenu();
    } else if (GameData::IsResurrectionActive) {
        OnMenuResurrect();
    } else {
        OpenResurrectionPrompt();
    }
}

void GamePlayer::OpenResurrectionPrompt() {
    m_IsInResurrectionMenu = true;
    NMenuManager::Manager->OpenResurrectionMenu();
}

void GamePlayer::OnMenuResurrect() {
    if (m_RunIsUnderWay) StartRoutine(WaitForResurrection());
}

Routine GamePlayer::WaitForResurrection() {
    NMenuManager::Manager->OpenResurrectionWhiteBack();
    co_await WaitRunSeconds(kResurrectionSeconds);
    if (!RunIsOn()) co_return;

    dead = onScaffold = m_IsInResurrectionMenu = false;
    boostMult = 1;
    // The run resumes at the spawn speed, not at the speed it had when the runner died.
    GameData::PlayerRunSpeed = GameData::PlayerSpawnSpeed;
    SwitchIfSet(PunchThroughLightning, false);
    SwitchIfSet(m_PlayerShadow, true);
    NMenuManager::Manager->CloseResurrectionWhiteBack();
    currentPlayerState = PlayerState::Running;
    // The runner takes its direction from the current cell in here, so this comes before
    // CreateResurrectionCells works on the chain.
    ActivatePaidResurrection();
    nurlaRunClass->CreateResurrectionCells();
    AttachPortalAnim();
}

void GamePlayer::ActivatePaidResurrection() {
    // While this is set, PlayDeathAnimation revives the runner again without asking.
    GameData::IsResurrectionActive = true;
    m_PlayerDirection = GameData::PlayerCurrentCell->CellDirection;
    if (!ShieldIsOn()) AttachIfSet(m_PlayerHoverBoard, PlayerTransform);
    ResetPlayerHeight();
    playerAnim->m_playerAnimationState = PlayerAnimation::AnimationState::RUNNING;
    NMenuManager::Manager->OnResurrectionUsed();
}

/// A second death on the cell of a resurrection is undone for free.
void GamePlayer::UpdateResurrectionTimers() {
    if (!GameData::IsResurrectionActive) return;
    // Resumed at a progress of 0.6, the second chance stands while the runner finishes that cell,
    // and goes when the next cell starts the progress from a low value again.
    if (GameData::PlayerTimer < kWindowFromProgress) {
        GameData::IsResurrectionActive = false;
    } else {
        GameData::PlayerCurrentCell->RezUsedOnCell = true;
    }
}

void GamePlayer::OnUsedResurrection() {
    GameData::IsResurrectionActive = false;
    SwitchIfSet(m_PlayerDeathRocket, false);
}

void GamePlayer::SendToDeathMenu() {
    if (!m_RunIsUnderWay) return;
    Camera::Main()->fieldOfView = GameCamera::runningFOV;
    PlayerData::SetSavedNumberOfRuns(++GameData::SavedNumberOfRuns);
    Achievements::AddExactProgressToAchievements(AchievementType::CollectExactCoins,
                                                 static_cast<float>(GameData::CoinsCollectedOnRun));
    nurlaRunClass->StopObstacleSounds();
    ResetOneRunGoals();
    // ResetPlayerData leaves the run's coins, distance and score alone, because SavePlayerData
    // still reads them below. Clearing them there would bank an empty run.
    FinishRun();
    GameData::GameState = GameState::Death;
    // FinishRun has just put the state back to Running, so this has to follow it.
    currentPlayerState = PlayerState::Dead;

    SavePlayerData();
    PlayerData::SaveAll();
    // The ride is counted after the one-run goals were reset and before ShowResults looks for
    // finished missions, so a mission completed by this very run is settled straight away.
    Mission::AddProgressToMissions(MissionType::PlayGame, 1);
    Mission::SaveAll();
    ShowResults();
    // The end of the run flushes once, above; this second flush keeps what it changes after that one, the run's ride of
    // the missions and ShowResults' AskedToRate, so that a kill on the results screen loses neither
    // (tests/play/run-end-save).
    PlayerData::SaveAll();
}

void GamePlayer::ShowResults() {
    // A mystery box has no card to show, but it does keep the rating prompt for another run. So does Santa, whose
    // reveal must lie over the results.
    const bool gotMysteryBox = std::exchange(GameData::GotMysteryBoxThisRun, false);
    if (!gotMysteryBox && !GameData::UnlockedSanta && RateMe && RatingIsDue()) {
        RateMe->ShowRateMeMenu();
        PlayerData::SetAskedToRate(1);
    }
    // The prompt opens the results itself when it closes. A mission finished in the run is settled in front of the
    // player first; that screen leads on to the results.
    if (!RateMe || !RateMe->Parent->IsActive()) {
        if (AMissionWaitsToBeSettled()) {
            NMenuManager::Manager->DisplayMissionCompleteMenu(gotMysteryBox);
        } else {
            NMenuManager::Manager->OnDeathMenuShow(false);
        }
    }
    if (GameData::UnlockedSanta) NMenuManager::Manager->DisplayMenuCardCharacterUnlock(TokenType::SANTA);
}

void GamePlayer::SavePlayerData() {
    const int coins = GameData::CoinsCollectedOnRun;
    const int metres = GameData::DistanceThisRun;
    PlayerData::SetTotalDistance(PlayerData::TotalDistance() + metres);
    // With 120 coins from the run, a total of 1000 becomes 1120, a best of 150 stays as it is, and
    // the inventory gains 120.
    PlayerData::SetTotalCoins(PlayerData::TotalCoins() + coins);
    GameData::RunCoinsBanked = true;
    PlayerData::SetMostCoins(std::max(PlayerData::MostCoins(), coins));
    PlayerData::SetFurthestDistance(std::max(PlayerData::FurthestDistance(), metres));
    Inventory::Add(Goods::Coins, coins);
    DailyTaskManager::Manager->Save();
    SaveToPrefs();
    Mission::SaveAll();
    Achievements::SaveAll();

    // A score that only equals the best stops here, with no event and no high score flag. What is
    // stored above applies to each run that reaches this method.
    if (GameData::ScoreThisRun <= PlayerData::BestScore()) return;
    Analytics::LogEvent("new_highscore", "highscore", GameData::ScoreThisRun);
    PlayerData::SetBestScore(GameData::ScoreThisRun);
    GameData::BestScore = static_cast<int>(GameData::ScoreThisRun);
    GameData::HitHighscore = true;
}

/// What the run used of its consumables reaches the saved record only here.
void GamePlayer::SaveToPrefs() {
    Inventory::StoreRunCopies();
}

void GamePlayer::ResetPlayerData() {
    GameData::MysteryBoxChance = 0;
    GameData::HelicopterMod = 1;
    GameData::PlayerRunSpeed = GameData::PlayerSpawnSpeed = GameConstants::MinSpeed;
    GameData::MagnetTimeRemaining = GameData::CoinMultiplierTimeRemaining = GameData::ScoreMultiplierTimeRemaining = 0;
    GameData::IsResurrectionActive = GameData::IsSuperResurrectionActive = false;
    GameData::IsSuperBoosting = GameData::ShouldDeathRocket = false;
    GameData::BoughtResurrectionsThisRun = 0;
    GameData::TileForceSpawnList.clear();
    // The movement is overwritten in place, so the object itself stays the same one. There is none
    // until CreatePlayer has made it.
    if (playerMovement) *playerMovement = {};
    timeRunning = m_Stumble = 0;
    m_IsInResurrectionMenu = false;
    currentPlayerState = PlayerState::Running;
}

// What goes beyond a level is not carried over: 90 and a gain of 25 make 115, which raises the
// multiplier by one and leaves 0. However large the amount, one call raises it once at most.
void GamePlayer::AddExperience(int amount) {
    const float experience = PlayerData::CurrentEXP() + static_cast<float>(amount);
    const bool levelUp = experience >= kExperiencePerLevel;
    PlayerData::SetCurrentEXP(levelUp ? 0 : experience);
    if (levelUp) PlayerData::SetIntSecure("CurrentMultiplier", ++Mission::CurrentMultiplier);
}
