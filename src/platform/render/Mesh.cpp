/*
 * Holds geometry in memory and uploads it when first bound. The constructor works out bounds and
 * triangle count at once, so they remain when the geometry is dropped.
 */
#include "platform/render/Mesh.h"

#include <GLES3/gl3.h>

#include "platform/render/Model.h"
#include "platform/render/gl/Shaders.h"

namespace {

MeshPtr MakeQuad() {
    Mesh::Data data{.indices = {0, 1, 2, 0, 2, 3}};
    for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        data.vertices.emplace_back(Vec3(corner - 0.5f, 0)).SetNormal(-Axis::Forward);
        // v is flipped because pictures store their top row first.
        data.uvs.emplace_back(corner.x, 1 - corner.y);
    }
    return std::make_shared<Mesh>(std::move(data));
}

template <class T>
GpuHandle Upload(GLenum target, const std::vector<T>& items) {
    GpuHandle buffer(GpuHandle::Kind::Buffer);
    glBindBuffer(target, buffer.Id());
    glBufferData(target, items.size() * sizeof(T), items.data(), GL_STATIC_DRAW);
    return buffer;
}

}  // namespace

void MeshVertex::SetNormal(Vec3 direction) {
    // The cast cuts off the fraction: 0.5 becomes 63. The fourth number, the glow, is left as it
    // was.
    const Vec3 scaled = Normalized(direction) * float{kOne};
    for (int axis = 0; axis < 3; ++axis) normal[axis] = static_cast<std::int8_t>(scaled[axis]);
}

std::shared_ptr<Mesh> Mesh::Load(std::string_view path) {
    static const MeshPtr kQuad = MakeQuad();
    if (path == "Quad") return kQuad;
    // Apart from "Quad", a path without a mark yields no mesh.
    const std::size_t mark = path.find('#');
    const std::shared_ptr<Model> model = mark == path.npos ? nullptr : Model::Load(path.substr(0, mark));
    return model ? model->FindMesh(path.substr(mark + 1)) : nullptr;
}

// The other members are computed from `m_Data`, which must therefore stay declared before them.
// Without vertices there is nothing to grow `Bounds::Empty`, so the default bounds are used.
Mesh::Mesh(Data data, Keeps keeps)
    : m_Data(std::move(data)),
      m_Bounds(m_Data.vertices.empty() ? Bounds() : Bounds::Empty()),
      m_TriangleCount(static_cast<int>(m_Data.indices.size() / 3)),
      m_Keeps(keeps) {
    for (const MeshVertex& vertex : m_Data.vertices) m_Bounds.Grow(vertex.position);
}

void Mesh::Bind() const {
    // After the context is lost the handle reads as empty, so the next call uploads again.
    if (m_Layout) return glBindVertexArray(m_Layout.Id());
    m_Layout = GpuHandle(GpuHandle::Kind::VertexArray);
    glBindVertexArray(m_Layout.Id());
    // The vertex array records this binding, so it must be bound before the indices are uploaded.
    m_Buffers[0] = Upload(GL_ELEMENT_ARRAY_BUFFER, m_Data.indices);

    m_Buffers[1] = Upload(GL_ARRAY_BUFFER, m_Data.vertices);
    // Attributes read from the array buffer bound at the time, so they must be set before the next
    // upload replaces it.
    PointAttribute(Attribute::Position, sizeof(MeshVertex), offsetof(MeshVertex, position));
    PointAttribute(Attribute::Normal, sizeof(MeshVertex), offsetof(MeshVertex, normal));
    PointAttribute(Attribute::Color, sizeof(MeshVertex), offsetof(MeshVertex, color));
    if (!m_Data.uvs.empty()) {
        m_Buffers[2] = Upload(GL_ARRAY_BUFFER, m_Data.uvs);
        PointAttribute(Attribute::Uv, sizeof(Vec2), 0);
    }
    if (!m_Data.skin.empty()) {
        m_Buffers[3] = Upload(GL_ARRAY_BUFFER, m_Data.skin);
        PointAttribute(Attribute::Joints, sizeof(SkinVertex), offsetof(SkinVertex, joints));
        PointAttribute(Attribute::Weights, sizeof(SkinVertex), offsetof(SkinVertex, weights));
    }
    if (m_Keeps == Keeps::Outline) m_Data = {};
}
