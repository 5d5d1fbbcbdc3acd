/*
 * Collects what one viewpoint draws, culls meshes and groups the rest into instanced batches.
 * `Begin` comes first, as it sets the view and planes that the additions rely on. Each addition
 * goes through `FromEye` and `Push` into `m_Items`; after the last one, `Sort` orders them and
 * `Merge` fills `m_Batches` and `m_Instances`. Batches point to meshes and materials and into
 * `m_Joints`, so those must stay alive and unchanged until drawing is done.
 */
#include "platform/render/DrawList.h"

#include <glm/ext/matrix_clip_space.hpp>

#include <algorithm>
#include <tuple>

namespace {

const Material kPlainMaterial;

// glm stores columns, so the transpose makes rows. The fourth row of an affine matrix is 0, 0, 0,
// 1 and need not be kept.
std::array<Vec4, 3> TopRows(const Mat4& matrix) {
    const Mat4 rows = glm::transpose(matrix);
    return {rows[0], rows[1], rows[2]};
}

}  // namespace

Mat4 Viewpoint::Projection() const {
    const Vec2 half = Vec2(aspect, 1) * orthographicSize;
    const Mat4 lens = orthographicSize > 0
                          ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                          : glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearClip, farClip);
    // Only the rotation is undone here, because `FromEye` has already subtracted the eye's
    // position.
    return lens * glm::mat4_cast(glm::conjugate(rotation));
}

void DrawList::Begin(const Viewpoint& viewpoint) {
    m_View = viewpoint;
    const Mat4 rows = glm::transpose(viewpoint.Projection());
    for (int axis = 0; axis < 3; ++axis) {
        // A point is in view when -w <= x <= w, and likewise for y and z, so w + x and w - x must
        // not be negative. Taken from the matrix rows, these are planes in the eye's offset space.
        // They are not normalized, which is enough for testing a sign.
        m_Planes[axis * 2] = rows[3] + rows[axis];
        m_Planes[axis * 2 + 1] = rows[3] - rows[axis];
    }
    m_Items.clear();
    m_Joints.clear();
}

Mat4 DrawList::FromEye(Mat4 toWorld) const {
    // This must precede the subtraction, since the eye is given in the space it leads to.
    if (m_View.fromWorld) toWorld = *m_View.fromWorld * toWorld;
    toWorld[3] -= Vec4(m_View.eye, 0);
    return toWorld;
}

bool DrawList::CanSee(const Bounds& local, const Mat4& toWorld) const {
    return CanSee(local.Transformed(FromEye(toWorld)));
}

bool DrawList::CanSee(Bounds fromEye) const {
    const auto bendAt = [&](float z) {
        const float beyond = std::max(0.f, z - Viewpoint::kBendStart);
        return Vec3(m_View.bend * beyond * beyond, 0);
    };
    // The bend grows steadily with z, so its values at the two ends bound it for the whole box.
    // With a bend of -0.001 in y and z from 20 to 110, they are -0.1 and -10: the bottom drops by
    // 10, the top by 0.1.
    const Vec3 nearBend = bendAt(fromEye.min.z);
    const Vec3 farBend = bendAt(fromEye.max.z);
    fromEye.min += glm::min(nearBend, farBend);
    fromEye.max += glm::max(nearBend, farBend);

    const Vec4 center(fromEye.Center(), 1);
    const Vec3 half = fromEye.Size() * 0.5f;
    return std::ranges::all_of(m_Planes, [&](const Vec4& plane) {
        // Tests the box corner that lies furthest along the plane's normal. A box is dropped only
        // when wholly outside one plane, so some unseen ones near the edges of the view still
        // pass.
        return glm::dot(plane, center) + glm::dot(glm::abs(Vec3(plane)), half) >= 0;
    });
}

// The reference returned holds only until the next item is added, which may move them all.
DrawList::Item& DrawList::Push(const Mesh& mesh, const Material* material, const Mat4& fromEye, Vec3 sortPoint) {
    if (!material) material = &kPlainMaterial;
    const float distance =
        m_View.sortsByDepth ? glm::dot(sortPoint, m_View.rotation * Axis::Forward) : glm::length(sortPoint);
    // A mirroring matrix reverses the winding of the triangles, so such items cannot share a batch
    // with plain ones.
    const bool isMirrored = glm::determinant(glm::mat3(fromEye)) < 0;
    Item& item =
        m_Items.emplace_back(Item{&mesh, material, isMirrored, distance, {TopRows(fromEye), material->color.Packed()}});
    item.rank = m_Items.size();
    return item;
}

void DrawList::Add(const Mesh& mesh, const Material* material, const Mat4& toWorld) {
    const Mat4 fromEye = FromEye(toWorld);
    const Bounds bounds = mesh.LocalBounds().Transformed(fromEye);
    if (CanSee(bounds)) Push(mesh, material, fromEye, bounds.Center());
}

