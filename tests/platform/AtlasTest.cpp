#include <gtest/gtest.h>

#include "platform/ui/detail/Atlas.h"

namespace {

struct Placed {
    glm::ivec2 min, max;
};

/// The pixels of the page that a sprite takes, with the border that the atlas keeps round it.
Placed PixelsOf(const ui::Sprite& sprite) {
    const Vec2 page(sprite.texture->Width(), sprite.texture->Height());
    const glm::ivec2 min = glm::ivec2(glm::round(Vec2(sprite.uv.x, sprite.uv.y) * page)) - 1;
    return {min, min + glm::ivec2(sprite.size) + 2};
}

bool Overlap(const Placed& a, const Placed& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

}  // namespace

// Pictures of many heights, filling half of the page between them, as the screens' glyphs and drawings do: they all
// share the one page, and none lies over another or past its edge.
TEST(AtlasTest, PicturesOfManyHeightsShareOnePageWithoutOverlapping) {
    const int source = 0;
    std::vector<ui::Sprite> sprites;
    std::size_t area = 0;
    for (int i = 0;; ++i) {
        const int width = 8 + i * 37 % 290;
        const int height = 8 + i * 53 % 360;
        const ui::Sprite& sprite =
            ui::Atlas::Find({&source, i}, [&] { return ui::Atlas::Rendering{Bitmap(width, height)}; });
        sprites.push_back(sprite);
        area += std::size_t(width + 2) * (height + 2);
        if (2 * area > std::size_t(sprite.texture->Width()) * sprite.texture->Height()) break;
    }

    ASSERT_GT(sprites.size(), 30u);
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        ASSERT_EQ(sprites[i].texture, sprites.front().texture) << "picture " << i << " started a new page";
        const Placed placed = PixelsOf(sprites[i]);
        EXPECT_TRUE(placed.min.x >= 0 && placed.min.y >= 0 && placed.max.x <= sprites[i].texture->Width() &&
                    placed.max.y <= sprites[i].texture->Height())
            << "picture " << i;
        for (std::size_t j = 0; j < i; ++j) EXPECT_FALSE(Overlap(placed, PixelsOf(sprites[j]))) << i << " and " << j;
    }
}

TEST(AtlasTest, APictureIsRenderedOnceAndALargeOneHasATextureOfItsOwn) {
    const int source = 0;
    int renders = 0;
    const auto render = [&] {
        ++renders;
        return ui::Atlas::Rendering{Bitmap(20, 10)};
    };
    const TexturePtr page = ui::Atlas::Find({&source, 1}, render).texture;
    EXPECT_EQ(ui::Atlas::Find({&source, 1}, render).texture, page);
    EXPECT_EQ(renders, 1);

    const ui::Sprite& large = ui::Atlas::Find({&source, 2}, [] { return ui::Atlas::Rendering{Bitmap(500, 40)}; });
    EXPECT_NE(large.texture, page);
    EXPECT_EQ(large.texture->Width(), 500);
    EXPECT_EQ(large.uv.width, 1);
}

// The large pictures of a scene that is gone would hold their textures for good: they are let go of, and rendered again
// when next asked for, while the shared page and what it holds stay.
TEST(AtlasTest, LettingGoOfOwnTexturesRendersALargePictureAgainAndKeepsThePage) {
    const int source = 0;
    int renders = 0;
    const auto render = [&](int width) {
        return [&renders, width] {
            ++renders;
            return ui::Atlas::Rendering{Bitmap(width, 10)};
        };
    };
    const TexturePtr page = ui::Atlas::Find({&source, 3}, render(20)).texture;
    const std::weak_ptr<Texture> large = ui::Atlas::Find({&source, 4}, render(500)).texture;
    ASSERT_EQ(renders, 2);

    ui::Atlas::ForgetOwnTextures();
    EXPECT_TRUE(large.expired());
    EXPECT_EQ(ui::Atlas::Find({&source, 3}, render(20)).texture, page);
    EXPECT_EQ(renders, 2);
    const ui::Sprite& again = ui::Atlas::Find({&source, 4}, render(500));
    EXPECT_EQ(renders, 3);
    EXPECT_NE(again.texture, page);
    EXPECT_EQ(again.texture->Width(), 500);
}
