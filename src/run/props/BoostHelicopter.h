#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

class Animation;
class AudioSource;

/// Keeps the boost's helicopter, parked high above the track.
class BoostHelicopter : public Component {
public:
    void Describe(Schema& schema) override;

    /// Parks it again for a new run.
    void OnStart();

    Ref<SceneObject> HelicopterPrefab;
    Ref<SceneObject> Helicopter;
    Ref<Animation> helicopterAnim;
    Ref<AudioSource> heliSound;
    Ref<SceneObject> HelicopterTransform;
    Vec3 HelicopterOffset{0};
    /// Where it comes in from and flies off to, about the runner.
    Vec3 distanceBack{0, 5, -10};
    Vec3 endPoint{0, 4, 20};

    // The steps of a flight.
    bool startHelicopter = false;
    bool started = false;
    bool helicopterArrived = false;
    bool flying = false;
    bool stopHelicopter = false;
    bool stopped = false;

private:
    void WhenCreated() override;
};
