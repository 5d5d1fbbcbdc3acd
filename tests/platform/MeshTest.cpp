#include <gtest/gtest.h>

#include "platform/render/Mesh.h"
#include "support/OffscreenWindow.h"

// A merged stretch of scenery is only drawn, so its vertices go once the graphics context has them; a mesh of a kit
// keeps them, for rays, for merging and for the editor's counts. Both still count their triangles and know their size.
TEST(MeshTest, OnlyAMeshMadeToBeDrawnGivesItsVerticesBackOnceSent) {
    const auto window = OffscreenWindow();
    const auto triangle = [] {
        Mesh::Data data{.indices = {0, 1, 2}};
        for (const Vec3& corner : {Vec3(0, 0, 0), Vec3(0, 2, 0), Vec3(1, 0, 3)}) data.vertices.push_back({corner});
        return data;
    };
    const Mesh drawn(triangle(), Mesh::Keeps::Outline);
    const Mesh kept(triangle());
    for (const Mesh* mesh : {&drawn, &kept}) {
        mesh->Bind();
        EXPECT_EQ(mesh->TriangleCount(), 1);
        EXPECT_EQ(mesh->LocalBounds().max, Vec3(1, 2, 3));
    }
    EXPECT_TRUE(drawn.Geometry().vertices.empty());
    EXPECT_TRUE(drawn.Geometry().indices.empty());
    EXPECT_EQ(kept.Geometry().vertices.size(), 3u);
}
