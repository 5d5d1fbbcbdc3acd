#pragma once

#include "platform/ui/Button.h"

namespace ui {

/// A button that each click switches on or off.
class Toggle : public Button {
public:
    void Describe(Schema& schema) override;
    void Invoke() override;

    bool IsOn() const { return m_IsOn; }
    /// Raises `onValueChanged` if that changes it.
    void SetIsOn(bool on);
    void SetIsOnSilently(bool on);

    Event<bool> onValueChanged;
    /// Active while it is on, and while it is off.
    Ref<SceneObject> onObject, offObject;

protected:
    void WhenCreated() override { SetIsOnSilently(m_IsOn); }

private:
    bool m_IsOn = false;
};

}  // namespace ui
