#pragma once

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <string_view>

// Declares the getter `Name()` and the setter `SetName(value)` of one saved value. `Form` says how it is stored.
#define ZUBBO_SAVED(Form, Name, key, fallback) \
    static Form::Value Name() {                \
        return Form::Read(key, fallback);      \
    }                                          \
    static void Set##Name(Form::Value value) { \
        Form::Write(key, value);               \
    }

/// The player's saved record. Every value is read from and written to the preference store on access; a write reaches
/// the disk with the next SaveAll(). The keys are those of installed games: never change one.
class PlayerData {
    // The forms in which a value is stored.
    struct Int {
        using Value = int;
        static int Read(std::string_view key, int fallback);
        static void Write(std::string_view key, int value);
    };
    struct Float {
        using Value = float;
        static float Read(std::string_view key, float fallback);
        static void Write(std::string_view key, float value);
    };
    struct WholeFloat {  // A float of which only the whole part is kept.
        using Value = float;
        static float Read(std::string_view key, float fallback);
        static void Write(std::string_view key, float value);
    };
    struct CachedInt : Int {  // Read from the store only once.
        static int Read(std::string_view key, int fallback);
        static void Write(std::string_view key, int value);
    };
    struct SecureInt {
        using Value = int;
        static int Read(std::string_view key, int fallback) { return GetIntSecure(key, fallback); }
        static void Write(std::string_view key, int value) { SetIntSecure(key, value); }
    };
    struct SecureFlag {
        using Value = bool;
        static bool Read(std::string_view key, bool fallback) { return GetBoolSecure(key, fallback); }
        static void Write(std::string_view key, bool value) { SetBoolSecure(key, value); }
    };
    struct ConsumableMark : SecureFlag {  // Set once for good, which counts in NumDiffConsumablesUsed.
        static void Write(std::string_view key, bool value);
    };
    struct PowerupMark : SecureFlag {  // Set once for good, which counts in NumDiffPowerupsUsed.
        static void Write(std::string_view key, bool value);
    };
    template <class Form>
    struct Flushed : Form {  // Reaches the disk at once.
        static void Write(std::string_view key, typename Form::Value value) {
            Form::Write(key, value);
            SaveAll();
        }
    };

public:
    /// The most that a plain count may hold: beyond any player's reach, and small enough for two to be added. A count
    /// is stored no higher, so that what the game writes always reads back.
    static constexpr int LargestCount = 1'000'000'000;
    static constexpr const char* SAVED_NUMBER_OF_RUNS = "SAVEDNUMBEROFRUNS";
    static constexpr const char* FacebookLikeKey = "liktK";
    static constexpr const char* TwitterLikeKey = "likfK";
    static constexpr const char* DoubleCoinsKey = "dblCoins";
    static constexpr float DefaultSensitivity = 0.5f;
    static constexpr float DefaultMusicLevel = 1;
    static constexpr float DefaultSoundLevel = 1;

    /// Flushes the preference store to the disk.
    static void SaveAll();
    /// Drops the values that are read from the store only once, so that the next reads go to the store again.
    static void ForgetCachedReads();

    // Tamper-checked values live under a scrambled key. An integer also has a scrambled copy under the plain key, and
    // reads as the default when the two disagree.
    static int GetIntSecure(std::string_view key, int defaultValue = 0);
    static void SetIntSecure(std::string_view key, int value);
    static bool GetBoolSecure(std::string_view key, bool defaultVal = false);
    static void SetBoolSecure(std::string_view key, bool flag);
    /// The scrambled form of every tamper-checked key used so far, by plain key.
    static const std::map<std::string, std::string, std::less<>>& ScrambledKeys();

