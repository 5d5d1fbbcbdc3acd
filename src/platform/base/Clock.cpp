/*
 * Steps the frame clock: 0.2 real seconds at scale 0.5 add 0.025 to game time, 0.2 to real time.
 */
#include "platform/base/Clock.h"

#include <algorithm>

void Clock::Advance(float realSeconds) {
    s_RealDelta = realSeconds;
    s_Delta = std::min(realSeconds, kMaxFrameSeconds) * s_TimeScale;
    s_RealTime += s_RealDelta;
    s_GameTime += s_Delta;
    ++s_Frame;
}

void Clock::Reset() {
    s_Delta = s_RealDelta = 0;
    s_GameTime = s_RealTime = 0;
    s_TimeScale = 1;
    s_Frame = 0;
}
