#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

class Renderer;

/// An enemy that stands on the track. It does the runner no harm: it is bowled over, and gets up again.
class Chav : public Component {
public:
    void Describe(Schema& schema) override;

    void KillChav();
    void SetObjectActive();
    void SetObjectInactive();
    void OnUpdate(float /*seconds*/) {}
    /// The last place that it was given.
    Vec3 Position() const { return m_Position; }
    void SetPosition(Vec3 position);

    float m_SmashScale = 1;

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void SetSolid(bool solid);
    void StandUp();
    Routine ResetValues();

    Ref<Renderer> m_Renderer;
    Vec3 m_Position;
    bool m_IsDown = false;
};
