/*
 * Keeps a pool of sprite particles and hands them to the draw list. Begin resets the clock and
 * owes a burst; after every frame the live particles age and move, expired ones go, and then Emit
 * turns what is owed into new ones. Submit only reads the pool. All effects draw their chances
 * from one shared stream.
 */
#include "platform/render/ParticleEffect.h"

#include "platform/base/Clock.h"
#include "platform/math/Random.h"
#include "platform/render/DrawList.h"
#include "platform/scene/Schema.h"

REGISTER_COMPONENT(ParticleEffect);

namespace {

constexpr std::size_t kMaxParticles = 500;

RandomStream chance(1);

float Between(Vec2 range) {
    return chance.Range(range.x, range.y);
}

/// Evenly over the cap of the unit sphere within that many degrees of +z.
Vec3 RandomDirection(float spread) {
    // Equal steps in z cover equal areas of a sphere, so an even z gives even directions. A spread
    // of 180 takes z from -1 to 1, the whole sphere; 90 takes the half.
    const float z = chance.Range(std::cos(glm::radians(spread)), 1.f);
    const float around = chance.Range(0.f, glm::two_pi<float>());
    return {Vec2(std::cos(around), std::sin(around)) * std::sqrt(std::max(0.f, 1 - z * z)), z};
}

}  // namespace

void ParticleEffect::Describe(Schema& schema) {
    Renderer::Describe(schema);
    FIELD(duration);
    FIELD(loop);
    FIELD(autoPlay);
    FIELD(burst);
    FIELD(rate);
    FIELD(switchOff);
    FIELD(worldSpace);
    FIELD(box);
    FIELD(radius);
    FIELD(direction);
    FIELD(spread);
    FIELD(speed);
    FIELD(gravity);
    FIELD(drag);
    FIELD(life);
    FIELD(size);
    FIELD(endScale);
    FIELD(spin);
    FIELD(stretch);
    FIELD(startColor);
    FIELD(palette);
    FIELD(endColor);
    OPERATION(Restart);
}

void ParticleEffect::WhenEnabled() {
    Renderer::WhenEnabled();
    if (autoPlay) Begin();
}

void ParticleEffect::WhenDisabled() {
    Renderer::WhenDisabled();
    m_Particles.clear();
    m_Emitting = false;
}

void ParticleEffect::Begin() {
    // Room for as many as can live at once, made when the effect begins.
    const float longestLife = std::max(life.x, life.y);
    // Bursts can overlap: with duration 1 and a longest life of 2.5, room is made for ceil(2.5) +
    // 1 = 4 of them.
    const float burstsInALife = loop && duration > 0 ? std::ceil(longestLife / duration) + 1 : 1;
    const float most =
        static_cast<float>(std::max(burst, 0)) * burstsInALife + std::ceil(std::max(rate, 0.f) * longestLife) + 1;
    m_Particles.reserve(static_cast<std::size_t>(std::min(most, static_cast<float>(kMaxParticles))));
    m_Emitting = true;
    m_Time = 0;
    // The burst is only owed here; the next Emit makes it.
    m_Owed = static_cast<float>(burst);
}

void ParticleEffect::Play() {
    for (ParticleEffect* effect : Object().GetAllInChildren<ParticleEffect>()) {
        if (!effect->m_Emitting) effect->Begin();
    }
}

void ParticleEffect::Stop() {
    for (ParticleEffect* effect : Object().GetAllInChildren<ParticleEffect>()) effect->m_Emitting = false;
}

void ParticleEffect::Restart() {
    for (ParticleEffect* effect : Object().GetAllInChildren<ParticleEffect>()) {
        effect->m_Particles.clear();
        effect->Begin();
    }
}

void ParticleEffect::BurstAt(Vec3 position) {
    Object().SetPosition(position);
    // The object has moved first because NewParticle reads its transform. Neither m_Emitting nor
    // m_Owed changes, and what exceeds the cap is dropped.
    for (int made = 0; made < burst && m_Particles.size() < kMaxParticles; ++made) m_Particles.push_back(NewParticle());
}

void ParticleEffect::ShiftParticles(Vec3 shift) {
    // Other particles are kept in the object's space and follow it anyway.
    if (!worldSpace) return;
    for (Particle& particle : m_Particles) particle.position += shift;
}

ParticleEffect::Particle ParticleEffect::NewParticle() const {
    // One heading serves both the offset by radius and the velocity, so particles fly outwards
    // from where they start.
    const Vec3 heading = FromToRotation(Axis::Forward, direction) * RandomDirection(spread);
    const Vec3 within{chance.Range(-0.5f, 0.5f), chance.Range(-0.5f, 0.5f), chance.Range(-0.5f, 0.5f)};
    const Color hue = palette.empty() ? Colors::White : palette[chance.Range(0, static_cast<int>(palette.size()))];
    Particle particle{.position = within * box + heading * radius,
                      .velocity = heading * Between(speed),
                      .color = startColor * hue,
                      .life = Between(life),
                      .size = Between(size),
                      .angle = spin == Vec2(0) ? 0 : chance.Range(0.f, 360.f),
                      .spin = Between(spin)};
    if (worldSpace) {
        particle.position = Object().TransformPoint(particle.position);
        // The 0 leaves out the object's translation, which must not add to a velocity.
        particle.velocity = Object().WorldMatrix() * Vec4(particle.velocity, 0);
    }
    return particle;
}

void ParticleEffect::Emit(float seconds) {
    // Fractions carry over: a rate of 20 at 0.02 s owes 0.4 a frame, so the third frame reaches
    // 1.2, makes one and keeps 0.2.
    m_Owed += rate * seconds;
    for (; m_Owed >= 1; --m_Owed) {
        // At the cap the debt is still counted off, so no backlog bursts out later.
        if (m_Particles.size() < kMaxParticles) m_Particles.push_back(NewParticle());
    }
    m_Time += seconds;
    if (m_Time < duration) return;
    // A looping effect makes the burst owed below on its next frame. One that ends here never
    // does, since Begin overwrites m_Owed.
    m_Emitting = loop;
    m_Time = 0;
    m_Owed += static_cast<float>(burst);
}

void ParticleEffect::AfterEveryFrame() {
    const float seconds = Clock::DeltaTime();
    for (Particle& particle : m_Particles) {
        particle.age += seconds;
        // The max stops a strong drag or a long frame from reversing the motion: drag 5 over 0.3 s
        // would give -0.5.
        particle.velocity = (particle.velocity - Axis::Up * gravity * seconds) * std::max(0.f, 1 - drag * seconds);
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
    }
    // Erasing before Emit frees places under the cap, and new particles start unaged.
    std::erase_if(m_Particles, [](const Particle& particle) { return particle.age >= particle.life; });
    if (m_Emitting) Emit(seconds);

    if (!switchOff || IsPlaying()) return;
    // An effect below that still plays keeps the object active.
    if (!Object().AnyInChildren<ParticleEffect>(&ParticleEffect::IsPlaying)) Object().SetActive(false);
}

void ParticleEffect::Submit(DrawList& list) const {
    if (m_Particles.empty() || !material) return;
    const Mat4 toWorld = worldSpace ? Mat4(1) : Object().WorldMatrix();
    const float scale = std::abs(Object().WorldScale().x);
    for (const Particle& particle : m_Particles) {
        const float t = particle.age / particle.life;
        list.AddSprite(*material, Object().Position(), toWorld * Vec4(particle.position, 1),
                       particle.size * scale * Lerp(1, endScale, t), particle.angle,
                       toWorld * Vec4(particle.velocity * stretch, 0),
                       particle.color * Lerp(Colors::White, endColor, t));
    }
}
