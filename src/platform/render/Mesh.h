#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/math/Math.h"
#include "platform/render/GpuHandle.h"

struct MeshVertex {
    static constexpr std::int8_t kOne = 127;

    Vec3 Normal() const { return Vec3(normal[0], normal[1], normal[2]) / float{kOne}; }
    void SetNormal(Vec3 direction);

    Vec3 position;
    /// x, y and z of the normal, then how much the vertex glows by itself, in units of 1 / `kOne`.
    std::array<std::int8_t, 4> normal{0, kOne, 0, 0};
    /// `Color::Packed`.
    std::uint32_t color = ~0u;
};

struct SkinVertex {
    std::array<std::uint8_t, 4> joints{};
    /// In units of 1 / 255.
    std::array<std::uint8_t, 4> weights{};
};

/// Triangles whose fronts wind clockwise. Not changed once it has been made.
class Mesh {
public:
    static constexpr std::size_t kMaxJoints = 32;

    struct Data {
        std::vector<MeshVertex> vertices;
        /// Empty, or one for each vertex.
        std::vector<Vec2> uvs;
        std::vector<SkinVertex> skin;
        std::vector<std::uint32_t> indices;
        /// From the mesh's space to each joint's, in the bind pose.
        std::vector<Mat4> inverseBind;
    };

    /// "File.glb#Node", or "Quad": a unit square that faces -z. None when it is missing.
    static std::shared_ptr<Mesh> Load(std::string_view path);

    /// What a mesh keeps of its geometry once the graphics context holds a copy.
    enum class Keeps {
        /// All of it, for rays, merging and counting.
        Geometry,
        /// Its bounds and its count of triangles: for a mesh made only to be drawn.
        Outline,
    };

    explicit Mesh(Data data, Keeps keeps = Keeps::Geometry);

    /// Empty for a mesh that keeps only its outline, once it has been drawn.
    const Data& Geometry() const { return m_Data; }
    const Bounds& LocalBounds() const { return m_Bounds; }
    int TriangleCount() const { return m_TriangleCount; }

    /// For the renderer.
    void Bind() const;

private:
    mutable Data m_Data;
    Bounds m_Bounds;
    int m_TriangleCount;
    Keeps m_Keeps;
    mutable GpuHandle m_Layout;
    /// Indices, vertices, and uvs and skin when it has them.
    mutable std::array<GpuHandle, 4> m_Buffers;
};

using MeshPtr = std::shared_ptr<Mesh>;
