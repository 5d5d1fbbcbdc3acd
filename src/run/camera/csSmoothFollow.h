#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

/// Keeps a camera behind and above its target and looking at it, or glides it to a pose in one second.
class csSmoothFollow : public Component {
public:
    void Describe(Schema& schema) override;

    void SetNewTarget(SceneObject* newTarget);
    /// Starts a glide, during which the game is in a cut-scene. A zero position keeps the last glide's.
    void SetLerp(Vec3 position, Vec3 eulerAngles);
    /// Abandons a glide where it is.
    void StopLerp();
    void ForceToPosition(Vec3 position);
    void UpdateCameraAngle(float pulledBack);

    Ref<SceneObject> target;
    float TargetDistance = 0.6f;
    float MaxDistance = 6;
    /// Above the target.
    float height = 5;
    /// Each is the part of the way covered in a second. The height follows at once, whatever its damping.
    float heightDamping = 2;
    float rotationDamping = 3;
    float distanceDamping = 5;

private:
    void BeforeFirstFrame() override;
    void AfterEveryFrame() override;
    void Glide();
    void Follow();

    float m_Distance = 0.6f;
    bool lerping = false;
    float lerpTime = 0;
    Vec3 startLerpPos, lerpPos;
    Quat startLerpRot, lerpRot;
};
