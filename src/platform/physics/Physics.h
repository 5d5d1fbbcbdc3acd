#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/math/Math.h"
#include "platform/scene/Ref.h"

class Collider;
class SceneObject;

/// Bit n stands for layer n.
using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};

struct RayHit {
    Ref<Collider> collider;
    /// The object that carries the collider.
    Ref<SceneObject> object;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

/// Exact queries against the enabled colliders of active objects, where they stand at this moment.
namespace Physics {

/// The nearest hit. A ray misses a collider that it starts inside.
std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance = INFINITY, LayerMask mask = kAllLayers);
/// Nearest first.
std::vector<RayHit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance = INFINITY, LayerMask mask = kAllLayers);
/// The colliders whose world bounds the sphere touches.
std::vector<Collider*> OverlapSphere(Vec3 center, float radius, LayerMask mask = kAllLayers);

}  // namespace Physics
