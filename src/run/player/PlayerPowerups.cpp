/*
 * Gives the runner the power-ups that come within reach and runs their timers down again.
 * UpdatePowerUpCollisions passes an entry of the current cell to Collect, which lets Apply carry
 * out the effect for its type and then counts it. A timed effect sets its remaining seconds in
 * GameData, and UpdatePowerups later takes the elapsed seconds off and undoes what has run out.
 * Since the times are kept in GameData, Start does not reset them; it hands over the props to show
 * and hide, so it belongs before the first pickup.
 */
#include "run/player/PlayerPowerups.h"

#include <algorithm>

#include "core/AudioManager.h"
#include "core/GameAudioController.h"
#include "core/GameData.h"
#include "core/PlayerData.h"
#include "menus/NMenuManager.h"
#include "menus/home/MenuEvents.h"
#include "menus/hud/MenuPlay.h"
#include "metagame/characters/CharacterData.h"
#include "platform/base/Log.h"
#include "platform/render/ParticleEffect.h"
#include "progression/Achievements.h"
#include "progression/Mission.h"
#include "run/OptionalObject.h"
#include "run/csNurlaRun.h"
#include "run/player/GamePlayer.h"
#include "run/player/Reach.h"
#include "run/props/HelmetController.h"
#include "run/props/JetpackController.h"
#include "run/props/KelvoCharaceBikeManager.h"
#include "track/coins/GameCoinManager.h"
#include "track/environments/ZubboRunEnvironment.h"
#include "track/pickups/PowerUpObject.h"
#include "track/pickups/Tokens.h"
#include "track/stCell.h"

namespace {

/// By boost level.
constexpr std::array kBoostSeconds{1.25f, 1.5f, 1.75f, 2.f, 2.25f, 2.5f, 2.75f};
/// The magnet, the score multiplier and the jetpack.
constexpr int kCountedPowerups = 3;

// Asked again at each pickup, so a duration follows the character that is selected at that moment.
const CharacterData& Character() {
    return KelvoCharaceBikeManager::Instance->SelectedCharacterData();
}

// The time is replaced, not added to: with 3 seconds left, a pickup worth 10 leaves 10 and not 13.
void StartTimer(PowerUpType type, float& timer, float seconds) {
    timer = seconds;
    NMenuManager::Manager->m_MenuPlay->ActivatePowerup(type, seconds);
    GameAudioController::PlayPowerupPickup();
}

/// True when it has just run out.
bool CountDown(float& timer, float seconds) {
    // A spent timer fails the first test and is not touched again, so the end is reported once.
    // With 0.01 left and a step of 0.02 the timer goes to -0.01 and the result is true; the next
    // call gives false.
    return timer > 0 && (timer -= seconds) <= 0;
}

// The power-up is marked before the count is read, so the check sees a count that can already
// include this one.
void CountTowardsGoals(void (*markAsTried)(bool)) {
    Mission::AddProgressToMissions(MissionType::PickUpPowerup, 1);
    markAsTried(true);
    if (PlayerData::NumDiffPowerupsUsed() != kCountedPowerups) return;
    Achievements::AddProgressToAchievements(AchievementType::UseAllPowerups, 1);
    // The stored 4 no longer equals 3, so later pickups return at the check above instead of
    // adding to the achievement again.
    PlayerData::SetNumDiffPowerupsUsed(kCountedPowerups + 1);
}

void SetCoinMultiplier(int multiplier) {
    // EndMultipliers comes here on each update without a running timer. Comparing with the old
    // value keeps that from refreshing the coins again and again.
    if (std::exchange(GameData::CoinMultiplier, multiplier) != multiplier)
        GameCoinManager::GetInstance()->RefreshLooks();
}

void StartBoost() {
    if (GamePlayer::GamePlayerPlayerState() == PlayerState::SuperBoost) return;
    GameData::IsBoosting = true;
    AudioManager::Manager->PlaySoundLooping(GameAudioController::Instance->SmashThroughBoostSFX);
    const auto level = static_cast<std::size_t>(GameData::BoostLevel);
    // A negative level becomes a huge unsigned number, so the one comparison covers both ends of
    // the table. Level 2 gives 1.75 seconds; a level outside the table leaves the remaining time
    // as it was.
    if (level < kBoostSeconds.size()) GameData::BoostingTimeRemaining = kBoostSeconds[level];
}

void CollectPresent() {
    GameAudioController::PlayMysteryCardPickup();
    Tokens& presents = SantaToken::Instance();
    if (!presents.CanReceive()) return;
    presents.SetCurrentTokens(presents.CurrentTokens() + 1);
    // Asked a second time after the addition: if no more can be received now, this present was the
    // one that filled the count.
    if (!presents.CanReceive()) GameData::UnlockedSanta = true;
}

void CollectEventToken() {
    PlayerData::SetTokens(PlayerData::Tokens() + 1);
    GameAudioController::PlayPowerupPickup();
    Log::Info("TOKEN COLLECTED: Token Amount = {}", PlayerData::Tokens());
    NMenuManager::Manager->m_EventsMenu->UpdateHUD();
}

// The colour is set just as the glow is switched on. A glow that is already showing keeps its
// colour, even when another timer has since taken precedence.
void ShowGlow(SceneObject* glow, Color color) {
    if (!glow || glow->IsActive()) return;
    auto* effect = glow->Children().empty() ? nullptr : glow->Children().front()->Get<ParticleEffect>();
    if (effect) effect->startColor = color;
    glow->SetActive(true);
}

}  // namespace