    // Currencies and consumables.
    ZUBBO_SAVED(Int, Coins, "Coins", 200)
    ZUBBO_SAVED(SecureInt, Gems, "GemValue", 0)
    ZUBBO_SAVED(SecureInt, CurrencyThree, "CurrencyThreeValue", 0)  // Keys.
    ZUBBO_SAVED(SecureInt, CharacterTokens, "CharacterTokensValue", 0)
    ZUBBO_SAVED(Flushed<SecureInt>, Tokens, "Event Tokens", 0)
    ZUBBO_SAVED(Int, Helmet, "Helmet", 6)  // Hoverboards.
    ZUBBO_SAVED(Int, SuperBoost, "SuperBoost", 0)
    ZUBBO_SAVED(Int, ScoreBoost, "ScoreBoost", 0)
    ZUBBO_SAVED(Int, DeathRocket, "DeathRocket", 0)  // Bonus blasts.

    // Upgrade levels and selections.
    ZUBBO_SAVED(Int, Magnet, "Magnet", 0)
    ZUBBO_SAVED(Int, DoubleJump, "DoubleJump", 0)
    ZUBBO_SAVED(Int, ScoreDoubler, "ScoreDoubler", 0)
    ZUBBO_SAVED(Int, Glider, "GliderLevel", 0)
    ZUBBO_SAVED(Int, Boost, "BoostLevel", 0)
    ZUBBO_SAVED(SecureInt, CoinDoubler, DoubleCoinsKey, 0)
    ZUBBO_SAVED(CachedInt, CharacterSelected, "CharacterSelected", 0)
    ZUBBO_SAVED(CachedInt, CharacterCostumeSelected, "CharacterCostumeSelected", 0)
    ZUBBO_SAVED(CachedInt, BikeSelected, "BikeSelected", 0)
    ZUBBO_SAVED(CachedInt, GliderSelected, "GliderSelected", 0)
    /// Whether a character has ever been chosen, as opposed to CharacterSelected() answering its default.
    static bool HasCharacterSelected();

    // Statistics.
    ZUBBO_SAVED(Int, SavedNumberOfRuns, SAVED_NUMBER_OF_RUNS, 0)
    ZUBBO_SAVED(Flushed<Int>, NumTimesPlayed, "TimesPlayed", 0)
    ZUBBO_SAVED(Int, RunsDone, "RunsDone", 0)
    ZUBBO_SAVED(Int, TimesDied, "Times Died", 0)
    ZUBBO_SAVED(WholeFloat, TotalScore, "TotalScore", 0)
    ZUBBO_SAVED(WholeFloat, BestScore, "BestScore", 0)
    ZUBBO_SAVED(Int, TotalCoins, "TotalCoins", 0)
    ZUBBO_SAVED(Int, MostCoins, "MostCoins", 0)
    ZUBBO_SAVED(Int, TotalDistance, "TotalDistance", 0)
    ZUBBO_SAVED(Int, FurthestDistance, "FurthestDistance", 0)
    ZUBBO_SAVED(Int, TotalChavsHit, "TotalChavsHit", 0)
    ZUBBO_SAVED(Float, CurrentEXP, "CurrentEXP", 0)
    ZUBBO_SAVED(Float, GrindingTime, "GrindingTime", 0)  // Seconds.
    ZUBBO_SAVED(Int, DailyWordsCompleted, "DailyWordsDone", 0)
    ZUBBO_SAVED(Int, CoinsCollectedFlying, "CoinsCollectedFlying", 0)
    ZUBBO_SAVED(Int, CityCoinsCollected, "CityCoinsCollected", 0)
    ZUBBO_SAVED(Int, WildWestCoinsCollected, "WildWestCoinsCollected", 0)
    ZUBBO_SAVED(Int, IslandCoinsCollected, "IslandCoinsCollected", 0)
    ZUBBO_SAVED(Int, ArcticCoinsCollected, "ArcticCoinsCollected", 0)
    ZUBBO_SAVED(Int, FuturePowerupsCollected, "FuturePowerupsCollected", 0)
    ZUBBO_SAVED(Int, BoardsUsed, "BoardsUsed", 0)
    ZUBBO_SAVED(Int, CurrentChestCards, "CurrentChestCards", 0)
    ZUBBO_SAVED(Int, ChestsOpened, "ChestsOpened", 0)
    ZUBBO_SAVED(Int, ChestVideosWatched, "ChestVideosWatched", 0)
    ZUBBO_SAVED(Int, PortalBoostsUsed, "PortalBoostsUsed", 0)
    ZUBBO_SAVED(Int, TimesVisitedCity, "CityVisits", 0)
    ZUBBO_SAVED(Int, TimesVisitedSuburbs, "SuburbVisits", 0)
    ZUBBO_SAVED(Int, TimesVisitedPark, "ParkVisits", 0)
    ZUBBO_SAVED(Int, TimesVisitedSubway, "SubwayVisits", 0)
    ZUBBO_SAVED(Int, TimesVisitedFuture, "FutureVisits", 0)
    ZUBBO_SAVED(Int, TimesVisitedWest, "WestVisits", 0)
    ZUBBO_SAVED(Int, TimesVisitedArctic, "ArcticVisits", 0)
    ZUBBO_SAVED(Int, TimesVisitedIsland, "IslandVisits", 0)

