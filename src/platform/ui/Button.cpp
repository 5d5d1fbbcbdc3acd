/*
 * Turns the press, release and click of a touch into `onClick` and a sinking motion. A press sets
 * `m_Held`, the release clears it and stamps the time, and `Depression` works out the motion from
 * these whenever asked, with no update per frame.
 */
#include "platform/ui/Button.h"

#include <utility>

#include "platform/base/Clock.h"
#include "platform/scene/Schema.h"
#include "platform/ui/detail/Placement.h"

namespace ui {

REGISTER_COMPONENT(Button);

void Button::Describe(Schema& schema) {
    schema.Field("onClick", onClick.bound);
    FIELD(interactable);
    FIELD(sink);
    FIELD(disabledTint);
}

void Button::Introduce(Parts& parts) {
    parts.button = this;
}

float Button::Depression() const {
    constexpr float kReboundSeconds = 0.28f;
    constexpr float kReboundRadians = 7;
    if (!sink) return 0;
    if (m_Held) return 1;
    const auto t = static_cast<float>(Clock::PreciseRealTime() - m_ReleasedAt) / kReboundSeconds;
    // Half way, 0.14 s after the release, this is 0.5 * cos(3.5), about -0.47: past its rest. The
    // initial time of minus infinity makes `t` infinite and gives 0.
    return t >= 0 && t < 1 ? (1 - t) * std::cos(t * kReboundRadians) : 0;
}

void Button::WhenPressed(const Pointer&) {
    m_Held = interactable;
}

void Button::WhenReleased() {
    if (std::exchange(m_Held, false)) m_ReleasedAt = Clock::PreciseRealTime();
}

void Button::WhenClicked() {
    if (interactable) Invoke();
}

}  // namespace ui
