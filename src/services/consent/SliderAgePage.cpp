/*
 * Lets the player pick an age on a slider and hands it to AgeGate. The okay button stays disabled
 * until OnSliderChange has run, so the starting position cannot be confirmed as an answer.
 */
#include "services/consent/SliderAgePage.h"

#include "platform/scene/Schema.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "services/consent/AgeGate.h"

namespace {

constexpr int kOldestAge = 65;

}  // namespace

REGISTER_COMPONENT(SliderAgePage);

void SliderAgePage::Describe(Schema& schema) {
    FIELD(Parent);
    FIELD(AgeSlider);
    FIELD(AgeText);
    FIELD(OkayButton);
    OPERATION(OnSliderChange);
}

void SliderAgePage::OnSliderChange() {
    // The slider may start at 0, but after the first move 0 is no longer on offer.
    AgeSlider->minValue = 1;
    // Only the label gets the plus sign; the age stored is plain 65.
    AgeText->text = Age() == kOldestAge ? "65+" : std::to_string(Age());
    OkayButton->interactable = true;
}

void SliderAgePage::OkayButtonClicked() {
    AgeGate::StoreAge(Age());
    ClosePopup();
}

void SliderAgePage::ClosePopup() {
    AgeGate::Close(*Parent);
}

void SliderAgePage::BeforeFirstFrame() {
    OkayButton->onClick.Add(this, &SliderAgePage::OkayButtonClicked);
    OkayButton->interactable = false;
}

int SliderAgePage::Age() const {
    // Drops any fraction, so 17.9 counts as 17.
    return static_cast<int>(AgeSlider->Value());
}
