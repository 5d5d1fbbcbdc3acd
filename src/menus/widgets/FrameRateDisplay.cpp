/*
 * Counts frames over at least half a second of real time, then writes their average and starts
 * over.
 */
#include "menus/widgets/FrameRateDisplay.h"

#include <fmt/format.h>

#include "platform/base/Clock.h"
#include "platform/scene/Schema.h"
#include "platform/ui/Text.h"

REGISTER_COMPONENT(FrameRateDisplay);

void FrameRateDisplay::Describe(Schema& schema) {
    FIELD(label);
}

void FrameRateDisplay::EveryFrame() {
    constexpr float kSampleSeconds = 0.5f;
    ++m_Frames;
    m_Seconds += Clock::RealDeltaTime();
    if (m_Seconds < kSampleSeconds) return;
    // 31 frames in 0.52 seconds show as "60 FPS".
    label->text = fmt::format("{:.0f} FPS", m_Frames / m_Seconds);
    m_Frames = 0;
    m_Seconds = 0;
}
