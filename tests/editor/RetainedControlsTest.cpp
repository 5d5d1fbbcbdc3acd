/*
 * Checks how retained controls are scaled and placed, and how a button animates its scale. Each
 * test drives one button by hand: a step advances the time, then an update moves the animation,
 * and the scale is read after it. Screen size and wide mode are shared state, which the fixture
 * changes and sets again at its end.
 */
#include <gmock/gmock.h>

#include "core/helpers/DrawingSettings.h"
#include "editor/controls/library/GUIButtonControl.h"
#include "platform/shell/Screen.h"
#include "support/EngineTest.h"

namespace {

constexpr glm::ivec2 kPhone{540, 960};

class RetainedControlsTest : public EngineTest {
protected:
    // The button is a member, so it is already built when this body makes the screen wide.
    RetainedControlsTest() { Screen::SetWide(true); }
    ~RetainedControlsTest() override {
        Screen::SetWide(false);
        Measure(kPhone.x, kPhone.y);
    }

    static void Measure(int width, int height) {
        Screen::SetWindowSize(width, height);
        DrawingSettings::DetectDimensions();
    }

    /// The scale after each of that many updates at 60 a second.
    std::vector<float> Scales(GUIButtonControl& button, int updates) {
        std::vector<float> scales;
        for (int update = 0; update < updates; ++update) {
            Step();
            button.OnUpdate({0, 0, 640, 960});
            scales.push_back(button.m_CurrentScale);
        }
        return scales;
    }

    GUIButtonControl button{{}, "Go", {0, 0, 100, 50}, {}, DWScaleType::NoScale, {0.5f, 1}};
};

TEST_F(RetainedControlsTest, RectanglesScaleWithTheScreenAndSitAtTheirAnchor) {
    const Rectangle authored{10, 20, 100, 50};
    Measure(1280, 1920);
    EXPECT_EQ(GUIControl::ScaleRectByScaleType(authored, DWScaleType::Both), Rectangle(20, 40, 200, 100));
    EXPECT_EQ(GUIControl::ScaleRectByScaleType(authored, DWScaleType::NoScale), authored);
    // Only the width is doubled here, yet y and the height double too: this scale type applies the
    // width's factor to both axes.
    Measure(1280, 960);
    EXPECT_EQ(GUIControl::ScaleRectByScaleType(authored, DWScaleType::Width), Rectangle(20, 40, 200, 100));

    button.OnUpdate({0, 0, 640, 960});
    // The anchor is the middle of the bottom edge: x is (640 - 100) / 2 = 270 and y is 960 - 50 =
    // 910.
    EXPECT_EQ(button.m_DrawRectangle.Min(), Vec2(270, 910));
}

TEST_F(RetainedControlsTest, AnActivatedButtonGrowsAndSettlesWithShrinkingBounces) {
    button.SetActive(true);
    const std::vector<float> scales = Scales(button, 80);
    std::vector<int> full;
    for (std::size_t update = 1; update < scales.size(); ++update) {
        // Notes the updates, counted from 1, at which the scale arrives at 1 from below. The
        // comparison is exact, so the button has to land on 1 itself and not merely near it.
        if (scales[update] == 1 && scales[update - 1] < 1) full.push_back(static_cast<int>(update) + 1);
    }
    // The gaps between arrivals are 17, 8 and 3 updates, so each bounce is shorter than the one
    // before.
    EXPECT_THAT(full, testing::ElementsAre(15, 32, 40, 43));
    EXPECT_TRUE(std::all_of(scales.begin() + 43, scales.end(), [](float scale) { return scale == 1; }));
}

TEST_F(RetainedControlsTest, APulsingButtonSwingsBetweenItsLimitsAndIgnoresActivation) {
    button.Pulsing = true;
    button.SetActive(true);
    const std::vector<float> scales = Scales(button, 120);
    EXPECT_FLOAT_EQ(*std::ranges::min_element(scales), 0.85f);
    EXPECT_FLOAT_EQ(*std::ranges::max_element(scales), 1);
    // The pulse starts by shrinking, at 0.3 a second or 0.005 an update. At that rate the 0.15
    // between the limits takes 30 updates, so 120 updates cover both limits.
    EXPECT_NEAR(scales[0] - scales[1], 0.3f / 60, 1e-5);
}

}  // namespace
