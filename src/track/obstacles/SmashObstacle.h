#pragma once

#include <vector>

#include "platform/scene/Component.h"

class BoxCollider;

/// Lets the runner through once it has hit the object. It is solid again when it next comes out of its pool.
class SmashObstacle : public Component {
public:
    void Describe(Schema& schema) override;

    void OnHit(bool smash);
    void OnStart(std::vector<Ref<BoxCollider>> colliders) { boxColliders = std::move(colliders); }

    std::vector<Ref<BoxCollider>> boxColliders;
    /// The index of a collider that a hit leaves on.
    int Ignore = -1;

private:
    void WhenEnabled() override { SetSolid(true); }
    void SetSolid(bool solid);
};
