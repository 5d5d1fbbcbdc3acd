/*
 * Checks when components get their callbacks, how objects are destroyed, copied, reparented and
 * kept across loads, and how routines wait, end and release what they hold. Most tests let
 * components and routines write lines into one shared journal, advance the engine by whole frames,
 * then compare the lines in order. The journal outlives a test, so the fixture empties it first.
 */
#include <gmock/gmock.h>

#include <string>

#include "platform/base/Clock.h"
#include "platform/scene/LiveList.h"
#include "platform/scene/Schema.h"
#include "support/EngineTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

std::vector<std::string> journal;

std::vector<std::string> TakeJournal() {
    // Leaves the journal empty, so the next check sees only what was written since.
    return std::exchange(journal, {});
}

/// Writes its life into the journal.
class Diarist : public Component {
public:
    void Describe(Schema& schema) override {
        FIELD(pal);
        FIELD(throws);
    }

    Ref<SceneObject> pal;
    bool throws = false;

private:
    void Note(const char* what) { journal.push_back(Object().Name() + " " + what); }
    void WhenCreated() override { Note("created"); }
    void BeforeFirstFrame() override { Note("first"); }
    void WhenDisabled() override { Note("disabled"); }
    void WhenDestroyed() override { Note("destroyed"); }
    void EveryFrame() override {
        // With no pal set, following the reference throws and the line below is not reached; the
        // frame note is then missing for this object only.
        if (throws) pal->SetActive(false);
        Note("frame");
    }
};

REGISTER_COMPONENT(Diarist);

// The text is taken by value because a coroutine keeps its own copy of such a parameter; a
// reference could dangle once the caller's string is gone.
Routine NoteAfter(float seconds, std::string text) {
    co_await WaitSeconds{seconds};
    journal.push_back(text);
}

Routine Outer() {
    journal.emplace_back("begun");
    co_await NoteAfter(0.5f, "inner");
    journal.emplace_back("outer");
}

Routine CountFrames(int* count, Component* stopsItself) {
    for (;;) {
        co_await EndOfFrame{};
        // Counts after the wait, so the first count falls at the end of the first frame. A routine
        // that stops itself here still runs on to its next wait, but is not resumed from it.
        if (++*count == 3 && stopsItself) stopsItself->StopAllRoutines();
    }
}

Routine CountUpdates(int* count) {
    for (;;) {
        co_await NextFrame{};
        ++*count;
    }
}

Routine NoteEveryFrame(std::string text) {
    for (;;) {
        co_await NextFrame{};
        journal.push_back(text);
    }
}

/// Notes in the journal when it is let go of.
struct Memento {
    std::string name;
    // Copying a Memento would add a line for the copy too, so the routines build theirs in place
    // and move only the string.
    ~Memento() { journal.push_back(name + " let go"); }
};

/// Holds a local across each of `waits` waits, and notes that it still reads as it was.
Routine HoldAcrossWaits(std::string name, int waits) {
    const Memento held{std::move(name)};
    for (int wait = 0; wait < waits; ++wait) {
        co_await NextFrame{};
        journal.push_back(held.name + " kept");
    }
}

Routine HoldAndAwait(std::string name) {
    // The name is copied here, not moved, as the next line still needs it.
    const Memento held{name};
    co_await HoldAcrossWaits(name + " inner", 100);
}

Routine Throwing() {
    // Waiting first makes the error come up while a frame resumes the routine, not inside
    // StartRoutine.
    co_await NextFrame{};
    throw std::runtime_error("tripped");
}

Routine AwaitThrowing() {
    co_await Throwing();
    // Must not be reached: the error passes through the await and ends this routine as well.
    journal.emplace_back("went on");
}

class SceneTest : public EngineTest {
protected:
    SceneTest() { journal.clear(); }
};

TEST_F(SceneTest, AllAreCreatedBeforeAnyFirstFrameInTheOrderAsked) {
    Spawn(R"(<group><object name="a"><Diarist/></object><object name="b"><Diarist order="-1"/></object>
             <object name="off" active="false"><Diarist/></object></group>)");
    // Creation happens within Spawn, and order -1 puts b ahead of a. The inactive object gets no
    // callback at all.
    EXPECT_THAT(TakeJournal(), ElementsAre("b created", "a created"));
    Step();
    EXPECT_THAT(TakeJournal(), ElementsAre("b first", "a first", "b frame", "a frame"));
}

