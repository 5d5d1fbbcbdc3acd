/*
 * Checks that the models of characters, boards and houses hold the clips, bones and parts that the
 * game asks for by name. A fixture launches the game first, so the tests can walk the records held
 * by the manager singletons, build each model from its template and question the copy. Clip tests
 * compare fixed name lists with the states of a model's Animation, while the house test plays each
 * upgrade and watches which meshes come into view.
 */
#include <set>

#include "metagame/houses/UpgradeGO.h"
#include "platform/animation/Animation.h"
#include "platform/base/Resources.h"
#include "platform/render/Renderer.h"
#include "run/csNurlaRun.h"
#include "run/props/KelvoCharaceBikeManager.h"
#include "run/props/KelvoCharacterAssetData.h"
#include "support/LaunchTest.h"
#include "track/houses/ZubboRunHouses.h"

namespace {

using Names = std::vector<std::string>;

// The engine ignores the name of a clip that does not exist, so nothing else would notice one going missing.
const Names kBoardOneShots{"HB_Char_TurnLeft",   "HB_Char_TurnRight", "HB_Char_Jump",
                           "HB_Char_DoubleJump", "HB_Char_JumpLand",  "HB_Char_Duck",
                           "HB_Char_Swim",       "Hb_Stumble",        "Hb_Jump_03"};
const Names kBoardLoops{"HB_Char_Ride", "HB_Char_JumpDrop"};
const Names kFootOneShots{"Running_MoveLeft",      "Running_MoveRight",
                          "Running_Jump",          "Running_JumpLand",
                          "Running_Flip",          "Running_Duck",
                          "Running_Stumble",       "Running_StumbleLeft",
                          "Running_StumbleRight",  "Running_HitLarge",
                          "Running_HitMoving",     "Running_HitJump",
                          "Running_HitDuck",       "Running_DeathRocketStart",
                          "Running_DeathRocketEnd"};
// The looping flag has to match the list: a name moved between the loop and one-shot lists fails
// ExpectClips even though the clip exists.
const Names kFootLoops{"Running_Run", "Running_JumpDrop", "New Grind",   "Char_Flying", "IdleStart",
                       "Idle_Inter1", "Idle_Inter2",      "Idle_Inter3", "Idle_Inter4"};
/// The runner gets up only when the clip ends.
constexpr float kLongestSlideSeconds = 0.92f;

class CastTest : public LaunchTest {
protected:
    // The test bodies read KelvoCharaceBikeManager::Instance and csNurlaRun::Instance at once, so
    // the launch has to come before them.
    CastTest() { Launch(); }

    static Animation& Create(KelvoCharacterAssetData& record) {
        // Load() comes first because the next line dereferences what ObjectData() returns.
        record.Load();
        return *Scene::Instantiate(*record.ObjectData()).Get<Animation>();
    }

    static void ExpectClips(Animation& animation, const Names& names, bool looping) {
        for (const std::string& name : names) {
            // The ASSERT leaves this helper at the first missing name, so state->clip is not read
            // through null; the remaining names of that list then go unchecked.
            const ClipState* state = animation.State(name);
            ASSERT_TRUE(state) << name;
            EXPECT_EQ(state->clip->loop, looping) << name;
        }
    }

    // A channel finds its target by name below the animated object, so a renamed bone leaves that
    // track with nothing to move.
    static void ExpectEveryTrackBound(Animation& animation) {
        for (const ClipChannel& channel : animation.clips->channels) {
            EXPECT_TRUE(animation.Object().Find(channel.target)) << channel.target;
        }
    }

