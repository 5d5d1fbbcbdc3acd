#include "run/props/BoostHelicopter.h"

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
    if (!HelicopterPrefab) return;
    Helicopter = &Scene::Instantiate(*HelicopterPrefab, kParked);
    Helicopter->SetActive(false);  // out of sight it need not turn its rotor
}

void BoostHelicopter::OnStart() {
    PlaceIfSet(Helicopter, kParked);
}
