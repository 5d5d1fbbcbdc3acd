#pragma once

#include <vector>

#include "platform/scene/Component.h"

struct ClipState;

/// Puts a model's clips under `AnimationSpeedController`.
class AnimationSpeed : public Component {
public:
    void Describe(Schema& schema) override;

    void Pause();
    void Resume();
    void SetMultiplier(float multiplier);
    void SetTutorialSpeed(float speed);

    /// Things that the character holds only while it idles.
    Ref<SceneObject> Ball, Toolbox;

private:
    struct InternalAnimationStates {
        ClipState* state = nullptr;
        bool animationPaused = false;
        /// The speed to return to; 0 until one has been noted.
        float prevSpeed = 0;
    };

    void BeforeFirstFrame() override;
    void WhenDestroyed() override;

    std::vector<InternalAnimationStates> animationStates;
};
