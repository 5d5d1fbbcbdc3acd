#pragma once

#include <optional>

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

/// A prop of a cell's model that can be sent flying, and that is put back whenever the model is used again.
class QNBreakableObject : public Component {
public:
    void Describe(Schema& schema) override;

    void ResetPosition();
    /// Units and degrees a second.
    void BreakWithVelocity(Vec3 velocity, Vec3 spin = Vec3(0));
    Vec3 Position() const;

    /// False while it is flying away.
    bool IsActive = true;

private:
    Routine Break(Vec3 velocity, Vec3 spin);

    /// Local; noted at the first reset.
    std::optional<Vec3> m_InitialPosition;
    Quat m_InitialRotation;
};
