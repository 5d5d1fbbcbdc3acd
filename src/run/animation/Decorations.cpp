// Small components for animated scenery. Only scene files name them.

#include "platform/animation/Animation.h"
#include "platform/math/RandomChoice.h"
#include "platform/scene/Schema.h"

namespace {

/// Plays one of the named clips of its object, chosen at random.
class PickRandomAnimation : public Component {
public:
    void Describe(Schema& schema) override { FIELD(Animations); }

private:
    void BeforeFirstFrame() override {
        auto* clips = Object().Get<Animation>();
        if (clips && !Animations.empty()) clips->Play(AnyOf(Animations));
    }

    std::vector<std::string> Animations;
};

/// Sets the speed of its object's default clip.
class SlowAnimation : public Component {
public:
    void Describe(Schema& schema) override { FIELD(Speed); }

private:
    void BeforeFirstFrame() override {
        auto* clips = Object().Get<Animation>();
        if (ClipState* state = clips ? clips->DefaultState() : nullptr) state->speed = Speed;
    }

    float Speed = 1;
};

/// Marks an object that takes part in a cut-scene.
class CutsceneAnimationObject : public Component {};

}  // namespace

REGISTER_COMPONENT(PickRandomAnimation);
REGISTER_COMPONENT(SlowAnimation);
REGISTER_COMPONENT(CutsceneAnimationObject);
