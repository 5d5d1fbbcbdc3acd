#pragma once

#include "platform/scene/Component.h"

/// Keeps the boost's helicopter, parked high above the track.
class BoostHelicopter : public Component {
public:
    void Describe(Schema& schema) override;

    /// Parks it again for a new run.
    void OnStart();

    Ref<SceneObject> HelicopterPrefab;
    Ref<SceneObject> Helicopter;

private:
    void WhenCreated() override;
};
