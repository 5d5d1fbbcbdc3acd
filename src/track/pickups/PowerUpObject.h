/*
 * Adds to a placed pickup the power-up type it was built with.
 */
#pragma once

#include "core/TrackEnums.h"
#include "track/pickups/PlacedPickup.h"

class PowerUpObject : public PlacedPickup {
public:
    PowerUpObject(std::shared_ptr<DWManagedGameObject> model, PowerUpType kind)
        : PlacedPickup(std::move(model)), type(kind) {}

    PowerUpType type;
};