TEST_F(SceneTest, DestructionWaitsForTheFrameEndAndTakesTheChildrenThenAttached) {
    const Ref<SceneObject> parent = &Spawn(R"(<object name="p"><object name="goes"><Diarist/></object>
                                              <object name="stays"/></object>)");
    const Ref<SceneObject> stays = parent->Find("stays");
    const Ref<Diarist> diarist = parent->GetInChildren<Diarist>();
    Scene::Destroy(parent);
    // Asking twice must not destroy twice; the journal below holds a single "goes destroyed".
    Scene::Destroy(parent);
    // Moved out after its parent was condemned but before the frame ends, so it is no longer among
    // the children that go with the parent.
    stays->SetParent(nullptr);
    // Both references still lead to their objects until the frame is over.
    EXPECT_TRUE(parent && diarist);

    Step();
    EXPECT_FALSE(parent || diarist);
    EXPECT_TRUE(stays->IsActiveInScene());
    EXPECT_THAT(journal, ElementsAre("goes created", "goes first", "goes frame", "goes disabled", "goes destroyed"));
}

TEST_F(SceneTest, AParentThatStaysKeepsItsOtherChildrenInOrder) {
    SceneObject& parent = Scene::Create("parent");
    std::vector<SceneObject*> children, kept;
    for (int i = 0; i < 6; ++i) children.push_back(&Scene::Create(std::to_string(i)));
    for (SceneObject* child : children) child->SetParent(&parent);
    // Takes the first, the last and two neighbours, leaving 1 and 4; child 4 therefore moves up to
    // index 1.
    for (const int i : {0, 2, 3, 5}) Scene::Destroy(children[i]);
    Step();
    EXPECT_EQ(parent.Children(), (std::vector{children[1], children[4]}));
    EXPECT_EQ(children[4]->SiblingIndex(), 1);
}

TEST_F(SceneTest, FollowingAnEmptyRefEndsOnlyThatCallback) {
    Spawn(R"(<group><object name="a"><Diarist throws="true"/></object><object name="b"><Diarist/></object></group>)");
    Step();
    EXPECT_TRUE(TookError("Diarist on a"));
    EXPECT_EQ(journal.back(), "b frame");
}

TEST_F(SceneTest, ACopyPointsIntoItselfButKeepsReferencesToOthers) {
    SceneObject& root = Spawn(R"(<object><object name="outside" id="outside"/>
        <object name="original"><Diarist pal="child"/><object name="child"><Diarist pal="#outside"/></object></object>
        </object>)");
    // Each copy of the same original points into itself alone.
    for (int copies = 0; copies < 3; ++copies) {
        SceneObject& copy = Scene::Instantiate(*root.Find("original"));
        EXPECT_EQ(copy.Name(), "original");
        // "child" lies inside the original, so the copy's reference moves to its own child;
        // "#outside" lies beyond it, so that reference stays as it was.
        EXPECT_EQ(copy.Get<Diarist>()->pal, copy.Find("child"));
        EXPECT_EQ(copy.Find("child")->Get<Diarist>()->pal, root.Find("outside"));
    }
}

/// Holds what a copy must carry over, and notes nothing.
class Keepsake : public Component {
public:
    void Describe(Schema& schema) override {
        FIELD(pal);
        FIELD(weight);
        FIELD(shining);
    }

    Ref<SceneObject> pal;
    float weight = 0;
    bool shining = false;
};

REGISTER_COMPONENT(Keepsake);

TEST_F(SceneTest, ACopyCarriesTheFieldsOfEachComponent) {
    constexpr int kChildren = 6;
    std::string children;
    for (int child = 0; child < kChildren; ++child)
        children += R"(<object name="child"><Keepsake pal="#top" weight="2"/><Keepsake shining="true"/></object>)";
    SceneObject& original = Spawn(R"(<object name="top" id="top"><Keepsake/>)" + children + "</object>");
    // The first copy is left unchecked: the checks are made on a later copy of the same original.
    Scene::Instantiate(original);
    SceneObject& copy = Scene::Instantiate(original);
    ASSERT_EQ(copy.Children().size(), std::size_t(kChildren));
    const std::vector<Keepsake*> kept = copy.Children().back()->GetAllInChildren<Keepsake>();
    ASSERT_EQ(kept.size(), 2u);
    // "#top" names the object that is being copied, so in the copy it must lead to the copy's own
    // root.
    EXPECT_EQ(kept[0]->pal, &copy);
    EXPECT_EQ(kept[0]->weight, 2);
    EXPECT_TRUE(kept[1]->shining);
}

