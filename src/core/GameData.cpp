/*
 * Holds the working copy of the player's balances and the counters of the current run, and turns
 * changes to them into statistics, missions and achievements. ResetData begins a run by reloading
 * the saved values and zeroing counters; the methods for coins, distance and score then raise a
 * counter here first and pass the amount on through GameLinks. The coin and consumable setters
 * compare the new value with the old, so a drop is reported as spending or use whoever causes it,
 * a reload included.
 */
#include "core/GameData.h"

#include <climits>

#include "core/GameLinks.h"
#include "core/PlayerData.h"
#include "platform/analytics/Analytics.h"
#include "platform/device/DateTime.h"

namespace {

constexpr int kRichBalance = 9000;
constexpr int kConsumableKinds = 3;
constexpr float kResurrectionCooldownSeconds = 4;
constexpr int kChristmasMonth = 12;

void CountCoinsInEnvironment(enCellTheme theme, int coins) {
    using P = PlayerData;
    switch (theme) {
        case enCellTheme::City: return P::SetCityCoinsCollected(P::CityCoinsCollected() + coins);
        case enCellTheme::WildWest: return P::SetWildWestCoinsCollected(P::WildWestCoinsCollected() + coins);
        case enCellTheme::Islands: return P::SetIslandCoinsCollected(P::IslandCoinsCollected() + coins);
        case enCellTheme::Arctic: return P::SetArcticCoinsCollected(P::ArcticCoinsCollected() + coins);
        default: return;
    }
}

/// Stores a consumable's new count; a drop is a use, which `recordUse` records.
void ChangeCount(int& count, int value, void (*recordUse)()) {
    // Compared before the count is stored, or no drop would show. A fall from 5 to 3 records one
    // use, not two; an equal or higher value records none.
    if (value < count) {
        recordUse();
        if (PlayerData::NumDiffConsumablesUsed() == kConsumableKinds) {
            GameLinks::AllConsumablesUsed();
            // One past the number of kinds, so that it is reported only once.
            PlayerData::SetNumDiffConsumablesUsed(kConsumableKinds + 1);
        }
    }
    count = value;
}

}  // namespace

void GameData::LoadSavedData() {
    SavedNumberOfRuns = PlayerData::SavedNumberOfRuns();
    MagnetLevel = PlayerData::Magnet();
    DoubleJumpLevel = PlayerData::DoubleJump();
    ScoreDoublerLevel = PlayerData::ScoreDoubler();
    GliderLevel = PlayerData::Glider();
    BoostLevel = PlayerData::Boost();
    // These go through the setters, so a saved count below the working copy records a use. Run
    // copies must therefore be stored before a reload: a lent item not yet stored would count as
    // used, and a use not yet stored would be undone.
    SetHelmetQuantity(PlayerData::Helmet());
    SetSuperBoostQuantity(PlayerData::SuperBoost());
    SetScoreBoostQuantity(PlayerData::ScoreBoost());
    SetDeathRocketQuantity(PlayerData::DeathRocket());
    SetCoinsToSpend(PlayerData::Coins());
    // Capped before the cast, because converting a double beyond the range of int is undefined:
    // 3,000,000,000 becomes 2,147,483,647.
    BestScore = static_cast<int>(std::min<double>(PlayerData::BestScore(), INT_MAX));
}

void GameData::ResetData() {
    InCutscene = false;
    LoadSavedData();
    HitHighscore = HasSeenDeathScreenThisRun = UnlockedSanta = RunCoinsBanked = false;
    SpawnFlightTiles = SpawnFlightTiles2 = SpawnBoostTiles = false;
    CoinsCollectedOnRun = CoinsCollectedFlying = CoinsMissed = 0;
    ChavsHit = ChavsSpawned = ChavsAboutToSpawn = 0;
    DistanceThisRun = BoardsUsedOnRun = ResurrectionsThisRun = PowerupsCollected = 0;
    ScoreThisRun = MysteryBoxChance = tileOffsetY = 0;
    CoinHUDString = "0";
    HasDoubleCoinsUpgrade = PlayerData::CoinDoubler() == 1;
    PlayerRunSpeed = PlayerSpawnSpeed = GameConstants::MinSpeed;
    ResurrectionCooldownLeft = kResurrectionCooldownSeconds;
}

