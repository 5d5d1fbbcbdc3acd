// The power-ups that take hold of the runner itself: the hoverboard, the glider and the super boost.

#include "run/player/GamePlayer.h"

#include "core/GameAudioController.h"
#include "core/GameData.h"
#include "core/Inventory.h"
#include "core/PlayerData.h"
#include "menus/NMenuManager.h"
#include "menus/hud/MenuPlay.h"
#include "platform/base/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Button.h"
#include "progression/Mission.h"
#include "run/OptionalObject.h"
#include "run/animation/PlayerAnimation.h"
#include "run/csNurlaRun.h"
#include "run/player/PlayerMovement.h"
#include "run/player/RunTime.h"
#include "run/props/HelmetController.h"
#include "track/coins/GameCoinManager.h"
#include "track/stCell.h"

namespace {

using AnimationState = PlayerAnimation::AnimationState;

constexpr float kLaunchVelocity = 10;
/// No coins are laid for the end of a flight, which would come down before it reached them.
constexpr float kSecondsWithoutCoins = 1.8f;
constexpr float kSuperBoostSeconds = 4;

MenuPlay& Hud() {
    return *NMenuManager::Manager->m_MenuPlay;
}

void ShowHoverboardButton(bool shown) {
    Hud().HoverboardBtn->Object().SetActive(shown);
}

/// Every glider of a run flies longer than the one before.
float FlightSeconds() {
    // StartFlight raises GliderPower before this is read, so the first flight after a reset has
    // power 1. With a length of 2 and a base of 5, flights last 7, 9 and then 11 seconds.
    // GliderLevel must be a valid index into the lengths.
    return PlayerData::GliderLengths[GameData::GliderLevel] * GameData::GliderPower + GameData::BaseGlider;
}

}  // namespace

void GamePlayer::OnTapReceived() {
    NMenuManager::Manager->TapGlider(currentPlayerState);
}

// Only shows or hides the button to match canDoubleTap; the board itself is raised by
// ActivateHoverboard.
void GamePlayer::OnDoubleTap() {
    ShowHoverboardButton(canDoubleTap);
}

bool GamePlayer::ShieldIsOn() const {
    return helmetController && helmetController->IsActive();
}

// Call only when ShieldIsOn is true, as Drown does, because helmetController is used here without
// a check.
void GamePlayer::LoseShield() {
    HideHoverboard();
    helmetController->HideHelmet();
    GameAudioController::PlayHelmetLost();
}

void GamePlayer::ActivateHoverboard() {
    canDoubleTap = HoverboardIsAllowed();
    if (!canDoubleTap) return;
    ShowHoverboardButton(true);
    if (!GameData::PlayerCurrentCell || cooldownActive || currentPlayerState == PlayerState::Flying) return;

    const std::string_view tile = GameData::PlayerCurrentCell->TileName();
    if (tile.starts_with("Tutorial") && tile.ends_with("DoubleTap")) {
        // The lesson needs a board to raise, so a player who has none is lent one before
        // ShowHelmet is tried.
        if (GameData::HelmetQuantity() <= 0) Inventory::LendInRun(Goods::Hoverboards);
        oldCellName.clear();  // so that the HUD does not give this tile the name of the lesson before
        BlankTileName();
    }
    // Boards are counted below only when the helmet was really shown, so a refused attempt adds
    // nothing to the run's count or the player's total.
    if (!helmetController || !helmetController->ShowHelmet()) return;
    ++GameData::BoardsUsedOnRun;
    PlayerData::SetBoardsUsed(PlayerData::BoardsUsed() + 1);
    SetupHoverboardHolder();
}

/// Also puts the HUD's buttons and hint as they should be for the answer.
bool GamePlayer::HoverboardIsAllowed() {
    const bool playing = GameData::GameState == GameState::Playing;
    if (PlayerData::CompletedTutorial() && playing && currentPlayerState != PlayerState::Dead) {
        // With the tutorial behind the player, the button and the answer always agree: no power-up
        // showing on the HUD and no cooldown.
        const bool allowed = !Hud().PowerupsActive() && !cooldownActive;
        ShowHoverboardButton(allowed);
        return allowed;
    }
    SwitchIfSet(Hud().FingerTap, false);
    // The tile is looked up only while playing, so a call at any other time doesn't touch the
    // current cell.
    const std::string_view tile = playing ? GameData::PlayerCurrentCell->TileName() : std::string_view();
    if (!tile.starts_with("Tut") || !(tile.ends_with("DoubleTap") || tile.ends_with("FreeMove"))) return false;
    Hud().PauseButton->Object().SetActive(true);
    LogTutorialMilestone("DoubleTap");
    return true;
}

void GamePlayer::UpdateHoverboardCooldown() {
    // The flag drops one call after the time runs out: with 0.01 seconds left, a frame of 0.02
    // leaves -0.01, and the next call ends the cooldown.
    cooldownActive = cooldownActive && currentBoardCDTime >= 0;
    canDoubleTap = !cooldownActive;
    if (cooldownActive) {
        currentBoardCDTime -= Clock::DeltaTime();
        ShowHoverboardButton(false);
    } else if (Hud().PauseButton->Object().IsActiveInScene()) {
        ShowHoverboardButton(true);
    }
}

