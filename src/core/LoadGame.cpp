#include "core/LoadGame.h"

#include "core/GameConstants.h"
#include "core/GameData.h"
#include "core/PlayerData.h"
#include "core/SaveLoadJSON.h"
#include "platform/analytics/Analytics.h"
#include "platform/base/Log.h"
#include "platform/device/Device.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Schema.h"
#include "platform/shell/Application.h"
#include "platform/ui/Image.h"

REGISTER_COMPONENT(LoadGame);

namespace {

constexpr int kLeastMegabytesForFullRate = 1000;

/// The prices of the steps of one upgrade of a house. The list may have as few items as the upgrade has steps, which
/// only the house knows: it checks the count itself.
RemoteConfig::Tuning HousePrices(std::string key, std::string list, Range<double> prices) {
    return {std::move(key), std::move(list), {prices}, false, 1};
}

void FitToDevice() {
    const int memory = Device::MemoryMegabytes();
    Log::Info("QUALITY CHECK: System RAM = {}", memory);
    const bool isWeak = memory < kLeastMegabytesForFullRate;
    GameData::DeviceQuality = isWeak ? 1 : 0;
    Device::SetQualityLevel(0);
    Application::SetTargetFrameRate(isWeak ? 30 : 60);
}

}  // namespace

void LoadGame::Describe(Schema& schema) {
    FIELD(loadingBar);
}

// There is no culture to set: the platform's number and date texts are British whatever the locale.
void LoadGame::BeforeFirstFrame() {
    Analytics::ScreenView("Preloader", "LoadGame");
    GameData::CharacterTokens = PlayerData::CharacterTokens();
    FitToDevice();
    InstallRemoteDefaults();
    FetchDataAsync();
    StartRoutine(Load());
    SaveLoadJSON::CreateIfMissing();
}

Routine LoadGame::Load() {
    co_await GameData::waitForHalfSeconds;
    Scene::SetBackgroundLoadingPriority(Scene::LoadPriority::High);
    op = Scene::LoadInBackground("main");
    op->allowActivation = false;
    while (op->progress < SceneLoad::kReadyProgress) {
        loadingBar->fillAmount = op->progress;
        co_await NextFrame();
    }
    loadingBar->fillAmount = 1;
    co_await GameData::waitForPoint1Seconds;
    op->allowActivation = true;
}

void LoadGame::FetchDataAsync() {
    Log::Info("Fetching data...");
    RemoteConfig::Fetch(TimeSpan(), &FetchComplete);
}

void LoadGame::FetchComplete(const RemoteConfig::FetchInfo& fetch) {
    // First how the fetch ended, then what the service made of it.
    if (fetch.cancelled) {
        Log::Info("Fetch canceled.");
    } else if (fetch.status == RemoteConfig::FetchStatus::Failure) {
        Log::Info("Fetch encountered an error.");
    } else {
        Log::Info("Fetch completed successfully!");
        GameData::hasDownloadedRemoteConfig = true;
    }
    if (fetch.status == RemoteConfig::FetchStatus::Success) {
        RemoteConfig::Activate();
        Log::Info("Remote data loaded and ready (last fetch time {}).", fetch.fetchTime.ToString());
    } else if (fetch.status == RemoteConfig::FetchStatus::Pending) {
        Log::Info("Latest fetch is still pending.");
    } else if (fetch.failureReason == RemoteConfig::FailureReason::Throttled) {
        Log::Info("Fetch throttled until {}.", fetch.throttledEnd.ToString());
    } else if (fetch.failureReason == RemoteConfig::FailureReason::Error) {
        Log::Info("Fetch failed.");
    }
}

void LoadGame::InstallRemoteDefaults() {
    RemoteConfig::SetDefaults(RemoteDefaults());
}

