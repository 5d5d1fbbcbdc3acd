#pragma once

#include <memory>
#include <vector>

#include "platform/config/RemoteConfig.h"
#include "platform/scene/Component.h"

struct SceneLoad;
namespace ui {
class Image;
}

/// Starts the app in the scene "preloader": fits the game to the device, installs the tuning defaults, makes sure of
/// the house-data file and loads "main" behind a loading bar.
class LoadGame : public Component {
public:
    /// One entry a calendar day: "-" is gems, "+" keys, a bare number coins, and a name a character.
    static constexpr const char* DefaultWordHuntDayRewards =
        "-10,+2,2000,-20,+3,3000,-30,+3,3000,-30,+3,3000,-30,+3,3000,-30,+3,3000,-30,+3,3000,-30,+3,3000,-30,+3,3000,"
        "-30,+3,Zudur the Dino";

    void Describe(Schema& schema) override;

    /// What every tuning value reads as until a fetched one is active.
    static void InstallRemoteDefaults();
    /// Each key's default and range.
    static const std::vector<RemoteConfig::Tuning>& RemoteDefaults();
    static void FetchDataAsync();
    static void FetchComplete(const RemoteConfig::FetchInfo& fetch);

    Ref<ui::Image> loadingBar;

private:
    void BeforeFirstFrame() override;
    Routine Load();

    std::shared_ptr<SceneLoad> op;
};
