#pragma once

#include <vector>

#include "platform/scene/Component.h"

class AnimationSpeed;

/// Freezes the registered models during the pause, and slows them with the tutorial.
class AnimationSpeedController : public Component {
public:
    static inline std::vector<AnimationSpeed*> AnimationPauseList;

private:
    void EveryFrame() override;

    bool paused = false;
    float currentSpeed = 1;
};
