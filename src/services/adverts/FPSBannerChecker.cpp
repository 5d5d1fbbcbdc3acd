/*
 * Counts frames for totalCheckTime seconds in a routine started before the first frame, then turns
 * banner adverts off through PlayerData if the average is under 24 frames per second.
 */
#include "services/adverts/FPSBannerChecker.h"

#include "core/PlayerData.h"
#include "platform/analytics/Analytics.h"
#include "platform/base/Clock.h"
#include "platform/scene/Schema.h"

namespace {

constexpr float kLeastFrameRate = 24;

}  // namespace

REGISTER_COMPONENT(FPSBannerChecker);

void FPSBannerChecker::Describe(Schema& schema) {
    FIELD(totalCheckTime);
}

void FPSBannerChecker::BeforeFirstFrame() {
    StartRoutine(Measure());
}

Routine FPSBannerChecker::Measure() {
    // The first frames carry the cost of loading the scene.
    co_await NextFrame{};
    co_await NextFrame{};

    int frameCounter = 0;
    double timeCounter = 0;
    for (; timeCounter < totalCheckTime; ++frameCounter) {
        timeCounter += Clock::DeltaTime();
        co_await NextFrame{};
    }
    // Divides by the time really measured, which can overrun the limit by part of a frame. For
    // example, 100 frames in 5 seconds give 20, and banners go off.
    lastFrameRate = static_cast<float>(frameCounter / timeCounter);
    if (lastFrameRate >= kLeastFrameRate || !PlayerData::ShouldShowBannerAds()) co_return;
    Analytics::LogEvent("LowFPSBannersHidden", "BannersHidden", "BannersHidden");
    PlayerData::SetShouldShowBannerAds(false);
}