void PlayerPowerups::Start(HelmetController* helmet, JetpackController* jetpack, ParticleEffect* particles) {
    helmetController = helmet;
    jetpackController = jetpack;
    multiplierParticles = particles;
    CanDoubleJump = false;
}

void PlayerPowerups::UpdatePowerUpCollisions(Vec3 point) {
    std::vector<std::shared_ptr<PowerUpObject>>& powerups = GameData::PlayerCurrentCell->PowerUps;
    // From the last entry to the first, each effect before its entry is let go. An effect may empty the list (a glider
    // clears the cell), so the walk stays within what is left; taking entries from the back leaves no gap to close.
    for (std::size_t place = powerups.size(); place > 0;) {
        // The size is read again on each pass because Collect can shorten the list. If entry 4 of
        // five empties it, place is still 4, the minimum brings it to 0 and the walk returns
        // before indexing.
        place = std::min(place, powerups.size());
        if (place-- == 0) return;
        // This copy shares ownership, so the power-up outlives both an effect that clears the list
        // and the erase below, and Release can still be called on it.
        const std::shared_ptr<PowerUpObject> powerup = powerups[place];
        // Reach is 1 sideways, 1 in height and 2 along z: a power-up 1.5 away along z is taken,
        // one 1.5 to the side is not.
        if (!powerup->Object() || !WithinReach(point, powerup->Object()->Position(), kPowerupReach)) continue;
        Collect(powerup->type);
        // An entry that its own effect took away was let go with the rest.
        if (place >= powerups.size() || powerups[place] != powerup) continue;
        RestartIfSet(GamePlayer::m_GamePlayer->StarExplosion);
        powerups.erase(powerups.begin() + static_cast<std::ptrdiff_t>(place));
        powerup->Release();
    }
}

void PlayerPowerups::Collect(PowerUpType type) {
    Apply(type);
    if (csNurlaRun::Instance->environment->theme == enCellTheme::Future) {
        PlayerData::SetFuturePowerupsCollected(PlayerData::FuturePowerupsCollected() + 1);
    }
    // Counted whatever Apply made of it, so a present that could not be received and a type
    // without an effect count as well.
    ++GameData::PowerupsCollected;
}

void PlayerPowerups::Apply(PowerUpType type) {
    switch (type) {
        case PowerUpType::CoinMultiplier:
            // Timer and multiplier belong together: with none of the three shared times running,
            // the next update would put the multiplier straight back to 1.
            StartTimer(type, GameData::CoinMultiplierTimeRemaining, Character().Seconds_DoubleCoins);
            return SetCoinMultiplier(2);
        case PowerUpType::ScoreMultiplier:
            StartTimer(type, GameData::ScoreMultiplierTimeRemaining,
                       PlayerData::ScoreDoublerLengths[GameData::ScoreDoublerLevel]);
            GameData::PickupMultipier = 2;
            return CountTowardsGoals(PlayerData::SetPickedUpScoreMultiplier);
        case PowerUpType::MysteryBox:
            GameData::GotMysteryBoxThisRun = true;
            return GameAudioController::PlayMysteryCardPickup();
        case PowerUpType::Magnet: return StartMagnet();
        case PowerUpType::DoubleJump: return StartDoubleJump();
        case PowerUpType::Boost: return StartBoost();
        case PowerUpType::Fly: return GamePlayer::m_GamePlayer->StartFlight();
        case PowerUpType::ChestCard: return GamePlayer::m_GamePlayer->ChestCardCollected();
        case PowerUpType::ChristmasPresent: return CollectPresent();
        case PowerUpType::EventToken: return CollectEventToken();
        default: return;
    }
}

