// What each of resources/settings.json's values may be. A value of the data folder's settings.json that does not fit
// is logged and passed over, and the shipped one is used.

#include "platform/config/Settings.h"

namespace {

using enum Settings::Kind;

constexpr double kMostDotsPerInch = 1'200;
constexpr double kFewestDotsPerInch = 24;
constexpr double kMostMegabytes = 1 << 20;
constexpr double kLongestInterstitialSeconds = 60;
constexpr double kLongestRewardedSeconds = 120;

const bool declared = Settings::Declare({
    {"app.packageId", Text},
    {"links.privacy", Address},
    {"links.terms", Address},
    {"links.supportMail", Text},
    {"device.dpi", Number, {kFewestDotsPerInch, kMostDotsPerInch}},
    // 0 means what is installed.
    {"device.memoryMegabytes", Number, {0, kMostMegabytes}},
    // An address, or a file in the data folder.
    {"remoteConfig.source", Text},
    {"adverts.appId", Text},
    {"adverts.bannerUnit", Text},
    {"adverts.interstitialUnit", Text},
    {"adverts.rewardedUnit", Text},
    {"adverts.interstitialSeconds", Number, {0, kLongestInterstitialSeconds}},
    {"adverts.rewardedSeconds", Number, {0, kLongestRewardedSeconds}},
    {"consent.server", Address},
    {"consent.insideRegion", Flag},
    {"promotion.server", Address},
    {"store.server", Address},
    {"geoIp.server", Address},
    {"geoIp.key", Text},
    {"leaderboards.url", Address},
    {"backend.server", Address},
    {"gameService.scoreLeaderboard", Text},
    {"gameService.distanceLeaderboard", Text},
    {"android.activity", Text},
    {"android.libraryPackage", Text},
    {"editor.levelFolder", Text},
    {"editor.liveDevice", Flag},
    {"editor.storage.server", Address},
    {"editor.storage.token", Text},
    {"notifications.launchChannel", Text},
});

}  // namespace
