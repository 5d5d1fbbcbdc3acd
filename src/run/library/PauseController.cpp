/*
 * Sets the game clock from a count of pause requests: stopped while one stands, otherwise at the
 * last scale asked for.
 */
#include "run/library/PauseController.h"

#include <algorithm>

#include "core/logging/EditorDebug.h"
#include "platform/base/Clock.h"

void PauseController::SetTimeScale(float scale) {
    unpausedTime = scale;
    Apply();
}

void PauseController::Pause(bool pause) {
    pauses += pause ? 1 : -1;
    EditorDebug::Log("pauses = {0}", pauses);
    // A forced unpause reaches -1 here, which would swallow the next pause.
    pauses = std::max(pauses, 0);
    Apply();
}

void PauseController::Unpause(bool force) {
    if (force) pauses = 0;
    Pause(false);
}

void PauseController::Apply() {
    Clock::SetTimeScale(paused() ? 0 : unpausedTime);
}