void GameData::AddCoinsToRun(int value) {
    // Asked once, for the three counters of coins taken in flight.
    const bool flying = GameLinks::RunnerIsFlying();
    // A coin worth 5, with the doubler and a CoinMultiplier of 2, gives 5 * 2 * 2 = 20.
    const int coins = value * (HasDoubleCoinsUpgrade ? 2 : 1) * CoinMultiplier;
    CoinsCollectedOnRun += coins;
    if (flying) {
        CoinsCollectedFlying += coins;
        PlayerData::SetCoinsCollectedFlying(PlayerData::CoinsCollectedFlying() + coins);
    }
    CountCoinsInEnvironment(GameLinks::RunEnvironment(), coins);
    GameLinks::CoinsCollected(coins, value, flying);
}

void GameData::AddDistanceToRun(int dist) {
    DistanceThisRun += dist;
    GameLinks::DistanceCovered(dist);
}

void GameData::AddScoreToRun(float score) {
    ScoreChanged = true;
    ScoreThisRun += score;
    GameLinks::PointsScored(score);
}

void GameData::AddToTotalChavs(int amount) {
    PlayerData::SetTotalChavsHit(PlayerData::TotalChavsHit() + amount);
}

bool GameData::ChristmasTime() {
    return DateTime::Now().Month() == kChristmasMonth;
}

int GameData::DaysRemainOfChristmas() {
    const DateTime now = DateTime::Now();
    // Measured to the start of 1 January, AddMonths carrying the year over: noon on 25 December
    // leaves 6.5 days, so 6, and 31 December gives 0.
    return ChristmasTime() ? (DateTime(now.Year(), kChristmasMonth, 1).AddMonths(1) - now).Days() : 0;
}

int GameData::ScoreMultiplier() {
    // The pickup factor covers the boost as well: an inner multiplier of 1, a rank multiplier of
    // 3, a running boost and a pickup of 2 give 2 * (1 + 3 + 10) = 28.
    return PickupMultipier * (ScoreMultipluerNoDouble() + (IsScoreBoosting ? ScoreBoostBonus : 0));
}

int GameData::ScoreMultipluerNoDouble() {
    return InnerScoreMultiplier + GameLinks::RankMultiplier();
}

void GameData::SetCoinsToSpend(int coins) {
    // From 500 to 300 reports 200 spent. A rise reports the whole new balance, and only above the
    // threshold: 9000 reports nothing, 9001 does. An unchanged balance reports neither.
    if (coins < localCoinsToSpend) {
        GameLinks::CoinsSpent(localCoinsToSpend - coins);
    } else if (coins > kRichBalance && coins > localCoinsToSpend) {
        GameLinks::CoinBalanceReached(coins);
    }
    localCoinsToSpend = coins;
}

void GameData::SetHelmetQuantity(int count) {
    ChangeCount(m_HelmetQuantity, count, [] { PlayerData::SetHelmetUsed(true); });
}

void GameData::SetSuperBoostQuantity(int count) {
    ChangeCount(m_SuperBoostQuantity, count, [] {
        Analytics::LogEvent("Boost", "Used", "Helicopter");
        PlayerData::SetSuperBoostUsed(true);
    });
}

void GameData::SetScoreBoostQuantity(int count) {
    ChangeCount(m_ScoreBoostQuantity, count, [] { Analytics::LogEvent("Boost", "Used", "Scoreboost"); });
}

void GameData::SetDeathRocketQuantity(int count) {
    ChangeCount(m_DeathRocketQuantity, count, [] {
        PlayerData::SetDeathRocketUsed(true);
        Analytics::LogEvent("Boost", "Used", "Death_Rocket");
    });
}
