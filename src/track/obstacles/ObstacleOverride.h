#pragma once

#include "platform/scene/Component.h"
#include "track/level/LevelEnums.h"

/// How a hit of this obstacle looks and sounds: the template's default, unless the tile asks for something else.
class ObstacleOverride : public Component {
public:
    void Describe(Schema& schema) override;

    void ResetAnimationToDefault() { animationToPlay = DefaultAnimationToPlay; }
    void ResetHitSoundToDefault() { hitSoundToPlay = DefaultHitSoundToPlay; }
    void ResetIdleSoundToDefault() { idleSoundToPlay = DefaultIdleSoundToPlay; }

    ObstacleAnimationType animationToPlay = ObstacleAnimationType::DEFAULT;
    ObstacleAnimationType DefaultAnimationToPlay = ObstacleAnimationType::DEFAULT;
    ObstacleHitSound hitSoundToPlay = ObstacleHitSound::DEFAULT;
    ObstacleHitSound DefaultHitSoundToPlay = ObstacleHitSound::DEFAULT;
    ObstacleIdleSound idleSoundToPlay = ObstacleIdleSound::DEFAULT;
    ObstacleIdleSound DefaultIdleSoundToPlay = ObstacleIdleSound::DEFAULT;
};
