#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "core/GameConstants.h"
#include "core/GameState.h"
#include "core/TrackEnums.h"
#include "platform/math/Math.h"
#include "platform/scene/Routine.h"

struct DWTile;
class stCell;

/// The shared record of the running game and of the current run. Nothing here is saved: the balances, levels and
/// counts are working copies of PlayerData, which whoever changes them writes back.
class GameData {
public:
    static constexpr int VideoGemReward = 1;
    static constexpr int VideoCoinReward = 1000;
    static constexpr int TwitterReward = 750;
    static constexpr int FacebookReward = 750;
    static constexpr float CoinSpawnTime = 0.65f;
    /// Added to the score multiplier while a score boost runs.
    static constexpr int ScoreBoostBonus = 10;

    /// Refreshes the working copies of the levels, consumables, coins and best score. Gems, keys and tokens are their
    /// owners' business.
    static void LoadSavedData();
    /// Starts the counters of a new run.
    static void ResetData();

    // Each of these also counts towards missions and statistics.
    /// The one call through which a coin that the run takes, worth `value`, is counted: doubled and multiplied for the
    /// run's coins, and, when the runner flies, for the coins taken in flight, both missions of gliding among them.
    static void AddCoinsToRun(int value);
    static void AddDistanceToRun(int dist);
    static void AddScoreToRun(float score);
    static void AddToTotalChavs(int amount);

    static bool ChristmasTime();
    /// Whole days until the season ends; 0 outside it.
    static int DaysRemainOfChristmas();

    // The game and the runner's place in it.
    static inline ::GameState GameState = ::GameState::MainMenu;
    static inline enCellTheme CurrentTheme = enCellTheme::Park;
    static inline enCellSubTheme CurrentSubTheme = enCellSubTheme::InnerCity;
    static inline std::shared_ptr<stCell> PlayerCurrentCell;
    static inline Vec3 PlayerPosition;
    static inline float PlayerTimer = 0;                              ///< Progress along the current cell, 0 to 1.
    static inline std::deque<std::shared_ptr<DWTile>> TileSpawnList;  ///< Tiles waiting to become cells.
    static inline float PlayerRunSpeed = GameConstants::MinSpeed;     ///< Cells per second.
    static inline float PlayerSpawnSpeed = GameConstants::MinSpeed;   ///< The speed that segments are chosen for.
    static inline float MysteryBoxChance = 0;
    static inline float HelicopterMod = 1;
    static inline float UpdateTimeMultiplier = 1;
    static inline float TutorialSpeed = 1;
    static inline int tutorialSection = 0;
    static inline bool InCutscene = false;
    static inline bool IsPaused = false;  ///< Never set: pausing is GameState::Pause.
    static inline bool CanUpdateGlider = true;
    static inline bool CanUseHelmet = true;
    static inline bool WatchingVid = false;

    // The run's counters.
    static inline float ScoreThisRun = 0;
    static inline bool ScoreChanged = false;
    static inline bool HitHighscore = false;
    static inline int BestScoreWeekly = 0;
    static inline int CoinsCollectedOnRun = 0;
    static inline bool RunCoinsBanked = false;  ///< PlayerData::TotalCoins() already includes CoinsCollectedOnRun.
    static inline int CoinsCollectedFlying = 0;
    static inline int DistanceThisRun = 0;  ///< Metres.
    static inline int PowerupsCollected = 0;
    static inline int BoardsUsedOnRun = 0;
    static inline int BoughtResurrectionsThisRun = 0;
    static inline int ChavsHit = 0;  ///< Walking enemies.
    static inline bool HasSeenDeathScreenThisRun = false;
    static inline bool HasDoubleCoinsUpgrade = false;
    static inline bool UnlockedSanta = false;
    static inline bool GotMysteryBoxThisRun = false;
    static inline bool JustRun = false;
    static inline int CharacterUsedOnRun = 0;
    static inline int BikeUsedOnRun = 0;
    static inline int CharacterCostumeUsedOnRun = 0;
    static inline int BikeCostumeUsedOnRun = 0;
    static inline int RevivesToUse = 0;
    static inline bool ShouldDeathRocket = false;

    // Multipliers and boosts.
    /// What every point of a run is multiplied by. The setters set InnerScoreMultiplier.
    static int ScoreMultiplier();
    static void SetScoreMultiplier(int inner) { InnerScoreMultiplier = inner; }
    /// The same without the power-up and the score boost.
    static int ScoreMultipluerNoDouble();
    static void SetScoreMultipluerNoDouble(int inner) { InnerScoreMultiplier = inner; }
    static inline int InnerScoreMultiplier = 1;
    static inline int PickupMultipier = 1;
    static inline int CoinMultiplier = 1;
    static inline bool IsScoreBoosting = false;
    static inline bool IsSuperBoosting = false;
    static inline bool IsInvincible = false;
    static inline bool IsBoosting = false;
    static inline bool IsResurrectionActive = false;
    static inline bool IsSuperResurrectionActive = false;