    /// Runs started with a character. `number` is the character's id plus 1; beyond CountedCharacters nothing counts.
    static constexpr int CountedCharacters = 33;
    static int TimesRanChar(int number);
    static void SetTimesRanChar(int number, int runs);

    // Options.
    ZUBBO_SAVED(Float, Sensitivity, "Sensitivity", DefaultSensitivity)
    ZUBBO_SAVED(Float, Music, "Music", DefaultMusicLevel)
    ZUBBO_SAVED(Float, Sound, "Sound", DefaultSoundLevel)

    // Flags and marks.
    static bool CompletedTutorial();
    static void SetCompletedTutorial(bool completed);
    ZUBBO_SAVED(Flushed<SecureFlag>, PlayedBefore, "FirstPlay", false)
    ZUBBO_SAVED(SecureFlag, AssignedAge, "AssignedAge", false)
    ZUBBO_SAVED(Flushed<SecureFlag>, BeenOnHill, "BeenOnHill", false)
    ZUBBO_SAVED(Flushed<SecureFlag>, Glided, "Glided", false)
    ZUBBO_SAVED(SecureFlag, Revived, "Revived", false)
    ZUBBO_SAVED(Flushed<SecureFlag>, ShowingNewMissionTag, "ShowingNewMissionTag", true)
    ZUBBO_SAVED(Flushed<SecureFlag>, ShowingNewDailyMissionTag, "ShowingNewDailyMissionTag", true)
    ZUBBO_SAVED(SecureFlag, ShouldShowBannerAds, "ShouldShowBannerAds", true)
    ZUBBO_SAVED(Int, AskedToRate, "Rated", 0)
    ZUBBO_SAVED(Int, FacebookLiked, FacebookLikeKey, 0)
    ZUBBO_SAVED(Int, TwitterLiked, TwitterLikeKey, 0)
    /// Kept for each version of the game; reads 1 while the version is not known.
    static int ShownMonthlyPopup();
    static void SetShownMonthlyPopup(int shown);
    /// The day's free wheel spin was taken. The word hunt loads and stores it.
    static inline bool hadFreeDailySpin = false;

    // Which kinds of consumable and power-up the player has ever used, and how many that makes.
    ZUBBO_SAVED(ConsumableMark, HelmetUsed, "HelmetUsed", false)
    ZUBBO_SAVED(ConsumableMark, SuperBoostUsed, "SuperBoostUsed", false)
    ZUBBO_SAVED(ConsumableMark, DeathRocketUsed, "DeathRocketUsed", false)
    ZUBBO_SAVED(SecureInt, NumDiffConsumablesUsed, "NumDiffConsumablesUsed", 0)
    ZUBBO_SAVED(PowerupMark, PickedUpMagnet, "PickedUpMagnet", false)
    ZUBBO_SAVED(PowerupMark, PickedUpScoreMultiplier, "PickedUpScoreMultiplier", false)
    ZUBBO_SAVED(PowerupMark, PickedUpJetpack, "PickedUpJetpack", false)
    ZUBBO_SAVED(SecureInt, NumDiffPowerupsUsed, "NumDiffPowerupsUsed", 0)

