/*
 * Serves the screens with a weighted draw, a name for the screen's shape, the signed-in player's
 * identity and the action of the settings button. Nothing is kept here between calls: the identity
 * is read afresh each time.
 */
#include "core/helpers/MVHelpers.h"

#include <numeric>

#include "core/GameAudioController.h"
#include "core/GameLinks.h"
#include "platform/analytics/Analytics.h"
#include "platform/device/SocialIdentity.h"
#include "platform/math/Random.h"

float MVHelpers::Choose(const std::vector<float>& weights) {
    float point = std::accumulate(weights.begin(), weights.end(), 0.f) * Random::Value();
    // A point at the very end belongs to the last entry that has any weight.
    std::size_t chosen = 0;
    // Walks the point down through the weights until it falls below 0. With weights 1, 0, 3 and a
    // draw of 0.5 the point goes 2, 1, 1, -2, so entry 2 is chosen.
    for (std::size_t i = 0; i < weights.size() && point >= 0; ++i) {
        if (weights[i] > 0) chosen = i;
        point -= weights[i];
    }
    return static_cast<float>(chosen);
}

std::string MVHelpers::GetAspectRatio(int screenWidth, int screenHeight) {
    // Height over width: 1080 by 1920 gives 1.78 and so "16:9". A screen wider than it is high
    // stays below 1 and ends as "4:3".
    const float ratio = static_cast<float>(screenHeight) / static_cast<float>(screenWidth);
    if (ratio >= 1.87f) return "19.5:9";
    if (ratio >= 1.74f) return "16:9";
    if (ratio > 1.6f) return "5:3";
    return ratio == 1.6f ? "16:10" : "4:3";
}

std::string MVHelpers::FacebookID() {
    return SocialIdentity::Current().userId;
}

std::string MVHelpers::FacebookAccessToken() {
    return SocialIdentity::Current().accessToken;
}

std::string MVHelpers::FacebookFriendsID() {
    return SocialIdentity::Current().friendIds;
}

void MVHelpers::SettingsButtonOnClick() {
    GameAudioController::PlayMenuForward();
    Analytics::ScreenView("Settings", "MenuOptions");
    GameLinks::ShowSettings();
}
