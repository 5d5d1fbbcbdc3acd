#pragma once

#include <memory>

class DWManagedGameObject;
class SceneObject;

/// A pooled model that a cell has placed.
class PlacedPickup {
public:
    explicit PlacedPickup(std::shared_ptr<DWManagedGameObject> model) : mesh(std::move(model)) {}

    /// None once it is released or destroyed.
    SceneObject* Object() const;
    /// Hands the model back, once.
    void Release();

    std::shared_ptr<DWManagedGameObject> mesh;
};
