#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

/// Where a picture is taken from. Drawing works relative to the eye, which keeps it steady far along the track.
struct Viewpoint {
    /// The far track curves away by `bend` times the square of its distance beyond `kBendStart`.
    static constexpr float kBendStart = 10;

    /// From the eye's offset to clip space.
    Mat4 Projection() const;

    Vec3 eye;
    Quat rotation;
    /// Vertical, in degrees.
    float fieldOfView = 60;
    /// As the camera's.
    float orthographicSize = 0;
    float aspect = 1;
    float nearClip = 0.3f;
    float farClip = 1000;
    Vec2 bend;
    bool sortsByDepth = false;
    /// From the world to the space that `eye` is in.
    std::optional<Mat4> fromWorld;
};

/// What one viewpoint sees, gathered from the renderers and grouped into as few draw calls as possible.
class DrawList {
public:
    struct Instance {
        /// The top three rows of the matrix from the mesh to the eye's offset.
        std::array<Vec4, 3> rows;
        std::uint32_t color;
    };

    struct Batch {
        const Mesh* mesh;
        const Material* material;
        bool isMirrored;
        /// Sprites take no light, whatever their material says.
        bool isSprite;
        std::size_t firstInstance;
        std::size_t instanceCount;
        /// Three rows for each joint of a skinned mesh.
        std::span<const Vec4> joints;
    };

    void Begin(const Viewpoint& viewpoint);
    const Viewpoint& View() const { return m_View; }

    /// False when nothing within those bounds can be seen.
    bool CanSee(const Bounds& local, const Mat4& toWorld) const;
    void Add(const Mesh& mesh, const Material* material, const Mat4& toWorld);
    /// `joints` lead from each joint to the world.
    void AddSkinned(const Mesh& mesh, const Material* material, std::span<const Mat4> joints);
    /// A square that faces the eye, turned by `angle` and drawn out along `streak`. Those of one `group` point are
    /// sorted together.
    void AddSprite(const Material& material, Vec3 group, Vec3 center, float size, float angle, Vec3 streak,
                   Color color);

    /// Opaque things from near to far, then transparent ones from far to near.
    void Sort();
    std::span<const Batch> Opaque() const { return std::span(m_Batches).first(m_OpaqueCount); }
    std::span<const Batch> Transparent() const { return std::span(m_Batches).subspan(m_OpaqueCount); }
    std::span<const Instance> Instances() const { return m_Instances; }

private:
    struct Item {
        const Mesh* mesh;
        const Material* material;
        bool isMirrored;
        float distance;
        Instance instance;
        std::size_t firstJoint = 0;
        std::size_t jointCount = 0;
        bool isSprite = false;
        /// Settles ties when sorting, as a stable sort would: the order of adding, then that of the sort before.
        std::size_t rank = 0;
    };

    Mat4 FromEye(Mat4 toWorld) const;
    bool CanSee(Bounds fromEye) const;
    Item& Push(const Mesh& mesh, const Material* material, const Mat4& fromEye, Vec3 sortPoint);
    void Merge(std::span<const Item> items);

    Viewpoint m_View;
    std::array<Vec4, 6> m_Planes;
    std::vector<Item> m_Items;
    std::vector<Vec4> m_Joints;
    std::vector<Batch> m_Batches;
    std::vector<Instance> m_Instances;
    std::size_t m_OpaqueCount = 0;
};
