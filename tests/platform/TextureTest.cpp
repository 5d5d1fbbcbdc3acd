#include <gtest/gtest.h>

#include "platform/base/Clock.h"
#include "platform/render/Bitmap.h"
#include "platform/render/Texture.h"
#include "support/OffscreenWindow.h"

// The pictures of an environment that has been left give their memory in the graphics context back, and are sent
// again when they are next drawn; those still in view keep theirs.
TEST(TextureTest, AFileUndrawnForAWhileIsSentAgainWhenNextDrawn) {
    const auto window = OffscreenWindow();
    Clock::Reset();
    const TexturePtr left = Texture::Load("World/Blob");
    const TexturePtr inView = Texture::Load("Effects/star");
    ASSERT_TRUE(left && inView);
    left->Bind();
    inView->Bind();

    for (int second = 0; second < 11; ++second) {
        Clock::Advance(1);
        inView->Bind();
        Texture::ForgetUndrawn();
    }
    EXPECT_FALSE(left->IsSent());
    EXPECT_TRUE(inView->IsSent());

    left->Bind();
    EXPECT_TRUE(left->IsSent());
    EXPECT_EQ(left->Width(), 32);
}

namespace {

Bitmap Row(std::vector<std::uint32_t> pixels) {
    Bitmap bitmap(static_cast<int>(pixels.size()), 1);
    bitmap.pixels = std::move(pixels);
    return bitmap;
}

}  // namespace

// Each level of detail is filtered as the software renderer filters it, to the same byte, so that a picture seen
// from afar looks as it did when the renderer made the levels itself.
TEST(TextureTest, ALevelOfDetailBlendsTheNearestPixelsOfTheOneAbove) {
    struct Case {
        Bitmap above;
        std::vector<std::uint32_t> expected;
    };
    const std::vector<Case> cases{
        // Halves round up, channel by channel.
        {Row({0x01020304, 0x02030405}), {0x02030405}},
        {Row({0xff000000, 0x00ff00ff, 0x10101010, 0x30303030}), {0x80800080, 0x20202020}},
        // Five pixels become two, each weighted a quarter and three quarters between its neighbours.
        {Row({0, 0x40, 0x80, 0xc0, 0xff}), {0x30, 0xd0}},
        {Row({0x80}), {0x80}},
    };
    for (const Case& each : cases) {
        const Bitmap half = each.above.Halved();
        EXPECT_EQ(half.height, 1);
        EXPECT_EQ(half.pixels, each.expected) << "from " << each.above.width << " pixels";
    }

    Bitmap square(2, 2);
    square.pixels = {0x00000000, 0x00000004, 0x00000008, 0x0000000c};
    EXPECT_EQ(square.Halved().pixels, std::vector<std::uint32_t>{6});
}
