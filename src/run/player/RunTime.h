#pragma once

#include "core/GameData.h"
#include "platform/base/Clock.h"

// The clock of a run's timed sequences, which stands still while the pause screen is up.

inline bool RunIsOn() {
    return GameData::GameState == GameState::Playing || GameData::GameState == GameState::Pause;
}

inline float RunDeltaTime() {
    return GameData::GameState == GameState::Pause || GameData::IsPaused ? 0 : Clock::DeltaTime();
}

/// Ends early when the run does; ask `RunIsOn` afterwards.
inline Routine WaitRunSeconds(float seconds) {
    for (float waited = 0; waited < seconds && RunIsOn();) {
        waited += RunDeltaTime();
        co_await GameData::waitForEndOfFrame;
    }
}