    // Timers, in seconds; each runs while it is above 0.
    static inline float SuperBoostTime = 0;
    static inline float HelmetTimeRemaining = 0;
    static inline float MagnetTimeRemaining = -10000;
    static inline float CoinMultiplierTimeRemaining = -10000;
    static inline float ScoreMultiplierTimeRemaining = -10000;
    static inline float DoubleJumpTimeRemaining = -1000;
    static inline float BoostingTimeRemaining = -100;
    static inline float ResurrectionTimeLeft = 0;
    static inline float ResurrectionCooldownLeft = 0;
    static inline float GliderPower = 0;
    static inline float BaseGlider = 5;

    // What the player can spend.
    static int CoinsToSpend() { return localCoinsToSpend; }
    /// A drop counts as spending, and a large balance as an achievement.
    static void SetCoinsToSpend(int coins);
    static int GemsToSpend() { return gemsToSpend; }
    static void SetGemsToSpend(int gems) { gemsToSpend = gems; }
    static inline int localCoinsToSpend = 0;
    static inline int gemsToSpend = 0;
    static inline int CurrencyThree = 0;  ///< Keys.
    static inline int CharacterTokens = 0;
    static inline int MagnetTokensToSpend = 0;
    static inline int DoubleJumpTokensToSpend = 0;
    static inline int DoublerTokensToSpend = 0;
    static inline int BoardTokensToSpend = 0;
    static inline int BoostTokensToSpend = 0;

    // Consumables. Lowering a count through its setter counts as using one.
    static int HelmetQuantity() { return m_HelmetQuantity; }
    static void SetHelmetQuantity(int count);
    static int SuperBoostQuantity() { return m_SuperBoostQuantity; }
    static void SetSuperBoostQuantity(int count);
    static int ScoreBoostQuantity() { return m_ScoreBoostQuantity; }
    static void SetScoreBoostQuantity(int count);
    static int DeathRocketQuantity() { return m_DeathRocketQuantity; }
    static void SetDeathRocketQuantity(int count);
    static inline int m_HelmetQuantity = 0;
    static inline int m_SuperBoostQuantity = 0;
    static inline int m_ScoreBoostQuantity = 0;
    static inline int m_DeathRocketQuantity = 0;

    // Upgrade levels, records and options.
    static inline int GliderLevel = 0;
    static inline int MagnetLevel = 0;
    static inline int DoubleJumpLevel = 0;
    static inline int ScoreDoublerLevel = 0;
    static inline int BoostLevel = 0;
    static inline int SavedNumberOfRuns = 0;
    static inline int BestScore = 0;
    static inline int NumberOfRuns = 0;  ///< Since the app started.
    static inline int CurrentBikeCostume = 0;
    static inline float OptionSensitivity = 0;
    static inline float OptionMusicVolume = 0;
    static inline float OptionSoundVolume = 0;

    // Marks that are kept up to date, though nothing depends on them.
    static inline int DeviceQuality = 0;  ///< 1 on a device that is short of memory.
    static inline bool hasDownloadedRemoteConfig = false;
    static inline std::vector<enCellType> TileForceSpawnList;
    static inline bool IsInTutorial = false;
    static inline float ThemeChangeTimer = 30;
    static inline float tileOffsetY = 0;
    static inline float CameraZRotation = 0;
    static inline bool SpawnFlightTiles = false;
    static inline bool SpawnFlightTiles2 = false;
    static inline bool SpawnBoostTiles = false;
    static inline std::string CoinHUDString;
    static inline int CoinsMissed = 0;
    static inline int ChavsSpawned = 0;
    static inline int ChavsAboutToSpawn = 0;
    static inline int ResurrectionsThisRun = 0;
    static inline bool DeathRocketUsedThisRun = false;
    static inline bool JustShownAd = false;
    static inline bool NotificationsEnabled = false;

    // Waits for routines to `co_await`, in game time.
    static constexpr EndOfFrame waitForEndOfFrame{};
    static constexpr WaitSeconds waitForPoint1Seconds{0.1f};
    static constexpr WaitSeconds waitForPoint2Seconds{0.2f};
    static constexpr WaitSeconds waitForPoint25Seconds{0.25f};
    static constexpr WaitSeconds waitForPoint3Seconds{0.3f};
    static constexpr WaitSeconds waitForPoint4Seconds{0.4f};
    static constexpr WaitSeconds waitForHalfSeconds{0.5f};
    static constexpr WaitSeconds waitForPoint7Seconds{0.7f};
    static constexpr WaitSeconds waitForPoint75Seconds{0.75f};
    static constexpr WaitSeconds waitFor1Second{1};
    static constexpr WaitSeconds waitFor1Point5Seconds{1.5f};
    static constexpr WaitSeconds waitFor2Seconds{2};
    static constexpr WaitSeconds waitFor3Seconds{3};
    static constexpr WaitSeconds waitFor4Seconds{4};
    static constexpr WaitSeconds waitFor5Seconds{5};
    static constexpr WaitSeconds waitFor6Seconds{6};
};
