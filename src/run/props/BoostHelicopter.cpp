/*
 * Creates the helicopter from its prefab, parked at y = 1000 and switched off, and resets its
 * flags, offset and position for a new run.
 */
#include "run/props/BoostHelicopter.h"

#include "platform/animation/Animation.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Schema.h"
#include "run/OptionalObject.h"

REGISTER_COMPONENT(BoostHelicopter);

namespace {
const Vec3 kParked(0, 1000, 0);
}

void BoostHelicopter::Describe(Schema& schema) {
    FIELD(HelicopterPrefab);
}

void BoostHelicopter::WhenCreated() {
    stopHelicopter = stopped = false;
    HelicopterOffset = Vec3(0);
    // Without a prefab nothing is created, and the references below are left unassigned.
    if (!HelicopterPrefab) return;
    Helicopter = &Scene::Instantiate(*HelicopterPrefab, kParked);
    // Both references name the same object, so moving one moves the other.
    HelicopterTransform = Helicopter;
    helicopterAnim = Helicopter->GetInChildren<Animation>();
    heliSound = Helicopter->Get<AudioSource>();
    Helicopter->SetActive(false);  // out of sight it need not turn its rotor
}

void BoostHelicopter::OnStart() {
    startHelicopter = started = helicopterArrived = flying = stopHelicopter = stopped = false;
    HelicopterOffset = Vec3(0);
    PlaceIfSet(Helicopter, kParked);
}
