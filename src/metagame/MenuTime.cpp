#include "metagame/MenuTime.h"

#include "core/GameData.h"
#include "platform/base/Clock.h"
#include "platform/scene/SceneObject.h"

float UnpausedDelta() {
    return GameData::GameState == GameState::Pause ? 0 : Clock::DeltaTime();
}

bool RunIsPlaying() {
    return GameData::GameState == GameState::Playing;
}

Routine ScaleUpDown(Ref<SceneObject> object, float (*delta)()) {
    constexpr float kSeconds = 0.7f;
    constexpr float kSwollen = 1.2f;
    for (float time = delta(); time < kSeconds && !RunIsPlaying(); time += delta()) {
        object->SetLocalScale(Vec3(Lerp(1.f, kSwollen, PingPong(2 * time / kSeconds, 1))));
        co_await GameData::waitForEndOfFrame;
    }
    object->SetLocalScale(Vec3(1));
}
