/*
 * Adds to a placed pickup the portal type it was built with.
 */
#pragma once

#include "core/TrackEnums.h"
#include "track/pickups/PlacedPickup.h"

class PortalObject : public PlacedPickup {
public:
    PortalObject(std::shared_ptr<DWManagedGameObject> model, PortalType target)
        : PlacedPickup(std::move(model)), type(target) {}

    PortalType type;
};
