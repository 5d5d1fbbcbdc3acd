#pragma once

#include "core/TrackEnums.h"
#include "platform/math/Math.h"
#include "platform/scene/Ref.h"

class HelmetController;
class JetpackController;
class ParticleEffect;

/// Collects the power-ups of the runner's cell and counts their timers down, for one run.
class PlayerPowerups {
public:
    /// Either controller may be none.
    void Start(HelmetController* helmet, JetpackController* jetpack, ParticleEffect* particles);
    void UpdatePowerUpCollisions(Vec3 point);
    void UpdatePowerups(float seconds);

    bool CanDoubleJump = false;

private:
    void Collect(PowerUpType type);
    void Apply(PowerUpType type);
    void StartMagnet();
    void StartDoubleJump();
    void UpdateMultipliers(float seconds);
    void EndMultipliers();

    Ref<HelmetController> helmetController;
    Ref<JetpackController> jetpackController;
    Ref<ParticleEffect> multiplierParticles;
    /// What the HUD was last told to show.
    int m_ShownMultiplier = 0;
};
