/*
 * Sets two global shader values before the first frame and, when Dynamic, keeps moving them from a
 * routine that never ends. The position lives in the shader globals alone: each frame reads a
 * value, adds a small step and writes it back, so the starting values must be set before the
 * routine runs.
 */
#include "core/helpers/ShaderChange.h"

#include "core/GameData.h"
#include "platform/math/Random.h"
#include "platform/render/ShaderGlobals.h"
#include "platform/scene/Schema.h"

REGISTER_COMPONENT(ShaderChange);

namespace {

constexpr std::string_view kSideways = "_xVal";
constexpr std::string_view kDownwards = "_yVal";
constexpr int kFramesEachWay = 1000;
constexpr float kSidewaysStep = 0.002f;
constexpr float kDownwardsStep = 0.001f;

void Nudge(std::string_view name, float amount) {
    ShaderGlobals::Set(name, ShaderGlobals::Get(name) + amount);
}

}  // namespace

void ShaderChange::Describe(Schema& schema) {
    FIELD(Dynamic);
    FIELD(usingY);
    FIELD(lastYuseState);
}

void ShaderChange::BeforeFirstFrame() {
    ShaderGlobals::Set(kSideways, Dynamic ? -1.f : 1.f);
    ShaderGlobals::Set(kDownwards, Dynamic ? 0.f : 0.5f);
    if (Dynamic) StartMoving();
}

void ShaderChange::StartMoving() {
    StartRoutine(StartMovingCoro());
}

Routine ShaderChange::StartMovingCoro() {
    while (true) {
        // One swing is 2000 frames, whatever they last. Sideways, 1000 steps of 0.002 carry the
        // value from -1 to 1, and the next 1000 bring it back.
        for (int frame = 0; frame < 2 * kFramesEachWay; ++frame) {
            const float direction = frame < kFramesEachWay ? 1.f : -1.f;
            Nudge(kSideways, direction * kSidewaysStep);
            if (usingY) Nudge(kDownwards, direction * kDownwardsStep);
            co_await GameData::waitForEndOfFrame;
        }
        // Four swings in ten are chosen, and every second chosen one switches the dip on or off.
        if (Random::Range(0, 10) < 6) continue;
        // Equal flags mean that the last switch has been taken note of, so usingY flips; otherwise
        // this turn only takes note. Switching between whole swings lets the downward value return
        // to its start first.
        if (lastYuseState == usingY) {
            usingY = !usingY;
        } else {
            lastYuseState = usingY;
        }
    }
}