void PlayerPowerups::StartMagnet() {
    StartTimer(PowerUpType::Magnet, GameData::MagnetTimeRemaining, Character().Seconds_Magnet);
    if (helmetController) helmetController->ShowMagnetHelmet();
    GameAudioController::PlayMagnetOn();
    CountTowardsGoals(PlayerData::SetPickedUpMagnet);
}

void PlayerPowerups::StartDoubleJump() {
    StartTimer(PowerUpType::DoubleJump, GameData::DoubleJumpTimeRemaining, Character().Seconds_DoubleJump);
    if (jetpackController) jetpackController->ShowJetpack();
    // Holds for as long as the time set above is positive; UpdatePowerups withdraws it afterwards.
    CanDoubleJump = true;
    CountTowardsGoals(PlayerData::SetPickedUpJetpack);
}

void PlayerPowerups::UpdatePowerups(float seconds) {
    UpdateMultipliers(seconds);
    // Compared after UpdateMultipliers, so a multiplier that has just ended reaches the HUD in the
    // same update. The shown value starts at 0, which makes the first non-zero multiplier count as
    // a change.
    if (const int multiplier = GameData::ScoreMultiplier(); multiplier != m_ShownMultiplier) {
        m_ShownMultiplier = multiplier;
        NMenuManager::Manager->UpdateMultiplier();
    }

    // Tested before the countdown below. In the update where the time runs out the jetpack is
    // hidden, and the permission to double jump goes one update later.
    if (GameData::DoubleJumpTimeRemaining <= 0) CanDoubleJump = false;
    if (CountDown(GameData::DoubleJumpTimeRemaining, seconds) && jetpackController) jetpackController->HideJetpack();

    // The boost stays last because this branch leaves the method; a step placed after it would be
    // skipped whenever no boost is running.
    if (GameData::BoostingTimeRemaining <= 0) {
        GameData::IsBoosting = false;
        return;
    }
    GameData::BoostingTimeRemaining -= seconds;
    GameData::PlayerCurrentCell->RemoveObstaclesIfNear();
    // Near the end of a cell the obstacles ahead already belong to the next one, which may not
    // exist.
    if (const auto next = GameData::PlayerCurrentCell->GetNextCell()) next->RemoveObstaclesIfNear();
}

/// The magnet and the two multipliers share one glow, and the multipliers hold until that is over.
void PlayerPowerups::UpdateMultipliers(float seconds) {
    const GamePlayer& runner = *GamePlayer::m_GamePlayer;
    if (GameData::MagnetTimeRemaining > 0) {
        ShowGlow(runner.PowerupParticles, runner.MagnetPowerupGlowColor);
    } else if (GameData::CoinMultiplierTimeRemaining > 0) {
        ShowGlow(runner.PowerupParticles, runner.CoinPowerupGlowColor);
    } else if (GameData::ScoreMultiplierTimeRemaining > 0) {
        ShowGlow(runner.PowerupParticles, runner.ScorePowerupGlowColor);
    } else {
        // Reached once all three times are spent. With 2 seconds of double coins and 10 of magnet,
        // the coin time ends after 2, but coins stay doubled until the magnet is over.
        return EndMultipliers();
    }
    // The results are ignored for these two, as their end is handled by EndMultipliers. The magnet
    // has a helmet to take off and a sound to play at its own end.
    CountDown(GameData::CoinMultiplierTimeRemaining, seconds);
    CountDown(GameData::ScoreMultiplierTimeRemaining, seconds);
    if (!CountDown(GameData::MagnetTimeRemaining, seconds)) return;
    if (helmetController) helmetController->HideMagnetHelmet();
    GameAudioController::PlayMagnetOff();
}

// Runs on each update while no shared time is left, not just once at the end, so whatever is added
// here must bear repeating.
void PlayerPowerups::EndMultipliers() {
    SetCoinMultiplier(1);
    GameData::InnerScoreMultiplier = GameData::PickupMultipier = 1;
    SwitchIfSet(GamePlayer::m_GamePlayer->PowerupParticles, false);
}
