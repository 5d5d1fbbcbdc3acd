#pragma once

#include "platform/scene/Component.h"

namespace ui {
class Button;
class Slider;
class Text;
}  // namespace ui

/// Asks a new player for their age with a slider, which starts at 0 so that it suggests no answer.
class SliderAgePage : public Component {
public:
    void Describe(Schema& schema) override;

    void OnSliderChange();
    void OkayButtonClicked();
    void ClosePopup();

    Ref<SceneObject> Parent;
    Ref<ui::Slider> AgeSlider;
    Ref<ui::Text> AgeText;
    Ref<ui::Button> OkayButton;

private:
    void BeforeFirstFrame() override;
    int Age() const;
};
