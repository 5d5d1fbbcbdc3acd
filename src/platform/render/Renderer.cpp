/*
 * Submits a mesh with its object's matrix, or with one matrix per joint when it is skinned.
 */
#include "platform/render/Renderer.h"

#include "platform/render/DrawList.h"
#include "platform/scene/Schema.h"

REGISTER_COMPONENT(MeshRenderer);

void Renderer::Describe(Schema& schema) {
    FIELD(material);
}

Material& Renderer::OwnMaterial() {
    // A null material has a count of 0, so it too gets a new one, with default values.
    if (material.use_count() != 1) material = std::make_shared<Material>(material ? *material : Material());
    return *material;
}

void MeshRenderer::Describe(Schema& schema) {
    Renderer::Describe(schema);
    FIELD(mesh);
    FIELD(joints);
}

void MeshRenderer::Submit(DrawList& list) const {
    if (!mesh) return;
    // A joint count that doesn't match the mesh's bind matrices falls back to rigid drawing.
    const bool isSkinned = !joints.empty() && joints.size() == mesh->Geometry().inverseBind.size();
    if (!isSkinned) return list.Add(*mesh, material.get(), Object().WorldMatrix());

    std::array<Mat4, Mesh::kMaxJoints> pose;
    // An empty joint follows the renderer's own object.
    std::ranges::transform(joints, pose.begin(),
                           [&](const SceneObject* joint) { return (joint ? *joint : Object()).WorldMatrix(); });
    list.AddSkinned(*mesh, material.get(), std::span(pose).first(joints.size()));
}