TEST_F(SceneTest, ReparentingKeepsWorldPlacement) {
    SceneObject& parent = Spawn(R"(<object position="1 2 3" rotation="0 90 0" scale="2"/>)");
    SceneObject& child = Spawn(R"(<object position="5 2 3" rotation="20 0 10"/>)");
    child.SetParent(&parent);
    // The child is 4 along x from the parent. Undoing the quarter turn about y makes that 4 along
    // z, and undoing the scale of 2 leaves 2.
    EXPECT_LT(glm::distance(child.LocalPosition(), Vec3(0, 0, 2)), 1e-5);
    EXPECT_LT(glm::distance(child.EulerAngles(), Vec3(20, 0, 10)), 1e-3);
    EXPECT_EQ(child.LocalScale(), Vec3(0.5f));
    parent.SetPosition(Vec3(0));
    // The parent keeps its turn and scale, so the child is still 4 along x from it.
    EXPECT_LT(glm::distance(child.Position(), Vec3(4, 0, 0)), 1e-5);
}

TEST_F(SceneTest, ALoadKeepsPersistentObjectsAndCanBeHeld) {
    WriteResource("Scenes/next.xml", R"(<scene><object name="new"><Diarist/></object></scene>)");
    const Ref<SceneObject> gone = &Scene::Create();
    const Ref<SceneObject> kept = &Scene::Create();
    Scene::MakePersistent(*kept);
    const auto load = Scene::LoadInBackground("next");
    load->allowActivation = false;
    Step(30);
    // However many frames pass, a held load stops at 0.9, and none of the new scene's objects has
    // been created.
    EXPECT_EQ(load->progress, 0.9f);
    EXPECT_THAT(journal, IsEmpty());

    load->allowActivation = true;
    Step();
    EXPECT_EQ(Scene::Name(), "next");
    EXPECT_TRUE(kept && !gone && Scene::FindObject("new"));
}

TEST_F(SceneTest, ABackgroundLoadTakesAFixedNumberOfFramesByItsPriority) {
    WriteResource("Scenes/next.xml", "<scene/>");
    for (const auto& [priority, frames] : {std::pair{Scene::LoadPriority::High, 1}, {Scene::LoadPriority::Low, 18}}) {
        Scene::SetBackgroundLoadingPriority(priority);
        const auto load = Scene::LoadInBackground("next");
        load->allowActivation = false;
        // One frame short of the expected number must not be enough, and the next must be. For
        // high priority this is no frame at all, then one.
        Step(frames - 1);
        EXPECT_LT(load->progress, SceneLoad::kReadyProgress);
        Step();
        EXPECT_EQ(load->progress, SceneLoad::kReadyProgress);
    }
}

TEST_F(SceneTest, ARoutineRunsAtOnceAndAwaitsAnotherInGameTime) {
    Clock::SetTimeScale(0.5f);
    Scene::Create().Add<Component>().StartRoutine(Outer());
    EXPECT_THAT(TakeJournal(), ElementsAre("begun"));
    // At half speed the inner wait of 0.5 seconds of game time takes 60 steps, so 59 are one too
    // few. The outer routine goes on in the same step in which the inner one ends.
    Step(59);
    EXPECT_THAT(journal, IsEmpty());
    Step();
    EXPECT_THAT(journal, ElementsAre("inner", "outer"));
}

TEST_F(SceneTest, RoutinesEndWhenStoppedOrWithTheirObject) {
    const std::vector<std::function<void(Component&, RoutineHandle)>> endings{
        [](Component&, RoutineHandle routine) { routine.Stop(); },
        [](Component& owner, RoutineHandle) { owner.StopAllRoutines(); },
        [](Component& owner, RoutineHandle) { Scene::Destroy(&owner.Object()); },
        [](Component& owner, RoutineHandle) {
            // Switching off ends the routine for good; switching on again at once does not bring
            // it back.
            owner.Object().SetActive(false);
            owner.Object().SetActive(true);
        }};
    for (const auto& end : endings) {
        Component& owner = Scene::Create().Add<Component>();
        end(owner, owner.StartRoutine(Outer()));
        // Longer than the 0.5 seconds that Outer waits, so a routine still alive would have
        // written "inner".
        Wait(1);
        EXPECT_THAT(TakeJournal(), ElementsAre("begun"));
    }
}

TEST_F(SceneTest, EndOfFrameLoopsOnceAFrameAndARoutineCanStopItself) {
    int endless = 0;
    int stopped = 0;
    Scene::Create().Add<Component>().StartRoutine(CountFrames(&endless, nullptr));
    Component& owner = Scene::Create().Add<Component>();
    owner.StartRoutine(CountFrames(&stopped, &owner));
    Step(5);
    EXPECT_EQ(endless, 5);
    EXPECT_EQ(stopped, 3);
}

TEST_F(SceneTest, AStaleHandleReadsAsFinishedAndItsStopSparesTheNextRoutine) {
    Component& owner = Scene::Create().Add<Component>();
    int first = 0;
    int second = 0;
    const RoutineHandle finished = owner.StartRoutine(CountUpdates(&first));
    // Stopped before any frame has passed, so its count stays at 0.
    finished.Stop();
    Step();

    const RoutineHandle running = owner.StartRoutine(CountUpdates(&second));
    EXPECT_FALSE(finished.IsRunning());
    // The handle's routine is over, and stopping it again must not touch the one started since.
    finished.Stop();
    Step(2);
    EXPECT_TRUE(running.IsRunning());
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 2);
}

