#include "core/GameAudioController.h"
#include "platform/scene/Schema.h"

namespace {

/// Plays the menu sounds as its panel is shown and hidden.
class PlayerSoundOnEnable : public Component {
public:
    void Describe(Schema& schema) override {
        FIELD(EnableSound);
        FIELD(DisableSound);
    }

private:
    void WhenEnabled() override {
        if (EnableSound) GameAudioController::PlayMenuForward();
    }
    void WhenDisabled() override {
        if (DisableSound) GameAudioController::PlayMenuBack();
    }

    bool EnableSound = true;
    bool DisableSound = false;
};

}  // namespace

REGISTER_COMPONENT(PlayerSoundOnEnable);
