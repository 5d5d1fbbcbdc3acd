/*
 * Finds where a ray enters a box or a mesh. Cast first tests the ray against the collider's cached
 * world bounds, then moves it into the object's own space and leaves the exact test to CastLocal.
 * Boxes reuse the bounds test there, and meshes try one triangle after another. The cache holds
 * until the object's placement version changes or ShapeChanged clears it, so a setter that alters
 * the shape must call that.
 */
#include "platform/physics/Collider.h"

#include "platform/render/Mesh.h"
#include "platform/scene/Schema.h"

REGISTER_COMPONENT(BoxCollider);
REGISTER_COMPONENT(MeshCollider);

namespace {

/// The stretch of a line inside a box, and the axis of the face at which it enters.
struct Passage {
    float enter = -INFINITY;
    float leave = INFINITY;
    int axis = 0;
};

// Cuts the line with the box's three pairs of faces and keeps the latest entry and the earliest
// exit. From x = 0 along +x, a box from 2 to 4 gives enter 2 and leave 4; from x = 3 it gives -1
// and 1, so a negative enter means a start inside.
std::optional<Passage> PassThrough(const Bounds& box, const Ray& ray, float maxDistance) {
    Passage passage;
    for (int axis = 0; axis < 3; ++axis) {
        const float toMin = box.min[axis] - ray.origin[axis];
        const float toMax = box.max[axis] - ray.origin[axis];
        const float step = ray.direction[axis];
        if (step == 0) {
            if (toMin > 0 || toMax < 0) return std::nullopt;
            continue;
        }
        const float enter = (step > 0 ? toMin : toMax) / step;
        if (enter > passage.enter) passage = {enter, passage.leave, axis};
        passage.leave = std::min(passage.leave, (step > 0 ? toMax : toMin) / step);
    }
    if (passage.enter > passage.leave || passage.leave < 0 || passage.enter > maxDistance) return std::nullopt;
    return passage;
}

std::optional<Collider::Crossing> CastAtTriangle(const Ray& ray, Vec3 a, Vec3 b, Vec3 c) {
    // Closes the cracks that rounding would leave along shared edges.
    constexpr float kOverlap = 1e-5f;
    const Vec3 normal = glm::cross(b - a, c - a);
    const float facing = -glm::dot(ray.direction, normal);
    // Drops back faces, and also triangles without area, whose zero normal would lead to a
    // division by zero.
    if (facing <= 0) return std::nullopt;
    const Vec3 offset = ray.origin - a;
    const Vec3 across = glm::cross(offset, ray.direction);
    // The weights of b and c at the crossing: for corners (0,0,0), (1,0,0) and (0,1,0), a ray
    // along -z from (0.5,0.25,2) gives u 0.5, v 0.25 and distance 2.
    const float u = glm::dot(c - a, across) / facing;
    const float v = -glm::dot(b - a, across) / facing;
    const float distance = glm::dot(offset, normal) / facing;
    if (u < -kOverlap || v < -kOverlap || u + v > 1 + kOverlap || distance < 0) return std::nullopt;
    return Collider::Crossing{distance, normal};
}

}  // namespace

void Collider::Describe(Schema& schema) {
    FIELD(isTrigger);
}

const Bounds& Collider::WorldBounds() const {
    const unsigned version = Object().PlacementVersion();
    if (m_PlacementVersion != version) {
        m_PlacementVersion = version;
        m_WorldBounds = LocalBounds().Transformed(Object().WorldMatrix());
        m_WorldToLocal = glm::inverse(glm::mat3(Object().WorldMatrix()));
    }
    return m_WorldBounds;
}

std::optional<Collider::Crossing> Collider::Cast(const Ray& ray, float maxDistance) const {
    // Far along the track the bounds are rounded more coarsely than the test in the object's own space.
    constexpr float kMargin = 0.01f;
    // Also refreshes m_WorldToLocal, so it has to run before the matrix is used below.
    const Bounds& bounds = WorldBounds();
    if (!PassThrough({bounds.min - kMargin, bounds.max + kMargin}, ray, maxDistance)) return std::nullopt;

    // The direction is not normalized again: in an object scaled by 2 it has length 0.5, so 3
    // local units still measure as 6.
    const Ray local{m_WorldToLocal * (ray.origin - Object().Position()), m_WorldToLocal * ray.direction};
    if (!std::isfinite(glm::dot(local.origin, local.direction))) return std::nullopt;
    std::optional<Crossing> crossing = CastLocal(local, maxDistance);
    // The transposed inverse keeps the normal perpendicular to the surface when the object is
    // scaled unevenly.
    if (crossing) crossing->normal = glm::normalize(glm::transpose(m_WorldToLocal) * crossing->normal);
    return crossing;
}

void BoxCollider::Describe(Schema& schema) {
    Collider::Describe(schema);
    schema.Field("center", m_Center);
    schema.Field("size", m_Size);
}

void BoxCollider::SetBox(Vec3 center, Vec3 size) {
    m_Center = center;
    m_Size = size;
    ShapeChanged();
}

Bounds BoxCollider::LocalBounds() const {
    const Vec3 half = glm::abs(m_Size) * 0.5f;
    return {m_Center - half, m_Center + half};
}

std::optional<Collider::Crossing> BoxCollider::CastLocal(const Ray& ray, float maxDistance) const {
    const std::optional<Passage> passage = PassThrough(LocalBounds(), ray, maxDistance);
    // A ray that starts inside the box does not hit it.
    if (!passage || passage->enter < 0) return std::nullopt;
    Crossing crossing{passage->enter, Vec3(0)};
    crossing.normal[passage->axis] = ray.direction[passage->axis] > 0 ? -1 : 1;
    return crossing;
}

void MeshCollider::Describe(Schema& schema) {
    Collider::Describe(schema);
    schema.Field("mesh", m_Mesh);
}

void MeshCollider::SetMesh(std::shared_ptr<Mesh> mesh) {
    m_Mesh = std::move(mesh);
    ShapeChanged();
}

Bounds MeshCollider::LocalBounds() const {
    return m_Mesh ? m_Mesh->LocalBounds() : Bounds();
}

std::optional<Collider::Crossing> MeshCollider::CastLocal(const Ray& ray, float maxDistance) const {
    if (!m_Mesh) return std::nullopt;
    const Mesh::Data& mesh = m_Mesh->Geometry();
    const auto corner = [&](std::size_t i) { return mesh.vertices[mesh.indices[i]].position; };
    std::optional<Crossing> nearest;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const std::optional<Crossing> crossing = CastAtTriangle(ray, corner(i), corner(i + 1), corner(i + 2));
        if (!crossing || crossing->distance > maxDistance) continue;
        nearest = crossing;
        // Shortens the reach, so that later triangles count only if they are no farther.
        maxDistance = crossing->distance;
    }
    return nearest;
}
