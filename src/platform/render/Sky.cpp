/*
 * Holds one current sky and fades to it from the look before. SetCurrent stores a snapshot and a
 * start time, and Shown computes the mix from the real time passed, so no update is needed between
 * frames.
 */
#include "platform/render/Sky.h"

#include "platform/base/Clock.h"
#include "platform/render/Mesh.h"
#include "platform/scenefile/RecordResource.h"

namespace {

constexpr float kBlendSeconds = 0.6f;

SkyPtr current;
std::optional<Sky> previous;
double changeTime = 0;

}  // namespace

std::shared_ptr<Sky> Sky::Load(std::string_view path) {
    return LoadRecordResource<Sky>(path);
}

void Sky::Describe(Schema& schema) {
    FIELD(zenith);
    FIELD(horizon);
    FIELD(fogStart);
    FIELD(fogEnd);
    FIELD(backdrop);
    FIELD(sunDirection);
    FIELD(sun);
    FIELD(skyLight);
    FIELD(groundLight);
    FIELD(rim);
}

void Sky::SetCurrent(std::shared_ptr<Sky> sky) {
    if (sky == current) return;
    // Shown must run before current and changeTime are replaced: a change in mid-blend then starts
    // from the mix on show. Changing to or from no sky is immediate.
    previous = current && sky ? std::optional(Shown()) : std::nullopt;
    current = std::move(sky);
    changeTime = Clock::PreciseRealTime();
}

const std::shared_ptr<Sky>& Sky::Current() {
    return current;
}

Sky Sky::Shown() {
    Sky shown = current ? *current : Sky();
    const auto t = static_cast<float>((Clock::PreciseRealTime() - changeTime) / kBlendSeconds);
    // At 0.15 s, t is 0.25. The backdrop isn't blended and switches at once.
    if (!previous || t >= 1) return shown;
    for (Color Sky::*color : {&Sky::zenith, &Sky::horizon, &Sky::sun, &Sky::skyLight, &Sky::groundLight, &Sky::rim}) {
        shown.*color = Lerp(*previous.*color, shown.*color, t);
    }
    shown.fogStart = Lerp(previous->fogStart, shown.fogStart, t);
    shown.fogEnd = Lerp(previous->fogEnd, shown.fogEnd, t);
    shown.sunDirection = Lerp(previous->sunDirection, shown.sunDirection, t);
    return shown;
}
