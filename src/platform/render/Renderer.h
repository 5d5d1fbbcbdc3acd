#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/scene/LiveList.h"

class DrawList;

/// Something that cameras draw.
class Renderer : public LiveList<Renderer> {
public:
    void Describe(Schema& schema) override;

    /// All of its triangles in its object's space; none when it has no fixed shape.
    virtual MeshPtr Geometry() const { return nullptr; }
    virtual void Submit(DrawList& list) const = 0;

    /// This renderer's material, first made its own so that a change shows nowhere else.
    Material& OwnMaterial();

    /// None draws it lit and opaque in its vertex colours.
    MaterialPtr material;
};

/// Draws one mesh. Renderers of the same mesh and material share a draw call.
class MeshRenderer : public Renderer {
public:
    void Describe(Schema& schema) override;
    MeshPtr Geometry() const override { return mesh; }
    void Submit(DrawList& list) const override;

    MeshPtr mesh;
    /// The objects that a skinned mesh follows.
    std::vector<Ref<SceneObject>> joints;
};
