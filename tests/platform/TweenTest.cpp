/*
 * Runs tweens on scene objects through the engine's frames and checks what becomes of them when
 * another starts, the object is deactivated or a callback steps in. Values read midway get a
 * tolerance, as they depend on the frames that passed, while end values are compared exactly. The
 * easing curves are sampled without an engine.
 */
#include "platform/base/EnumNames.h"
#include "platform/ui/Tween.h"
#include "support/EngineTest.h"

namespace {

using TweenTest = EngineTest;

TEST_F(TweenTest, ANewTweenReplacesOnlyTheOneOfItsKind) {
    SceneObject& object = Scene::Create();
    ui::TweenPosition(object, 1, {100, 0, 0}, ui::Ease::Linear);
    ui::TweenScale(object, 1, Vec3(3));
    EXPECT_EQ(object.LocalPosition().x, 0);
    Wait(0.5f);
    EXPECT_NEAR(object.LocalPosition().x, 50, 2);

    // Starts from where the first tween has brought the object, so x is still near 50 a frame
    // later.
    ui::TweenPosition(object, 0.2f, {0, 10, 0});
    Step();
    EXPECT_NEAR(object.LocalPosition().x, 50, 3);
    Wait(0.6f);
    // Over a second has passed, so the first tween would have left x at 100 had it lived on.
    EXPECT_EQ(object.LocalPosition(), Vec3(0, 10, 0));
    EXPECT_EQ(object.LocalScale(), Vec3(3));
    EXPECT_FALSE(ui::IsTweening(object, ui::TweenKind::Scale));
}

TEST_F(TweenTest, NoObjectIsLeftHalfWay) {
    SceneObject& object = Scene::Create();
    ui::TweenScale(object, 1, Vec3(2));
    Step(5);
    // Deactivating ends the tween at its final value, though only five frames of its second have
    // run.
    object.SetActive(false);
    EXPECT_EQ(object.LocalScale(), Vec3(2));

    ui::TweenScale(object, 0.1f, Vec3(4));
    // A duration of 0 sets the value at once, even on an inactive object.
    ui::TweenPosition(object, 0, Vec3(7));
    EXPECT_EQ(object.LocalPosition(), Vec3(7));
    object.SetActive(true);
    Wait(0.2f);
    EXPECT_EQ(object.LocalScale(), Vec3(4));
}

TEST_F(TweenTest, AStepMayStopItsOwnTweenOrReplaceItWithTheNext) {
    SceneObject& owner = Scene::Create();
    constexpr auto kValue = ui::TweenKind::Value;
    float last = 0;
    ui::TweenValue(
        owner, 1, 0, 1,
        [&](float value) {
            last = value;
            if (value > 0.5f) ui::StopTween(owner, kValue);
        },
        ui::Ease::Linear);
    Wait(2);
    EXPECT_FALSE(ui::IsTweening(owner, kValue));
    EXPECT_GT(last, 0.5f);
    EXPECT_LT(last, 0.6f);

    int firstSteps = 0;
    float next = 0;
    ui::TweenValue(
        owner, 1, 0, 1,
        [&](float value) {
            ++firstSteps;
            // This replaces the tween whose callback is running; were that callback called again,
            // it would start the second tween afresh at each step.
            if (value > 0.5f)
                ui::TweenValue(
                    owner, 1, 10, 20, [&](float step) { next = step; }, ui::Ease::Linear);
        },
        ui::Ease::Linear);
    // The first passes its half after about 0.5 s, so the second is then about a quarter through.
    Wait(0.75f);
    const int stepsWhenReplaced = firstSteps;
    EXPECT_TRUE(ui::IsTweening(owner, kValue));
    Wait(2);
    EXPECT_EQ(firstSteps, stepsWhenReplaced);
    EXPECT_EQ(next, 20);
    EXPECT_FALSE(ui::IsTweening(owner, kValue));
}

TEST(Easing, EveryCurveRunsFromZeroToOneWithoutAJump) {
    constexpr int kSteps = 200;
    for (const ui::Ease ease : EnumValues<ui::Ease>()) {
        float before = 0;
        for (int step = 0; step <= kSteps; ++step) {
            const float now = ui::Eased(ease, float(step) / kSteps);
            // A step is 0.005 of the time, so a curve may climb at up to six times the linear
            // rate.
            EXPECT_NEAR(now, before, 0.03f) << EnumName(ease) << " at step " << step;
            before = now;
        }
        EXPECT_EQ(before, 1);
    }
}

}  // namespace