void DrawList::AddSkinned(const Mesh& mesh, const Material* material, std::span<const Mat4> joints) {
    // However the limbs are posed, they stay within the mesh's own size of its first joint.
    const Mat4 root = FromEye(joints.front() * mesh.Geometry().inverseBind.front());
    const Bounds& rest = mesh.LocalBounds();
    // The diagonal of the bounds: a box of 1 by 2 by 1 grows by about 2.45 on each side.
    const float reach = glm::length(rest.Size());
    if (!CanSee(Bounds{rest.min - reach, rest.max + reach}.Transformed(root))) return;

    // The joint matrices already lead to the eye's offset, so the instance itself adds no
    // transform.
    Item& item = Push(mesh, material, Mat4(1), root[3]);
    // An index, not a pointer, because `m_Joints` may still move as it grows.
    item.firstJoint = m_Joints.size();
    item.jointCount = joints.size();
    for (std::size_t i = 0; i < joints.size(); ++i) {
        std::ranges::copy(TopRows(FromEye(joints[i]) * mesh.Geometry().inverseBind[i]), std::back_inserter(m_Joints));
    }
}

void DrawList::AddSprite(const Material& material, Vec3 group, Vec3 center, float size, float angle, Vec3 streak,
                         Color color) {
    static const MeshPtr kQuad = Mesh::Load("Quad");
    // Packs the streak and the size as directions and the centre as a point, so that one transform
    // moves all three and `fromWorld` can scale the size too.
    const Mat4 placed = FromEye({Vec4(streak, 0), Vec4(size, 0, 0, 0), Vec4(0), Vec4(center, 1)});
    size = glm::length(placed[1]);
    const Vec3 facing = m_View.rotation * Axis::Forward;
    // Drops the part of the streak that points along the view, so a streak seen end-on adds no
    // length.
    const Vec3 across = Vec3(placed[0]) - facing * glm::dot(Vec3(placed[0]), facing);
    const float length = glm::length(across);

    const float radians = glm::radians(angle);
    // A visible streak replaces the angle; the threshold avoids dividing by a length of almost 0.
    const Vec3 up = length > 1e-4f ? across / length : m_View.rotation * Vec3(-std::sin(radians), std::cos(radians), 0);
    const Mat4 fromEye(Vec4(glm::cross(up, facing) * size, 0), Vec4(up * (size + length), 0), Vec4(facing, 0),
                       placed[3]);
    // Sprites of one group get the same distance, so their rank keeps them in the order of adding.
    const Vec3 sortPoint = FromEye(Compose(group, Quat(), Vec3(1)))[3];
    Item& item = Push(*kQuad, &material, fromEye, sortPoint);
    item.instance.color = (color * material.color).Packed();
    item.isSprite = true;
}

void DrawList::Merge(std::span<const Item> items) {
    const std::size_t first = m_Batches.size();
    for (const Item& item : items) {
        // Only neighbours in the sorted order can join. The first test keeps transparent items out
        // of the last opaque batch, which would blur the split at `m_OpaqueCount`.
        const bool joins = m_Batches.size() > first && item.jointCount == 0 && m_Batches.back().mesh == item.mesh &&
                           m_Batches.back().material == item.material && m_Batches.back().isMirrored == item.isMirrored;
        if (!joins) {
            m_Batches.push_back({item.mesh, item.material, item.isMirrored, item.isSprite, m_Instances.size(), 0,
                                 std::span(m_Joints).subspan(item.firstJoint, item.jointCount * 3)});
        }
        ++m_Batches.back().instanceCount;
        m_Instances.push_back(item.instance);
    }
}

void DrawList::Sort() {
    m_Batches.clear();
    m_Instances.clear();
    // Each sort ends its ties by rank, which keeps it as stable as the standard stable sorts without the room that
    // they take from the heap on every call.
    const std::span<Item> items(m_Items);
    const auto isOpaque = [](const Item& item) { return item.material->blend == Material::Blend::Opaque; };
    const auto transparentStart = std::ranges::partition(items, isOpaque).begin();
    const std::span<Item> opaque(items.begin(), transparentStart);
    const std::span<Item> transparent(transparentStart, items.end());

    // Copies of one mesh come together, at the place of the nearest of them.
    const auto kind = [](const Item& item) { return std::tuple(item.mesh, item.material, item.isMirrored); };
    std::ranges::sort(opaque, {}, [&](const Item& item) { return std::tuple(kind(item), item.distance, item.rank); });
    for (std::size_t i = 0; i < opaque.size(); ++i) {
        // Passes the nearest copy's distance along its group. With mesh A at 2 and 50 and B at 10,
        // both copies of A sort at 2, which makes two batches instead of three.
        if (i > 0 && kind(opaque[i]) == kind(opaque[i - 1])) opaque[i].distance = opaque[i - 1].distance;
        // The new rank keeps groups whole in the next sort when two of them have the same nearest
        // distance.
        opaque[i].rank = i;
    }
    std::ranges::sort(opaque, {}, [](const Item& item) { return std::pair(item.distance, item.rank); });
    Merge(opaque);
    m_OpaqueCount = m_Batches.size();

    // Blending depends on the order, so these are not regrouped by kind.
    std::ranges::sort(transparent, {}, [](const Item& item) { return std::pair(-item.distance, item.rank); });
    Merge(transparent);
}
