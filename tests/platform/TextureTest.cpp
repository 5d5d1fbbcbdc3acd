#include <gtest/gtest.h>

#include "platform/base/Clock.h"
#include "platform/render/Texture.h"
#include "platform/shell/Window.h"

// The pictures of an environment that has been left give their memory in the graphics context back, and are sent
// again when they are next drawn; those still in view keep theirs.
TEST(TextureTest, AFileUndrawnForAWhileIsSentAgainWhenNextDrawn) {
    Window window(Window::Options{.title = "test", .offscreen = true});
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