const std::vector<RemoteConfig::Tuning>& LoadGame::RemoteDefaults() {
    // Ranges are what the game can sensibly run on: a count of deaths up to kMostDeaths, a chance in percent, an
    // amount that cannot take from the player. Where a sign names a currency or is dropped, both signs are in range:
    // a house's prices (its third list, in gems, is written negative), the second chest price, a day reward (the
    // sign names its currency) and a character's price (a negative one is in keys).
    constexpr double kMostCoins = 1'000'000;
    constexpr double kMostGems = 10'000;
    constexpr double kMostDeaths = 1'000;
    constexpr double kHour = 3'600;
    constexpr double kDay = 86'400;
    constexpr double kWeek = 7 * kDay;
    constexpr double kWeekInMinutes = kWeek / 60;
    constexpr Range<double> kCoinPrices{-kMostCoins, kMostCoins};
    constexpr Range<double> kGemPrices{-kMostGems, kMostGems};
    constexpr Range<double> kDeaths{0, kMostDeaths};
    constexpr Range<double> kPercent{0, 100};
    // The price list is padded with two digits at each end ("0050000" ... "15000000"), so a price has up to eight.
    constexpr Range<double> kCharacterPrices{-kMostGems, 99'999'999};
    constexpr Range<double> kSwitch{0, 1};
    static const std::vector<RemoteConfig::Tuning> defaults{
        {"GameplayTimeBetweenInterstitials_Seconds", 60.f, {{0, kHour}}},
        // The prices of an upgrade's steps, five as shipped; negative ones are in gems.
        HousePrices("ParkHouseUpgrade_1", "100,200,300,400,500", kCoinPrices),
        HousePrices("ParkHouseUpgrade_2", "100,150,250,350,450", kCoinPrices),
        HousePrices("FutureHouseUpgrade_1", "450,650,790,1250,1650", kCoinPrices),
        HousePrices("FutureHouseUpgrade_2", "550,850,1250,1400,2450", kCoinPrices),
        HousePrices("FutureHouseUpgrade_3", "-5,-10,-15,-20,-25", kGemPrices),
        HousePrices("WildWestHouseUpgrade_1", "1000,1750,2900,4100,5500", kCoinPrices),
        HousePrices("WildWestHouseUpgrade_2", "750,1650,2700,3950,5450", kCoinPrices),
        HousePrices("WildWestHouseUpgrade_3", "-10,-20,-30,-40,-50", kGemPrices),
        HousePrices("ArcticHouseUpgrade_1", "1500,3200,4500,5900,7350", kCoinPrices),
        HousePrices("ArcticHouseUpgrade_2", "950,2950,4150,5850,6900", kCoinPrices),
        HousePrices("ArcticHouseUpgrade_3", "-18,-30,-40,-50,-60", kGemPrices),
        HousePrices("IslandHouseUpgrade_1", "1650,3200,4500,5900,8650", kCoinPrices),
        HousePrices("IslandHouseUpgrade_2", "950,2950,4150,5850,8900", kCoinPrices),
        HousePrices("IslandHouseUpgrade_3", "-20,-35,-50,-65,-80", kGemPrices),
        {"CharacterPrices", "0050000,100000,125000,15000000", {kCharacterPrices}},
        {"MinSpeed", GameConstants::MinSpeed, {{0.1, 2}}},
        {"MaxSpeed", GameConstants::MaxSpeed, {{0.1, 2}}},
        {"MaxSpeedTime", static_cast<int>(GameConstants::TimeTillMaxSpeed), {{1, kHour}}},
        // Seconds of running before the letters and the chest card come; 0 brings them at once.
        {"DailyWordTime", 600, {{0, kWeek}}},
        {"ChestCardSpawnTime", 120, {{0, kDay}}},
        {"AreaTransitionChanceBasic", 15, {kPercent}},
        {"AreaTransitionChanceOther", 10, {kPercent}},
        {"ChestPrices", "10000,-90", {{0, kMostCoins}, kGemPrices}},
        {"ChestOpenTime", 240, {{0, kWeekInMinutes}}},
        {"ChestVideoAllowance", 4, {{0, 100}}},
        {"ChestVideoDelay", 300, {{0, kWeekInMinutes}}},
        {"ChestSkipCost", 40, {{0, kMostGems}}},
        {"NewRateMeDeath", "2,5", {kDeaths}},
        {"RateGameDeath", 3, {kDeaths}},
        {"HouseTutorialDeath", 2, {kDeaths}},
        {"ChestTutorialDeath", 3, {kDeaths}},
        {"FreeCoinsVideoAmount", 1000, {{0, 100'000}}},
        {"FreeGemsVideoAmount", 1, {{0, 1'000}}},
        {"FirstAdDeath", 2, {kDeaths}},
        {"AdFreq", 60, {{0, kHour}}},
        {"AdCooldown", 60, {{0, kHour}}},
        {"GlobalPowerupChance", 15, {kPercent}},
        {"DeathsBeforeCharSelect", 3, {kDeaths}},
        {"WordHuntDayCount", 29, {{1, 366}}},
        // A day's reward: "-" gems, "+" keys, a bare number coins, or a character's name.
        {"WordHuntDayRewards", DefaultWordHuntDayRewards, {{-kMostGems, kMostCoins}}, true, 1},
        {"AgePage", 0, {{0, 3}}},
        {"TutorialVersion", 0, {kSwitch}},
        {"MenuTutorialVersion", 0, {kSwitch}},
        {"FirstReviveDeath", 0, {kDeaths}},
        {"AdvertAppId", 0, {{0, 2'147'483'647}}},
        {"CameraPerspective", 0, {kSwitch}},
        {"free_chest_promo", 0, {{0, 3}}},
        {"ShortTutorial", 0, {kSwitch}},
    };
    return defaults;
}
