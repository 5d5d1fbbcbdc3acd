/*
 * Empties `mesh` while recycling the model, so Object() answers null from then on.
 */
#include "track/pickups/PlacedPickup.h"

#include "core/PoolingManager.h"

SceneObject* PlacedPickup::Object() const {
    return mesh ? mesh->gameObject().Get() : nullptr;
}

void PlacedPickup::Release() {
    PoolingManager::Recycle(std::exchange(mesh, nullptr));
}
