/*
 * Carries questions and events from the core up to the run, the menus, the missions and the
 * achievements, so that GameData.cpp needs none of their headers. The coin, distance and score
 * calls come from GameData after it has raised its own counters, and the conditions here read that
 * state: a timer above 0, or a count still at 0. One event can therefore feed several missions at
 * once.
 */
#include "core/GameLinks.h"

#include "core/GameData.h"
#include "core/PlayerData.h"
#include "menus/NMenuManager.h"
#include "progression/Achievements.h"
#include "progression/Mission.h"
#include "run/csNurlaRun.h"
#include "run/player/GamePlayer.h"
#include "run/player/PlayerState.h"
#include "services/rating/DWRatingsManager.h"
#include "track/environments/ZubboRunEnvironment.h"

namespace {

void CountIf(bool applies, MissionType type, float amount) {
    if (applies) Mission::AddProgressToMissions(type, amount);
}

}  // namespace

int GameLinks::RankMultiplier() {
    return Mission::CurrentMultiplier;
}

bool GameLinks::RunnerIsFlying() {
    return GamePlayer::GamePlayerPlayerState() == PlayerState::Flying;
}

enCellTheme GameLinks::RunEnvironment() {
    const csNurlaRun* run = csNurlaRun::Instance;
    // Until a run has an environment, the theme in GameData stands in, so the caller gets an
    // answer outside a run too.
    return run && run->environment ? run->environment->theme : GameData::CurrentTheme;
}

std::string GameLinks::RatedVersion() {
    return DWRatingsManager::Manager()->GetVersion();
}

void GameLinks::CoinsCollected(int coins, int value, bool flying) {
    const auto amount = static_cast<float>(coins);
    Mission::AddProgressToMissions(MissionType::CollectCoins, amount);
    CountIf(GameData::MagnetTimeRemaining > 0, MissionType::PickupWithMagnet, amount);
    CountIf(GameData::CoinMultiplierTimeRemaining > 0, MissionType::PickupWithCoinMultiplier, amount);
    // With a coin worth 5 that was multiplied to 20, a flying runner adds 20 here and 5 to the
    // mission below.
    CountIf(flying, MissionType::PickupWithGlider, amount);
    // The coin's own value, as the coin pickups count it.
    CountIf(flying, MissionType::CollectCoinsWithGlider, static_cast<float>(value));
}

void GameLinks::DistanceCovered(int metres) {
    const auto amount = static_cast<float>(metres);
    Mission::AddProgressToMissions(MissionType::RunDistance, amount);
    // The count covers the run so far, so this progress stops at the first power-up, and the next
    // line's at the first coin, until ResetData zeroes both.
    CountIf(GameData::PowerupsCollected <= 0, MissionType::DistanceWithoutPowerup, amount);
    CountIf(GameData::CoinsCollectedOnRun <= 0, MissionType::DistanceWithoutCoins, amount);
    CountIf(PlayerData::BikeSelected() == 0, MissionType::DistanceWithKelvo, amount);
    CountIf(PlayerData::BikeSelected() == 1, MissionType::DistanceWithChopper, amount);
}

void GameLinks::PointsScored(float points) {
    Mission::AddProgressToMissions(MissionType::GainPoints, points);
    CountIf(GameData::ScoreMultiplierTimeRemaining > 0, MissionType::GainPointsWithMultiplier, points);
}

void GameLinks::CoinsSpent(int coins) {
    Achievements::AddProgressToAchievements(AchievementType::SpendCoins, static_cast<float>(coins));
}

void GameLinks::CoinBalanceReached(int coins) {
    // Passes the whole balance, where CoinsSpent passes only the difference.
    Achievements::AddProgressToAchievements(AchievementType::HaveCoins, static_cast<float>(coins));
}

void GameLinks::AllConsumablesUsed() {
    Achievements::AddProgressToAchievements(AchievementType::UseAllConsumables, 1);
}

void GameLinks::MuteObstacles() {
    if (csNurlaRun::Instance) csNurlaRun::Instance->MuteObstacles(true);
}

void GameLinks::ShowSettings() {
    NMenuManager::Manager->DisplaySettingsMenu();
}

void GameLinks::ToggleInvincibility() {
    // Flips the run's own flag, not GameData::IsInvincible. It needs a run, as KillRunner does:
    // Instance is used without the test that MuteObstacles makes.
    csNurlaRun::Instance->IsInvincible = !csNurlaRun::Instance->IsInvincible;
}

void GameLinks::KillRunner() {
    csNurlaRun::Instance->m_GamePlayer->KillPlayer(false, nullptr, false);
}
