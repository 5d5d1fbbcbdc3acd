/*
 * Checks the lending of pooled copies and the life of singletons. Copies are created from one
 * template, handed back and asked for again, and their identity shows whether an old copy was
 * reused or a new one made. Destroyed objects are looked at after a step, when their references
 * have become empty. The singleton tests share static state, which their fixture resets before
 * each test.
 */
#include "core/PoolingManager.h"
#include "core/Singleton.h"
#include "platform/scene/Schema.h"
#include "support/EngineTest.h"

namespace {

class PoolingTest : public EngineTest {
protected:
    // The file has to be written before the template can be loaded from it.
    PoolingTest() {
        WriteResource("Crate.xml", R"(<object name="Crate"/>)");
        crate = Scene::LoadTemplate("Crate");
        Spawn("<object><PoolingManager/></object>");
    }

    SceneObject* crate;
};

TEST_F(PoolingTest, TheEarliestFreeCopyIsUsedAgain) {
    const ManagedObjectPtr first = PoolingManager::Create(crate);
    const ManagedObjectPtr second = PoolingManager::Create(crate);
    // Handing back in reverse order tells the rules apart: first is lent next because it was made
    // first, not because it was returned first.
    PoolingManager::Recycle(second);
    PoolingManager::Recycle(first);
    EXPECT_FALSE(first->gameObject()->IsActive());

    // The object count must not change over the next two calls, which shows that both copies were
    // reused.
    const std::size_t objects = Scene::ObjectCount();
    EXPECT_EQ(PoolingManager::Create(crate, {1, 2, 3}), first);
    EXPECT_TRUE(first->gameObject()->IsActiveInScene());
    EXPECT_EQ(first->transform()->Position(), Vec3(1, 2, 3));
    EXPECT_EQ(PoolingManager::Create(crate), second);
    EXPECT_EQ(Scene::ObjectCount(), objects);
    EXPECT_FALSE(PoolingManager::GetIsOneInPool(crate));
}

TEST_F(PoolingTest, DroppingSparesKeepsWhatIsLentOutAndOneMore) {
    const std::array copies{PoolingManager::Create(crate), PoolingManager::Create(crate),
                            PoolingManager::Create(crate)};
    PoolingManager::Recycle(copies[0]);
    PoolingManager::Recycle(copies[1]);
    // Copy 2 is lent out and 0 and 1 are free. One free copy is kept, the earliest, so 1 is the
    // one destroyed.
    PoolingManager::DropSpares();
    Step();
    EXPECT_TRUE(copies[0]->gameObject() && copies[2]->gameObject());
    EXPECT_FALSE(copies[1]->gameObject());

    // The copies that are left are lent out as before, the earliest made first.
    EXPECT_EQ(PoolingManager::Create(crate), copies[0]);
    const ManagedObjectPtr added = PoolingManager::Create(crate);
    EXPECT_TRUE(added != copies[0] && added != copies[2]);
    PoolingManager::Recycle(copies[2]);
    PoolingManager::Recycle(copies[0]);
    // Copy 0 is handed back twice on purpose. Two free copies, 0 and 2, are then lent, and the
    // third call has to make a new one because added is still out.
    PoolingManager::Recycle(copies[0]);
    EXPECT_EQ(PoolingManager::Create(crate), copies[0]);
    EXPECT_EQ(PoolingManager::Create(crate), copies[2]);
    const ManagedObjectPtr fresh = PoolingManager::Create(crate);
    EXPECT_TRUE(fresh != copies[0] && fresh != copies[2] && fresh != added) << "a copy handed back twice is free once";
}

TEST_F(PoolingTest, DestroyedCopiesAreNeverLentOut) {
    const ManagedObjectPtr inUse = PoolingManager::Create(crate);
    PoolingManager::_NUKE();
    // Asked for before the step, so the pool must already have let go of the old copy; otherwise
    // next would be gone after the step.
    const ManagedObjectPtr next = PoolingManager::Create(crate);
    Step();
    EXPECT_FALSE(inUse->gameObject());
    // Handing back a copy whose object is destroyed must do no harm to the pool.
    PoolingManager::Recycle(inUse);

    ASSERT_TRUE(next->gameObject());
    PoolingManager::Recycle(next);
    // Here the destroyed copy was free in the pool, and the next call must pass over it and return
    // one with a live object.
    PoolingManager::_NUKEOBJ(next->gameObject());
    Step();
    EXPECT_TRUE(PoolingManager::Create(crate)->gameObject());
}

TEST_F(PoolingTest, ATemplateIsForgottenOnlyOnceNoCopyOfItIsLentOut) {
    const ManagedObjectPtr first = PoolingManager::Create(crate);
    const ManagedObjectPtr second = PoolingManager::Create(crate);
    PoolingManager::Recycle(first);
    // One copy still lent out is enough to refuse, and the refusal leaves the free copy alive and
    // usable too.
    EXPECT_FALSE(PoolingManager::Forget(crate));
    Step();
    EXPECT_TRUE(first->gameObject() && second->gameObject());
    EXPECT_EQ(PoolingManager::Create(crate), first);

    PoolingManager::Recycle(first);
    PoolingManager::Recycle(second);
    EXPECT_TRUE(PoolingManager::Forget(crate));
    Step();
    EXPECT_FALSE(first->gameObject() || second->gameObject());
    EXPECT_TRUE(PoolingManager::Create(crate)->gameObject()) << "a new pool";
}

// A singleton that counts how often its Constructor() hook runs, so a test can tell whether a
// duplicate was set up before it was removed.
class Lighthouse : public Singleton<Lighthouse> {
public:
    static inline int constructed = 0;

private:
    void Constructor() override { ++constructed; }
};
REGISTER_COMPONENT(Lighthouse);

/// The lighthouse is new to each test, as it would be to each launch.
class SingletonTest : public EngineTest {
protected:
    SingletonTest() {
        // A restart leaves the quitting mark set, and Instance() then returns null. Without this
        // reset a test that follows one with a restart could not make its lighthouse.
        Lighthouse::SetQuitting(false);
        Lighthouse::constructed = 0;
    }
};

TEST_F(SingletonTest, IsMadeOnceAndOutlivesItsDuplicates) {
    EXPECT_FALSE(Lighthouse::InstanceExists());
    const Lighthouse* first = Lighthouse::Instance();
    EXPECT_EQ(first->Object().Name(), "Lighthouse");

    // The reference turns empty when its object is destroyed. The count stays at 1, so the
    // duplicate goes without its hook having run.
    const Ref<SceneObject> duplicate = &Spawn("<object><Lighthouse/></object>");
    Step();
    EXPECT_FALSE(duplicate);
    EXPECT_EQ(Lighthouse::Instance(), first);
    EXPECT_EQ(Lighthouse::constructed, 1);

    Restart();
    EXPECT_EQ(Lighthouse::Instance(), nullptr) << "nothing is made once the app has begun to quit";
}

TEST_F(SingletonTest, IsFoundOnAnObjectThatIsSwitchedOff) {
    // Neither object is active, yet the first is found instead of a third being made, and the
    // second is still removed as a duplicate.
    const Ref<SceneObject> kept = &Spawn(R"(<object active="false"><Lighthouse/></object>)");
    const Ref<SceneObject> spare = &Spawn(R"(<object active="false"><Lighthouse/></object>)");
    EXPECT_EQ(&Lighthouse::Instance()->Object(), kept);
    Step();
    EXPECT_FALSE(spare);
}

}  // namespace
