#pragma once

#include <memory>
#include <optional>

#include "platform/math/Math.h"
#include "platform/scene/LiveList.h"

class Mesh;

/// A shape that `Physics` queries find, on its object's layer.
class Collider : public LiveList<Collider> {
public:
    struct Crossing {
        float distance;
        Vec3 normal;
    };

    void Describe(Schema& schema) override;

    const Bounds& WorldBounds() const;
    /// Where a world ray of unit direction enters the shape.
    std::optional<Crossing> Cast(const Ray& ray, float maxDistance) const;

    /// Queries find triggers like any other collider.
    bool isTrigger = false;

protected:
    virtual Bounds LocalBounds() const = 0;
    /// The ray's direction is scaled so that distances along it are the world's.
    virtual std::optional<Crossing> CastLocal(const Ray& ray, float maxDistance) const = 0;
    void ShapeChanged() { m_PlacementVersion.reset(); }

private:
    mutable std::optional<unsigned> m_PlacementVersion;
    mutable Bounds m_WorldBounds;
    mutable glm::mat3 m_WorldToLocal{1};
};

class BoxCollider : public Collider {
public:
    void Describe(Schema& schema) override;

    Vec3 Center() const { return m_Center; }
    Vec3 Size() const { return m_Size; }
    void SetBox(Vec3 center, Vec3 size);

private:
    Bounds LocalBounds() const override;
    std::optional<Crossing> CastLocal(const Ray& ray, float maxDistance) const override;

    Vec3 m_Center;
    Vec3 m_Size{1};
};

/// Rays meet only the fronts of its triangles.
class MeshCollider : public Collider {
public:
    void Describe(Schema& schema) override;

    void SetMesh(std::shared_ptr<Mesh> mesh);

private:
    Bounds LocalBounds() const override;
    std::optional<Crossing> CastLocal(const Ray& ray, float maxDistance) const override;

    std::shared_ptr<Mesh> m_Mesh;
};