    // Values that no screen uses at present.
    ZUBBO_SAVED(Int, SignedInToFacebook, "SignInFB", 0)
    ZUBBO_SAVED(SecureFlag, FirstTime, "FirstTime", false)
    ZUBBO_SAVED(Int, Tutorial, "Tutorial", 0)
    ZUBBO_SAVED(SecureInt, MagnetTokens, "MagnetTokenValue", 0)
    ZUBBO_SAVED(SecureInt, DoubleJumpTokens, "DoubleJumpTokenValue", 0)
    ZUBBO_SAVED(SecureInt, DoublerTokens, "DoublerTokenValue", 0)
    ZUBBO_SAVED(SecureInt, BoardTokens, "BoardTokenValue", 0)
    static int CoinSkinPack();
    static void SetCoinSkinPack(int pack);
    /// More than a day has passed since GemVideoWatched().
    static bool CanShowGemVideo();
    static void GemVideoWatched();
    /// True once every 10 to 99 seconds.
    static bool TimeForFriendUpdate();
    static int LoadFacebookFriendRuns(const std::string& friendId);
    static void SaveFacebookFriendRuns(const std::string& friendId, int runs);

    /// A table by upgrade level. Levels come from the store, so one outside the table reads the nearest entry.
    template <class T, int Count>
    struct LevelTable {
        std::array<T, Count> entries;
        constexpr T operator[](int level) const { return entries[std::clamp(level, 0, Count - 1)]; }
        static constexpr int size() { return Count; }
    };

    // The price in coins of going from a level to the next; there is none from level size() on.
    static constexpr LevelTable<int, 7> MagnetPrices{{1000, 2000, 4000, 10000, 25000, 50000, 75000}};
    static constexpr LevelTable<int, 7> DoubleJumpPrices{{500, 1000, 2000, 5000, 15000, 30000, 45000}};
    static constexpr LevelTable<int, 7> ScoreDoublerPrices{{750, 1500, 3000, 7500, 20000, 40000, 60000}};
    static constexpr LevelTable<int, 7> GliderPrices{{750, 1500, 3000, 7500, 20000, 40000, 60000}};
    static constexpr int SuperBoostPrice = 2500;
    static constexpr int MysteryCardPrice = 500;
    static constexpr int HelmetPrice = 500;
    static constexpr int DeathRockePrice = 2500;
    static constexpr int ResurrectionGemPrice = 5;

    // How long a power-up lasts at each level, in seconds.
    static constexpr LevelTable<float, 8> GliderLengths{{3, 4, 5.5f, 7.5f, 10, 13, 16.5f, 20.5f}};
    static constexpr LevelTable<float, 11> ScoreDoublerLengths{
        {10, 11.5f, 13.5f, 16, 19, 22.5f, 26.5f, 32, 14, 15, 16}};
    static constexpr LevelTable<float, 11> MagnetLengths{{8, 9, 10.5f, 12.5f, 15, 18, 21.5f, 25.5f, 14, 15, 16}};
    static constexpr LevelTable<float, 11> DoubleJumpLengths{{10, 11.5f, 13.5f, 16, 19, 22.5f, 26.5f, 32, 14, 15, 16}};

    /// By day of a streak: coins, or gems where negative.
    static constexpr LevelTable<int, 5> DailyRewards{{200, 500, 1000, 1500, -5}};
};

#undef ZUBBO_SAVED
