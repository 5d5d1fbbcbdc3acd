/*
 * Turns the finger's place along the track into a value, and every frame turns the value back into
 * the fill and the handle's anchor. A change made by code therefore shows just as a touch does.
 */
#include "platform/ui/Slider.h"

#include "platform/scene/Schema.h"
#include "platform/ui/Image.h"
#include "platform/ui/Rect.h"
#include "platform/ui/detail/Placement.h"

namespace ui {

REGISTER_COMPONENT(Slider);

void Slider::Describe(Schema& schema) {
    schema.Field("value", m_Value);
    schema.Field("onValueChanged", onValueChanged.bound);
    FIELD(minValue);
    FIELD(maxValue);
    FIELD(wholeNumbers);
    FIELD(interactable);
    FIELD(fillImage);
    FIELD(handle);
}

float Slider::Legal(float value) const {
    // The lower bound is applied last, so it wins if the range is upside down.
    return std::max(minValue, std::min(wholeNumbers ? std::round(value) : value, maxValue));
}

void Slider::SetValue(float value) {
    const float before = Value();
    m_Value = Legal(value);
    if (m_Value != before) onValueChanged.Invoke(m_Value);
}

void Slider::WhenDragged(const Pointer& finger) {
    if (!interactable) return;
    const Frame track = FrameOf(handle ? *handle->Object().Parent() : Object());
    const float share = track.ToLocal(finger.position).x / track.size.x;
    // A track without width gives no finite share. One beyond the ends is cut by Legal: 1.2 over 0
    // to 10 gives 12, then 10.
    if (std::isfinite(share)) SetValue(Lerp(minValue, maxValue, share));
}

void Slider::AfterEveryFrame() {
    const float share = InverseLerp(minValue, maxValue, Value());
    if (fillImage) fillImage->fillAmount = share;
    if (handle) {
        handle->anchor.point.x = share;
        // Puts the handle's middle on the anchor.
        handle->pivot = Anchor();
    }
}

}  // namespace ui