TEST_F(SceneTest, RoutinesResumeInTheOrderTheyStartedThoughAnEarlierOneHasEnded) {
    Component& owner = Scene::Create().Add<Component>();
    owner.StartRoutine(NoteEveryFrame("a"));
    const RoutineHandle b = owner.StartRoutine(NoteEveryFrame("b"));
    owner.StartRoutine(NoteEveryFrame("c"));
    Step();
    EXPECT_THAT(TakeJournal(), ElementsAre("a", "b", "c"));
    b.Stop();
    Step();
    owner.StartRoutine(NoteEveryFrame("d"));
    Step();
    // Two frames without b, then d joins in the second. It resumes last and does not take the
    // place that b left.
    EXPECT_THAT(TakeJournal(), ElementsAre("a", "c", "a", "c", "d"));
}

TEST_F(SceneTest, ARoutineKeepsItsLocalsAcrossWaitsAndLetsThemGoByTheEndOfTheFrameInWhichItEnds) {
    Component& owner = Scene::Create().Add<Component>();
    Component& doomed = Scene::Create().Add<Component>();
    owner.StartRoutine(HoldAcrossWaits("finishing", 1));
    const RoutineHandle stopped = owner.StartRoutine(HoldAndAwait("stopped"));
    doomed.StartRoutine(HoldAcrossWaits("doomed", 100));
    Step();
    // One wait is all that "finishing" has, so it ends and releases its local in this very step,
    // before the next routine is resumed.
    EXPECT_THAT(TakeJournal(), ElementsAre("finishing kept", "finishing let go", "stopped inner kept", "doomed kept"));

    // Stopped while awaiting another: the chain is let go of, innermost first.
    stopped.Stop();
    Scene::Destroy(&doomed.Object());
    Step();
    // Stopping does not release the locals on the spot: "doomed kept" comes first, as a destroyed
    // object's routine still runs in its last frame.
    EXPECT_THAT(TakeJournal(), ElementsAre("doomed kept", "stopped inner let go", "stopped let go", "doomed let go"));
    Step(3);
    EXPECT_THAT(journal, IsEmpty());
}

TEST_F(SceneTest, AnErrorInAnAwaitedRoutineEndsTheChain) {
    const RoutineHandle routine = Scene::Create().Add<Component>().StartRoutine(AwaitThrowing());
    Step();
    EXPECT_TRUE(TookError("tripped"));
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_THAT(journal, IsEmpty());
}

/// Lists itself while it is live.
class Beacon : public LiveList<Beacon> {};

TEST_F(SceneTest, ALiveListKeepsTheOrderOfEnablingThroughSwitchesAndDestruction) {
    std::vector<Beacon*> beacons, live;
    for (int i = 0; i < 8; ++i) beacons.push_back(&Scene::Create().Add<Beacon>());
    live = beacons;
    EXPECT_EQ(Beacon::Live(), live);
    // Keeps `live`, the order expected, in step with what is done to the beacons.
    const auto off = [&](Beacon* beacon) {
        std::erase(live, beacon);
        beacon->Object().SetActive(false);
    };
    off(beacons[1]);
    // Switching off the component alone must take it off the list just as switching off its object
    // does.
    beacons[2]->SetEnabled(false);
    std::erase(live, beacons[2]);
    EXPECT_EQ(Beacon::Live(), live);

    beacons[1]->Object().SetActive(true);
    // A beacon that comes back joins at the end, not in its old place: 0, 3, 4, 5, 6, 7, 1.
    live.push_back(beacons[1]);
    // Most of them at once, past the point where the list closes its gaps by itself.
    for (const int i : {0, 3, 4, 5, 6}) off(beacons[i]);
    beacons[2]->SetEnabled(true);
    live.push_back(beacons[2]);
    // By now 7, 1 and 2 are left, in that order; destroying 7 leaves 1 and 2.
    EXPECT_EQ(Beacon::Live(), live);

    Scene::Destroy(&beacons[7]->Object());
    Step();
    EXPECT_THAT(Beacon::Live(), ElementsAre(beacons[1], beacons[2]));
}

TEST_F(SceneTest, ALongFrameIsCapped) {
    // Of a frame of 2 seconds, game time gets 0.05, while real time counts it whole.
    engine->Update(2);
    EXPECT_FLOAT_EQ(Clock::DeltaTime(), 0.05f);
    EXPECT_FLOAT_EQ(Clock::RealTime(), 2);
}

}  // namespace
