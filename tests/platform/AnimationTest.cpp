/*
 * Checks how clips, cross-fades, animators and particle effects behave at and beyond their ends.
 * The clips are written to a resource first, then a small object with a child named Arm is spawned
 * to play them, and its position and scale are read after a wait.
 */
#include "platform/animation/Animation.h"
#include "platform/render/ParticleEffect.h"
#include "support/EngineTest.h"

namespace {

class AnimationTest : public EngineTest {
protected:
    AnimationTest() {
        // Wave loops over 1 second and moves the arm 4 units; Grow runs once, for half a second,
        // and triples its scale.
        WriteResource("clips.xml", R"(<clips>
            <clip name="Wave" loop="true"><track target="Arm" property="position" ease="Linear" keys="0: 0; 1: 4 0 0"/></clip>
            <clip name="Grow" tag="big"><track target="Arm" property="scale" keys="0: 1; 0.5: 3"/></clip></clips>)");
    }

    template <class T>
    static T& Puppet(const char* component) {
        return *Spawn(fmt::format(R"(<object><{} clips="clips.xml"/><object name="Arm"/></object>)", component))
                    .Get<T>();
    }
};

TEST_F(AnimationTest, AOneShotEndsUnlessItsSpeedIsZeroAndUnknownNamesAreIgnored) {
    Animation& animation = Puppet<Animation>("Animation");
    animation.Play("Grow");
    animation.Play("Nothing");
    // At speed 0 the clip never reaches its end, so it still counts as playing after twice its
    // length.
    animation.State("Grow")->speed = 0;
    Wait(1);
    EXPECT_TRUE(animation.IsPlaying("Grow"));
    animation.State("Grow")->speed = 1;
    Wait(0.6f);
    EXPECT_FALSE(animation.IsPlaying());
    EXPECT_EQ(animation.Object().Find("Arm")->LocalScale(), Vec3(3));
}

TEST_F(AnimationTest, ACrossFadePlaysItsTargetAtOnceAndDrivesReparentedParts) {
    Animation& animation = Puppet<Animation>("Animation");
    SceneObject& arm = *animation.Object().Find("Arm");
    animation.Play("Grow");
    Wait(0.1f);
    // Moved out of the puppet in mid-clip: the fade must go on driving the arm, although a search
    // by name below the puppet would no longer find it.
    arm.SetParent(&Scene::Create());
    animation.CrossFade("Wave");
    EXPECT_TRUE(animation.IsPlaying("Wave") && animation.IsPlaying("Grow"));
    Wait(1.25f);
    EXPECT_FALSE(animation.IsPlaying("Grow"));
    // After 1.25 seconds the loop is a quarter through its second round, and a quarter of 4 is 1.
    EXPECT_NEAR(arm.LocalPosition().x, 1, 1e-3);
    EXPECT_EQ(arm.LocalScale(), Vec3(1)) << "what the clip leaves out goes back to rest";
}

TEST_F(AnimationTest, AnAnimatorHoldsItsStatePastTheEnd) {
    Animator& animator = Puppet<Animator>("Animator");
    animator.Play("Grow", 1);
    EXPECT_EQ(animator.Object().Find("Arm")->LocalScale(), Vec3(3));
    Wait(0.5f);
    EXPECT_TRUE(animator.StateHasTag("big"));
    // Started at its end, 1, the half-second clip runs on for another half second, so the time
    // reads 2 while the pose stays.
    EXPECT_NEAR(animator.NormalizedTime(), 2, 1e-3);
}

TEST_F(AnimationTest, AnEffectPlaysWhenSwitchedOnAndSwitchesOffAfterItsLastChild) {
    SceneObject& effect =
        Spawn(R"(<object active="false"><ParticleEffect burst="5" duration="0.1" life="0.2" switchOff="true"/>
        <object><ParticleEffect burst="5" duration="0.1" life="1"/></object></object>)");
    // The child's particles can last until 0.1 + 1 = 1.1 seconds, so the effect is still on at 0.8
    // and off at 1.2. The second round shows that it can be switched on again.
    for (int round = 0; round < 2; ++round) {
        effect.SetActive(true);
        Wait(0.8f);
        EXPECT_TRUE(effect.IsActive());
        Wait(0.4f);
        EXPECT_FALSE(effect.IsActive());
    }
}

}  // namespace
