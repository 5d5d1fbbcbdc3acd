#pragma once

#include <vector>

#include "platform/render/Renderer.h"

/// Sprites that face the camera. It plays whenever it is switched on; docs/scene-files.md explains the fields.
class ParticleEffect : public Renderer {
public:
    void Describe(Schema& schema) override;
    void Submit(DrawList& list) const override;

    // These three also act on the effects below this one.
    /// Starts emitting from time 0, unless it is emitting already.
    void Play();
    /// Stops emitting; the particles live on.
    void Stop();
    /// Removes the particles and plays from time 0.
    void Restart();
    /// Moves the effect there and emits one burst at once, on this effect alone. With `worldSpace` the particles stay
    /// where they were made, so that one effect, drawn at one go, can puff in many places in a frame.
    void BurstAt(Vec3 position);
    /// Moves the particles made in world space along with a world that has moved under them.
    void ShiftParticles(Vec3 shift);
    /// Emitting, or with particles left.
    bool IsPlaying() const { return m_Emitting || !m_Particles.empty(); }

    float duration = 1;
    bool loop = false;
    bool autoPlay = true;
    int burst = 0;
    float rate = 0;
    bool switchOff = false;
    bool worldSpace = false;
    Vec3 box;
    float radius = 0;
    Vec3 direction = Axis::Up;
    float spread = 180;
    Vec2 speed{1};
    float gravity = 0;
    float drag = 0;
    Vec2 life{1};
    Vec2 size{0.3f};
    float endScale = 1;
    Vec2 spin;
    float stretch = 0;
    Color startColor;
    std::vector<Color> palette;
    Color endColor{1, 1, 1, 0};

private:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        Color color;
        float age = 0;
        float life = 0;
        float size = 0;
        float angle = 0;
        float spin = 0;
    };

    void WhenEnabled() override;
    void WhenDisabled() override;
    void AfterEveryFrame() override;
    void Begin();
    void Emit(float seconds);
    Particle NewParticle() const;

    std::vector<Particle> m_Particles;
    float m_Time = 0;
    float m_Owed = 0;
    bool m_Emitting = false;
};