void GamePlayer::StartFlight() {
    if (currentPlayerState == PlayerState::SuperBoost || currentPlayerState == PlayerState::Dead) return;
    NMenuManager::Manager->TapGlider(currentPlayerState);
    // Must come before the new routines start. A countdown left from an earlier flight would end
    // this one early, and LevelOutFlight would not start another while it ran.
    CancelFlight();
    currentPlayerState = PlayerState::Flying;
    playerMovement->m_PlayerJumpVelocity = kLaunchVelocity;
    // Raised before OpenGlider starts, since that routine works out the flight's length from it.
    GameData::GliderPower += 1;
    m_GliderOpening = StartRoutine(OpenGlider());

    TunnelBoost = false;
    ClearCell(*GameData::PlayerCurrentCell);
    if (const auto next = GameData::PlayerCurrentCell->GetNextCell()) ClearCell(*next);
}

Routine GamePlayer::OpenGlider() {
    if (GameData::HelmetTimeRemaining > 0) {
        playerAnim->StopHoverboard();
        OnDoubleTap();
    }
    playerAnim->m_playerAnimationState = AnimationState::FLYING;
    canGenerateFlyCoins = true;
    // A first value for the opening; StopFlying sets the full length again when its countdown
    // begins.
    gliderTimeRemaining = FlightSeconds();

    co_await WaitRunSeconds(0.1f);
    // The run can end during either wait, so each step checks again before it touches the
    // animation or plays a sound.
    if (RunIsOn()) playerAnim->OpenGlider();
    co_await WaitRunSeconds(0.2f);
    if (RunIsOn()) GameAudioController::PlayGliderOpen();
}

void GamePlayer::LevelOutFlight() {
    Mission::AddProgressToMissions(MissionType::HitMegaRamp, 1);
    currentPlayerState = PlayerState::Flying;
    // Repeated calls leave a running countdown alone, so they can't lengthen the flight, though
    // each one adds mission progress.
    if (!m_Glide.IsRunning()) m_Glide = StartRoutine(StopFlying());
}

Routine GamePlayer::StopFlying() {
    // Kept apart from gliderTimeRemaining, which is used up by the loop, so that EndFlight can
    // credit the whole flight to the mission.
    const float seconds = FlightSeconds();
    for (gliderTimeRemaining = seconds; gliderTimeRemaining > 0;) {
        gliderTimeRemaining -= RunDeltaTime();
        // A flight of 5 seconds lays coins for the first 3.2. Clearing firstCoins makes
        // CreateCoinRings begin a fresh trail next time.
        if (gliderTimeRemaining < kSecondsWithoutCoins) canGenerateFlyCoins = firstCoins = false;
        co_await GameData::waitForEndOfFrame;
        // Leaves without EndFlight, so a run that is over earns no mission progress and sets no
        // state back to Running.
        if (!RunIsOn()) co_return;
    }
    const std::shared_ptr<stCell> next = GameData::PlayerCurrentCell->GetNextCell();
    const bool beforeTransition = next && next->CellType == enCellType::AreaTransition;
    if (!beforeTransition && currentPlayerState == PlayerState::Flying) {
        ClearTrackAhead();
        if (PlayerData::CompletedTutorial()) StartRoutine(DropThroughCloud());
    }
    // Has to stay the last step: EndFlight stops m_Glide, which is the handle of this very
    // routine.
    EndFlight(seconds);
}

Routine GamePlayer::DropThroughCloud() {
    const auto holdBeforeCamera = [this] {
        constexpr float kAhead = 3;  // near enough to fill the view
        const Camera* camera = Camera::Main();
        if (!camera) return;
        GlideCloud->Object().SetPosition(camera->Object().Position() + camera->Object().Forward() * kAhead);
        GlideCloud->Object().SetRotation(camera->Object().Rotation());
    };
    if (!GlideCloud) co_return;
    // Placed before it is played, because PlayAt is given the cloud's own position.
    holdBeforeCamera();
    PlayAt(*GlideCloud, GlideCloud->Object().Position());
    while (true) {
        co_await GameData::waitForEndOfFrame;
        // The cloud may vanish or the run may end during the wait, so both are tested again in
        // each frame before the cloud is moved along with the camera.
        if (!RunIsOn() || !GlideCloud || !GlideCloud->IsPlaying()) co_return;
        holdBeforeCamera();
    }
}

void GamePlayer::EndFlightBeforeTunnel() {
    const std::shared_ptr<stCell> next = GameData::PlayerCurrentCell->GetNextCell();
    if (!next || next->cellSubTheme != enCellSubTheme::Tunnel) return;
    Log::Info("STOP FLY");
    // Zero seconds: a flight cut short by a tunnel adds nothing to the mission for time in the
    // clouds.
    EndFlight(0);
    // Started after EndFlight, whose CancelFlight would otherwise stop it at once.
    m_AfterGlide = StartRoutine(StopFlyingNow());
}

