// The settings that the platform layer and its tests read. The game declares its own in core/SettingKinds.cpp, which
// these tests do not link; the shipped file's other keys are passed over here.

#include "platform/config/Settings.h"

namespace {

using enum Settings::Kind;

const bool declared = Settings::Declare({
    {"adverts.appId", Text},
    {"adverts.bannerUnit", Text},
    {"adverts.interstitialSeconds", Number, {0, 60}},
    {"adverts.rewardedSeconds", Number, {0, 120}},
    {"device.dpi", Number, {24, 1'200}},
    {"device.memoryMegabytes", Number, {0, 1 << 20}},
    {"notifications.launchChannel", Text},
    {"remoteConfig.source", Text},
});

}  // namespace
