#pragma once

#include "platform/ui/PointerHandler.h"

namespace ui {

/// Clicked by a touch that begins and ends on the graphics on or below its object.
class Button : public PointerHandler {
public:
    void Describe(Schema& schema) override;
    void Introduce(Parts& parts) override;

    /// Does what a click does, even when a touch could not.
    virtual void Invoke() { onClick.Invoke(); }
    /// How far it has sunk: 1 while held, and swinging back through 0 for a moment afterwards.
    float Depression() const;

    bool TakesPress() const override { return true; }
    void WhenPressed(const Pointer&) override;
    void WhenReleased() override;
    void WhenClicked() override;

    Event<> onClick;
    /// When false it still takes touches, and does nothing with them.
    bool interactable = true;
    bool sink = true;
    Color disabledTint = Color::Hex(0xa8a8b8);

private:
    bool m_Held = false;
    /// Real time.
    double m_ReleasedAt = -INFINITY;
};

}  // namespace ui
