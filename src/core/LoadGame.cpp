#include "core/LoadGame.h"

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
    RemoteConfig::SetDefaults({
        {"GameplayTimeBetweenInterstitials_Seconds", 60.f},
        // The prices of an upgrade's five steps; negative ones are in gems.
        {"ParkHouseUpgrade_1", "100,200,300,400,500"},
        {"ParkHouseUpgrade_2", "100,150,250,350,450"},
        {"FutureHouseUpgrade_1", "450,650,790,1250,1650"},
        {"FutureHouseUpgrade_2", "550,850,1250,1400,2450"},
        {"FutureHouseUpgrade_3", "-5,-10,-15,-20,-25"},
        {"WildWestHouseUpgrade_1", "1000,1750,2900,4100,5500"},
        {"WildWestHouseUpgrade_2", "750,1650,2700,3950,5450"},
        {"WildWestHouseUpgrade_3", "-10,-20,-30,-40,-50"},
        {"ArcticHouseUpgrade_1", "1500,3200,4500,5900,7350"},
        {"ArcticHouseUpgrade_2", "950,2950,4150,5850,6900"},
        {"ArcticHouseUpgrade_3", "-18,-30,-40,-50,-60"},
        {"IslandHouseUpgrade_1", "1650,3200,4500,5900,8650"},
        {"IslandHouseUpgrade_2", "950,2950,4150,5850,8900"},
        {"IslandHouseUpgrade_3", "-20,-35,-50,-65,-80"},
        {"CharacterPrices", "0050000,100000,125000,15000000"},
        {"MinSpeed", 0.375f},
        {"MaxSpeed", 0.6f},
        {"MaxSpeedTime", 120},
        {"DailyWordTime", 600},
        {"ChestCardSpawnTime", 120},
        {"AreaTransitionChanceBasic", 15},
        {"AreaTransitionChanceOther", 10},
        {"ChestPrices", "10000,-90"},
        {"ChestOpenTime", 240},
        {"ChestVideoAllowance", 4},
        {"ChestVideoDelay", 300},
        {"ChestSkipCost", 40},
        {"NewRateMeDeath", "2,5"},
        {"RateGameDeath", 3},
        {"HouseTutorialDeath", 2},
        {"ChestTutorialDeath", 3},
        {"FreeCoinsVideoAmount", 1000},
        {"FreeGemsVideoAmount", 1},
        {"FirstAdDeath", 2},
        {"AdFreq", 60},
        {"AdCooldown", 60},
        {"GlobalPowerupChance", 15},
        {"DeathsBeforeCharSelect", 3},
        {"WordHuntDayCount", 29},
        {"WordHuntDayRewards", DefaultWordHuntDayRewards},
        {"AgePage", 0},
        {"TutorialVersion", 0},
        {"MenuTutorialVersion", 0},
        {"FirstReviveDeath", 0},
        {"AdvertAppId", 0},
        {"CameraPerspective", 0},
        {"free_chest_promo", 0},
        {"ShortTutorial", 0},
    });
}
