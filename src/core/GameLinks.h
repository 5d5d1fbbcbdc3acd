#pragma once

#include <string>

#include "core/TrackEnums.h"

/// Everything that the foundation asks of, or tells to, the floors above it. The house-data file, which is made of the
/// track's own records, is the one exception.
namespace GameLinks {

int RankMultiplier();
bool RunnerIsFlying();
/// The environment that the run is in.
enCellTheme RunEnvironment();
/// Throws when it is not known.
std::string RatedVersion();

// Progress for the missions and achievements.
/// `coins` taken, multiplied from coins worth `value`; `flying` as the runner was when it took them.
void CoinsCollected(int coins, int value, bool flying);
void DistanceCovered(int metres);
void PointsScored(float points);
void CoinsSpent(int coins);
void CoinBalanceReached(int coins);
void AllConsumablesUsed();

void MuteObstacles();
void ShowSettings();

// For developers' shortcuts.
void ToggleInvincibility();
void KillRunner();

}  // namespace GameLinks