    // The set holds objects, not renderers, so an object with two mesh renderers counts once. The
    // pointers are only good while the model lives.
    static std::set<const SceneObject*> Visible(const SceneObject& root) {
        std::set<const SceneObject*> objects;
        for (const Renderer* renderer : Renderer::Live()) {
            // The cast gives null for other kinds of renderer, which therefore do not count as
            // something shown.
            const bool isMesh = dynamic_cast<const MeshRenderer*>(renderer);
            if (isMesh && renderer->Object().IsWithin(root)) objects.insert(&renderer->Object());
        }
        return objects;
    }
};

TEST_F(CastTest, EveryCharacterPlaysEveryClip) {
    for (KelvoCharacterAssetData* record : KelvoCharaceBikeManager::Instance->characters) {
        SCOPED_TRACE(record->Name);
        Animation& animation = Create(*record);
        for (const Names& names : {kFootOneShots, kBoardOneShots}) ExpectClips(animation, names, false);
        for (const Names& names : {kFootLoops, kBoardLoops}) ExpectClips(animation, names, true);
        ExpectEveryTrackBound(animation);
        // Both ducks are held to the limit: a clip of exactly 0.92 passes, one of 0.95 fails.
        for (const char* slide : {"Running_Duck", "HB_Char_Duck"})
            EXPECT_LE(animation.State(slide)->Length(), kLongestSlideSeconds);
    }
}

TEST_F(CastTest, EveryBoardFollowsItsRider) {
    for (KelvoCharacterAssetData* record : KelvoCharaceBikeManager::Instance->hoverboards) {
        SCOPED_TRACE(record->Name);
        Animation& animation = Create(*record);
        ExpectClips(animation, kBoardOneShots, false);
        ExpectClips(animation, kBoardLoops, true);
        // Boards share the clip names of their riders, which keeps the two in step, and need this
        // one besides.
        ExpectClips(animation, {"SelectScreenIdle"}, true);
        ExpectEveryTrackBound(animation);
    }
}

TEST_F(CastTest, TheGliderShowsOnlyInFlight) {
    Animation& animation = Create(*KelvoCharaceBikeManager::Instance->characters[0]);
    const SceneObject& glider = *animation.Object().Find("Glider");
    // Flight stands in the middle so that the glider has to appear and then go away again.
    for (const std::string_view clip : {"Running_Run", "Char_Flying", "Running_JumpDrop"}) {
        animation.CrossFade(clip);
        Wait(1);
        EXPECT_EQ(glider.IsActive(), clip == "Char_Flying") << clip;
    }
}

TEST_F(CastTest, EveryLetterHasAPicture) {
    for (char letter = 'a'; letter <= 'z'; ++letter)
        EXPECT_TRUE(Resources::Exists(std::string("Letters/") + letter + ".png")) << letter;
}

TEST_F(CastTest, EveryStepOfEveryHouseShowsSomethingNew) {
    for (ZubboRunHouses* house : csNurlaRun::Instance->houses) {
        UpgradeGO& model = *Scene::Instantiate(house->Model()->Object()).Get<UpgradeGO>();
        // The loop below walks only the model's upgrades, so a house with more of them would
        // otherwise pass unnoticed.
        ASSERT_EQ(model.m_Upgrades.size(), house->upgrades.size());
        for (UpgradeGO::Upgrades& upgrade : model.m_Upgrades) {
            SCOPED_TRACE(upgrade.Label);
            // What is visible before the first step counts as seen, so a step gets no credit for
            // it.
            auto seen = Visible(model.Object());
            for (const std::string& step : upgrade.Animations) {
                UpgradeGO::PlayAnimationFromLastFrame(*upgrade.Animator, step);
                const std::size_t before = seen.size();
                // The set only grows, even if a step hides something. With 3 objects seen, a step
                // that shows one of them again leaves 3 and fails; one new mesh makes 4 and
                // passes.
                seen.merge(Visible(model.Object()));
                EXPECT_GT(seen.size(), before) << step;
            }
            // Checked once the upgrade's steps have all been played, so it describes the state the
            // last one leaves.
            EXPECT_TRUE(upgrade.Animator->StateHasTag("lvl5"));
        }
    }
}

}  // namespace
