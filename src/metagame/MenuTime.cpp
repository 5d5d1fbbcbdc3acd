/*
 * Timing helpers for menus: a clock that stands still during a pause, and routines for a pulse and
 * for the music's return after a sting.
 */
#include "metagame/MenuTime.h"

#include "core/AudioManager.h"
#include "core/GameAudioController.h"
#include "core/GameData.h"
#include "menus/IMenu.h"
#include "platform/base/Clock.h"
#include "platform/scene/SceneObject.h"

float UnpausedDelta() {
    return GameData::GameState == GameState::Pause ? 0 : Clock::DeltaTime();
}

bool RunIsPlaying() {
    return GameData::GameState == GameState::Playing;
}

// One swell and back: scale 1 at the start, 1.2 at 0.35 seconds, 1 again at 0.7. The caller picks
// the clock through `delta`. A run that starts playing cuts it short, and the last line still
// restores the scale.
Routine ScaleUpDown(Ref<SceneObject> object, float (*delta)()) {
    constexpr float kSeconds = 0.7f;
    constexpr float kSwollen = 1.2f;
    for (float time = delta(); time < kSeconds && !RunIsPlaying(); time += delta()) {
        object->SetLocalScale(Vec3(Lerp(1.f, kSwollen, PingPong(2 * time / kSeconds, 1))));
        co_await GameData::waitForEndOfFrame;
    }
    object->SetLocalScale(Vec3(1));
}

Routine FadeInMusic(Ref<IMenu> screen) {
    constexpr float kStingSeconds = 2;
    constexpr float kFadeSeconds = 2;
    for (float waited = UnpausedDelta(); waited < kStingSeconds; waited += UnpausedDelta()) {
        co_await GameData::waitForEndOfFrame;
        // A screen closed during the sting leaves the music as it is.
        if (!screen->IsPanelShowing()) co_return;
    }
    if (AudioManager::MusicMuted) co_return;
    GameAudioController::ResumeMusic();
    for (float volume = 0; volume < 1 && screen->IsPanelShowing(); volume += UnpausedDelta() / kFadeSeconds) {
        GameAudioController::SetVolume(volume);
        co_await GameData::waitForEndOfFrame;
    }
    // Also reached when the screen closes in mid-fade, so the music is not left half loud.
    GameAudioController::SetVolume(1);
}
