// How close the camera comes to what hangs over the track.

#include <map>

#include "Command.h"
#include "Player.h"
#include "core/DWManagedGameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"
#include "platform/render/StaticBatch.h"
#include "platform/scene/SceneObject.h"
#include "run/camera/OverheadSpan.h"
#include "run/csNurlaRun.h"
#include "track/stCell.h"

namespace {

/// Over the camera of a runner on the ground; what is lower is kept out of the camera's way by the tiles' build.
constexpr float kOverhead = 5;
/// Further than this, a renderer's triangles are not looked at.
constexpr float kReach = 2;

using Triangle = std::array<Vec3, 3>;

/// The point of the triangle nearest to `p`, found from the region of the triangle's plane that `p` lies over.
Vec3 ClosestPoint(Vec3 p, const Triangle& t) {
    const Vec3 ab = t[1] - t[0], ac = t[2] - t[0], ap = p - t[0];
    const float d1 = glm::dot(ab, ap), d2 = glm::dot(ac, ap);
    if (d1 <= 0 && d2 <= 0) return t[0];
    const Vec3 bp = p - t[1];
    const float d3 = glm::dot(ab, bp), d4 = glm::dot(ac, bp);
    if (d3 >= 0 && d4 <= d3) return t[1];
    const float vc = d1 * d4 - d3 * d2;
    if (vc <= 0 && d1 >= 0 && d3 <= 0) return t[0] + ab * (d1 / (d1 - d3));
    const Vec3 cp = p - t[2];
    const float d5 = glm::dot(ab, cp), d6 = glm::dot(ac, cp);
    if (d6 >= 0 && d5 <= d6) return t[2];
    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0) return t[0] + ac * (d2 / (d2 - d6));
    const float va = d3 * d6 - d5 * d4;
    if (va <= 0 && d4 - d3 >= 0 && d5 - d6 >= 0) return t[1] + (t[2] - t[1]) * ((d4 - d3) / (d4 - d3 + d5 - d6));
    const float denominator = 1 / (va + vb + vc);
    return t[0] + ab * (vb * denominator) + ac * (vc * denominator);
}

/// A renderer's triangles, in its own space: of a batch, which does not move, only those that reach above
/// `kOverhead`.
struct Overhead {
    std::vector<Triangle> triangles;
    Bounds bounds = Bounds::Empty();
};

/// Tiles are copies of their templates, so the renderer's place among its tile's stands for its content.
const Overhead& OverheadOf(const Renderer& renderer, const std::string& tile, std::size_t index) {
    static std::map<std::pair<std::string, std::size_t>, Overhead> known;
    auto [found, isNew] = known.try_emplace({tile, index});
    if (!isNew) return found->second;
    const MeshPtr mesh = renderer.Geometry();
    if (!mesh || !mesh->Geometry().skin.empty()) return found->second;
    const bool still = dynamic_cast<const StaticBatch*>(&renderer) != nullptr;
    const Mat4 toWorld = renderer.Object().WorldMatrix();
    const auto& data = mesh->Geometry();
    for (std::size_t i = 0; i + 2 < data.indices.size(); i += 3) {
        const Triangle triangle{data.vertices[data.indices[i]].position, data.vertices[data.indices[i + 1]].position,
                                data.vertices[data.indices[i + 2]].position};
        const bool reaches =
            std::ranges::any_of(triangle, [&](Vec3 corner) { return Vec3(toWorld * Vec4(corner, 1)).y > kOverhead; });
        if (still && !reaches) continue;
        found->second.triangles.push_back(triangle);
        for (const Vec3& corner : triangle) found->second.bounds.Grow(corner);
    }
    return found->second;
}

/// The nearest of what hangs over the track, and how far away it is.
struct Sighting {
    float distance = INFINITY;
    std::string what;

    void Consider(float other, const std::string& name) {
        if (other < distance) std::tie(distance, what) = std::pair(other, name);
    }
};

void LookAtSpans(Vec3 place, Sighting& nearest) {
    for (const OverheadSpan* span : OverheadSpan::Live()) {
        const Bounds room = span->Room();
        nearest.Consider(glm::distance(place, room.ClosestPoint(place)), "span in " + span->Object().Parent()->Name());
    }
}

void LookAtScenery(Vec3 place, const SceneObject& tile, Sighting& nearest) {
    const std::vector<Renderer*> renderers = tile.GetAllInChildren<Renderer>(true);
    for (std::size_t index = 0; index < renderers.size(); ++index) {
        const Overhead& overhead = OverheadOf(*renderers[index], tile.Name(), index);
        if (overhead.triangles.empty() || !renderers[index]->IsActiveAndEnabled()) continue;
        const Mat4& toWorld = renderers[index]->Object().WorldMatrix();
        const Bounds bounds = overhead.bounds.Transformed(toWorld);
        if (glm::distance(place, bounds.ClosestPoint(place)) > kReach) continue;
        const Vec3 local = glm::inverse(toWorld) * Vec4(place, 1);
        for (const Triangle& triangle : overhead.triangles) {
            const Vec3 closest = toWorld * Vec4(ClosestPoint(local, triangle), 1);
            if (closest.y > kOverhead)
                nearest.Consider(glm::distance(place, closest), tile.Name() + " " + renderers[index]->Object().Name());
        }
    }
}

/// Since the last `headroom`.
struct Headroom {
    Sighting nearest;
    Vec3 eye;
    /// In which the eye was nearer than the camera's near plane.
    int frames = 0;

    void Look() {
        const Camera* camera = Camera::Main();
        if (!camera || !csNurlaRun::Instance) return;
        const Vec3 place = camera->Object().Position();
        Sighting now;
        LookAtSpans(place, now);
        for (const auto& cell : csNurlaRun::Instance->m_cells) {
            if (cell->CellModel() && cell->CellModel()->gameObject())
                LookAtScenery(place, *cell->CellModel()->gameObject(), now);
        }
        if (now.distance < camera->nearClip) ++frames;
        if (now.distance < nearest.distance) std::tie(nearest, eye) = std::pair(now, place);
    }
} headroom;

const Command kHeadroom("headroom", [](Player& player, const Arguments&) {
    headroom = {};
    player.SetDriver("headroom", [] { headroom.Look(); });
});

const DumpMember kHeadroomMember("headroom", [] {
    JsonNode node = JsonNode::Object();
    node.Set("frames", headroom.frames).Set("nearest", headroom.nearest.distance).Set("what", headroom.nearest.what);
    return node.Set("x", headroom.eye.x).Set("y", headroom.eye.y).Set("z", headroom.eye.z);
});

}  // namespace
