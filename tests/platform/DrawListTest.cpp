#include <gtest/gtest.h>

#include <deque>

#include "platform/render/DrawList.h"
#include "playtest/Allocations.h"

namespace {

constexpr std::size_t kPanes = 40;
constexpr float kPaneDistance = 8;

Mesh Triangle() {
    Mesh::Data data{.indices = {0, 1, 2}};
    for (const Vec3& corner : {Vec3(0, 0, 0), Vec3(0, 1, 0), Vec3(1, 0, 0)}) data.vertices.push_back({corner});
    return Mesh(std::move(data));
}

Mat4 At(float distance) {
    return glm::translate(Mat4(1), Vec3(0, 0, distance));
}

float DistanceOf(const DrawList::Instance& instance) {
    return instance.rows[2].w;
}

/// Two opaque meshes, far smoke, and panes of glass at one distance added between them, each with a material of its
/// own.
struct Scene {
    Mesh post = Triangle();
    Mesh wall = Triangle();
    Material stone;
    Material smoke{.blend = Material::Blend::Additive};
    std::deque<Material> glass = std::deque<Material>(kPanes, Material{.blend = Material::Blend::Alpha});

    void AddTo(DrawList& list) {
        list.Begin(Viewpoint{});
        for (std::size_t pane = 0; pane < kPanes; ++pane) {
            list.Add(post, &stone, At(pane % 2 ? 20 : 5));
            list.Add(post, &glass[pane], At(kPaneDistance));
            if (pane != kPanes / 2) continue;
            list.Add(wall, &stone, At(10));
            list.Add(post, &smoke, At(30));
        }
        list.Sort();
    }
};

// Glass is drawn over what is behind it, so the order decides what shows through: panes at one distance that swapped
// places from frame to frame would flicker.
TEST(DrawListTest, DrawsOpaqueNearToFarInCopiesAndGlassFarToNearInTheOrderOfAdding) {
    Scene scene;
    DrawList list;
    scene.AddTo(list);

    ASSERT_EQ(list.Opaque().size(), 2u);
    EXPECT_EQ(list.Opaque()[0].mesh, &scene.post);
    EXPECT_EQ(list.Opaque()[0].instanceCount, kPanes);
    EXPECT_EQ(list.Opaque()[1].mesh, &scene.wall);

    const std::span<const DrawList::Batch> glass = list.Transparent();
    ASSERT_EQ(glass.size(), kPanes + 1);
    EXPECT_EQ(glass.front().material, &scene.smoke);
    for (std::size_t pane = 0; pane < kPanes; ++pane) {
        EXPECT_EQ(glass[pane + 1].material, &scene.glass[pane]) << "pane " << pane;
        EXPECT_EQ(DistanceOf(list.Instances()[glass[pane + 1].firstInstance]), kPaneDistance);
    }
}

// A frame is drawn from lists that keep their room from the frame before, so a frame like the last takes nothing
// from the heap.
TEST(DrawListTest, AFrameLikeTheLastSortsWithoutTakingFromTheHeap) {
    Scene scene;
    DrawList list;
    scene.AddTo(list);
    const std::uint64_t before = AllocationsOnThisThread();
    scene.AddTo(list);
    EXPECT_EQ(AllocationsOnThisThread() - before, 0u);
}

}  // namespace
