#pragma once

#include "platform/ui/PointerHandler.h"

namespace ui {

class Image;
class Rect;

/// Picks a number by a touch along its width.
class Slider : public PointerHandler {
public:
    void Describe(Schema& schema) override;

    /// Always within the range, even after the range has changed.
    float Value() const { return Legal(m_Value); }
    /// Raises `onValueChanged` if that changes it.
    void SetValue(float value);

    bool TakesPress() const override { return true; }
    bool TakesDrag(Vec2) const override { return true; }
    void WhenPressed(const Pointer& finger) override { WhenDragged(finger); }
    void WhenDragged(const Pointer& finger) override;

    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    bool interactable = true;
    Ref<Image> fillImage;
    /// Travels over the width of its parent.
    Ref<Rect> handle;
    Event<float> onValueChanged;

private:
    void AfterEveryFrame() override;
    float Legal(float value) const;

    float m_Value = 0;
};

}  // namespace ui
