/*
 * A click flips the state before the button's own handling runs; clicks, setters and creation all
 * end in SetIsOnSilently, which switches the two objects opposite ways.
 */
#include "platform/ui/Toggle.h"

#include "platform/scene/Schema.h"

namespace ui {

REGISTER_COMPONENT(Toggle);

void Toggle::Describe(Schema& schema) {
    Button::Describe(schema);
    schema.Field("isOn", m_IsOn);
    schema.Field("onValueChanged", onValueChanged.bound);
    FIELD(onObject);
    FIELD(offObject);
}

void Toggle::Invoke() {
    SetIsOn(!m_IsOn);
    Button::Invoke();
}

void Toggle::SetIsOn(bool on) {
    // Setting the present state again raises no event, so a listener may repeat it without a loop.
    if (on == m_IsOn) return;
    SetIsOnSilently(on);
    onValueChanged.Invoke(on);
}

void Toggle::SetIsOnSilently(bool on) {
    m_IsOn = on;
    if (onObject) onObject->SetActive(on);
    if (offObject) offObject->SetActive(!on);
}

}  // namespace ui
