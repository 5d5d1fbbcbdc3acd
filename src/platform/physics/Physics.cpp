/*
 * Answers ray and sphere queries by going through the live colliders whose layer is in the mask.
 * Ray queries first make the direction unit length, which Cast needs for its distances to be world
 * units.
 */
#include "platform/physics/Physics.h"

#include "platform/physics/Collider.h"
#include "platform/scene/SceneObject.h"

namespace Physics {
namespace {

bool Selects(LayerMask mask, const Collider& collider) {
    // Bit n of the mask stands for layer n: a mask of 8 selects only layer 3.
    return mask >> collider.Object().Layer() & 1;
}

RayHit MakeHit(const Ray& ray, Collider& collider, const Collider::Crossing& crossing) {
    return {&collider, &collider.Object(), ray.origin + ray.direction * crossing.distance, crossing.normal,
            crossing.distance};
}

}  // namespace

std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask) {
    const Ray ray{origin, Normalized(direction)};
    Collider* nearest = nullptr;
    Collider::Crossing best{maxDistance, Vec3(0)};
    for (Collider* collider : Collider::Live()) {
        if (!Selects(mask, *collider)) continue;
        // The reach shrinks to the best distance so far, so whatever is returned can replace it
        // without a comparison.
        const std::optional<Collider::Crossing> crossing = collider->Cast(ray, best.distance);
        if (!crossing) continue;
        nearest = collider;
        best = *crossing;
    }
    return nearest ? std::optional(MakeHit(ray, *nearest, best)) : std::nullopt;
}

std::vector<RayHit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask) {
    const Ray ray{origin, Normalized(direction)};
    std::vector<RayHit> hits;
    for (Collider* collider : Collider::Live()) {
        if (!Selects(mask, *collider)) continue;
        if (const auto crossing = collider->Cast(ray, maxDistance)) hits.push_back(MakeHit(ray, *collider, *crossing));
    }
    // Hits at equal distances stay in the order of the live list.
    std::ranges::stable_sort(hits, {}, &RayHit::distance);
    return hits;
}

std::vector<Collider*> OverlapSphere(Vec3 center, float radius, LayerMask mask) {
    std::vector<Collider*> touched;
    std::ranges::copy_if(Collider::Live(), std::back_inserter(touched), [&](const Collider* collider) {
        // Measures to the world bounds, not to the exact shape, so a rotated box can count as
        // touched from slightly farther away.
        return Selects(mask, *collider) &&
               glm::distance(collider->WorldBounds().ClosestPoint(center), center) <= radius;
    });
    return touched;
}

}  // namespace Physics
