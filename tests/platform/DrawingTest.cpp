#include <gtest/gtest.h>

#include "platform/ui/detail/Drawing.h"

// Renderings started ahead are those that would have been made in their place, each drawing's own, and meanwhile
// nothing reaches the atlas, whose order of filling decides where each picture lies.
TEST(DrawingTest, RenderingAheadLeavesTheAtlasAloneAndGivesEachDrawingItsOwnRendering) {
    // 128 by 128 and 52 by 48 units, shown at 512 and 520 pixels wide.
    const ui::Drawing glow("Interface/Kit/glow.svg");
    const ui::Drawing badge("Interface/Kit/badge-red.svg");
    constexpr float kGlowScale = 4;
    constexpr float kBadgeScale = 10;
    ui::Drawing::RenderAhead([&] {
        EXPECT_FALSE(glow.Rendered(kGlowScale).texture);
        EXPECT_FALSE(badge.Rendered(kBadgeScale).texture);
    });
    EXPECT_FALSE(ui::Atlas::Known({&glow, 512}) || ui::Atlas::Known({&badge, 520}));

    const ui::Sprite badgeSprite = badge.Rendered(kBadgeScale);
    const ui::Sprite glowSprite = glow.Rendered(kGlowScale);
    ui::Drawing::ForgetRenderedAhead();
    ASSERT_TRUE(glowSprite.texture && badgeSprite.texture);
    EXPECT_EQ(glowSprite.size, Vec2(512, 512));
    EXPECT_EQ(badgeSprite.size, Vec2(520, 480));
}