/// Tidies up after a flight that was cut short.
Routine GamePlayer::StopFlyingNow() {
    co_await WaitRunSeconds(3);
    if (!RunIsOn()) co_return;
    GameData::PlayerCurrentCell->RemoveFlyingCoins();
    co_await WaitRunSeconds(15);
    if (!RunIsOn()) co_return;
    // Only if the board and the shield disagree, or it would cut off whatever move is being made.
    if (ShieldIsOn() == PlayerAnimation::onHoverboard) co_return;
    if (!ShieldIsOn()) co_return playerAnim->StopHoverboard();
    playerAnim->StartHoverboard();
    OnDoubleTap();
}

// Sets any runner that isn't dead to Running, so callers must be sure that a flight is on. A dead
// runner keeps its state and pose, while the meters and coins are still cleared up.
void GamePlayer::EndFlight(float seconds) {
    CancelFlight();
    Mission::AddProgressToMissions(MissionType::SecondsInClouds, seconds);
    if (currentPlayerState != PlayerState::Dead) {
        currentPlayerState = PlayerState::Running;
        playerAnim->StopGlide();
        playerMovement->m_TargetTilt = 0;
    }

    NMenuManager& menus = *NMenuManager::Manager;
    menus.HideGliderMeter();
    menus.HideTapGlider();
    menus.HiderTiltGlider();
    // Each of these writes to the disk.
    if (!PlayerData::BeenOnHill()) PlayerData::SetBeenOnHill(true);
    if (!PlayerData::Glided()) PlayerData::SetGlided(true);
    GameAudioController::PlayGliderClose();
    // The glide took the board's animation away, so a shield that outlasted the flight gets it
    // back.
    if (ShieldIsOn()) playerAnim->StartHoverboard();
}

/// Forgets whatever the last flight still had to do.
void GamePlayer::CancelFlight() {
    for (const RoutineHandle& routine : {m_GliderOpening, m_Glide, m_AfterGlide}) routine.Stop();
    canGenerateFlyCoins = firstCoins = false;
    gliderTimeRemaining = 0;
}

void GamePlayer::StartSuperBoost() {
    GameData::IsSuperBoosting = false;
    if (currentPlayerState == PlayerState::Dead) return;
    // EndFlight leaves the state at Running, so it has to come before SuperBoost is set.
    if (currentPlayerState == PlayerState::Flying) EndFlight(0);
    currentPlayerState = PlayerState::SuperBoost;
    playerAnim->PlayBoost();
    GameData::SuperBoostTime = kSuperBoostSeconds;
    // A second boost restarts the 4 seconds instead of adding to them. Stopping the old routine
    // also keeps its closing step from switching off invincibility in the middle of the new boost.
    m_SuperBoost.Stop();
    m_SuperBoost = StartRoutine(EndSuperBoost());
}

Routine GamePlayer::EndSuperBoost() {
    while (GameData::SuperBoostTime > 0) {
        // Set again in every frame because other code clears it, such as ShowNewChestCollected
        // when it ends the tutorial.
        nurlaRunClass->IsInvincible = true;
        // Repeated each frame so that cells which join the track during the boost lose their coins
        // too.
        for (const auto& cell : nurlaRunClass->m_cells) {
            cell->RemoveCoins();
            cell->RemoveFlyingCoins();
        }
        boostMult = helicopterSpeed;
        GameData::SuperBoostTime -= RunDeltaTime();
        co_await GameData::waitForEndOfFrame;
    }
    Log::Info("FINISHED BOOSTING");
    currentPlayerState = PlayerState::Running;
    ResetProbes();
    GameData::ScoreThisRun = static_cast<float>(OnSuperBoostEndScore);
    for (const MeshRenderer* mesh : PlayerTransform->GetAllInChildren<MeshRenderer>()) {
        if (!mesh->joints.empty()) mesh->Object().SetLayer(0);
    }

    // Invincibility outlasts the boost by 1.5 seconds, which gives the player time to react to
    // obstacles again.
    co_await WaitRunSeconds(1.5f);
    nurlaRunClass->IsInvincible = false;
    Log::Info("FINISHED BOOSTING 2");
}

/// Nothing that was gained in one run carries over into the next.
void GamePlayer::ResetPowerups() {
    CancelFlight();
    GameData::MagnetTimeRemaining = GameData::CoinMultiplierTimeRemaining = GameData::ScoreMultiplierTimeRemaining = 0;
    GameData::DoubleJumpTimeRemaining = GameData::BoostingTimeRemaining = GameData::HelmetTimeRemaining = 0;
    // With GliderPower at 0, the next run's first flight is back at its shortest.
    GameData::SuperBoostTime = GameData::GliderPower = 0;
    GameData::IsBoosting = GameData::IsSuperBoosting = false;
    GameData::CoinMultiplier = GameData::PickupMultipier = 1;
    CoinManager->RefreshLooks();
    TunnelBoost = cooldownActive = false;
    // Agrees with the cooldown cleared above, from which UpdateHoverboardCooldown works out the
    // same flag.
    canDoubleTap = true;
    boostMult = 1;
}
