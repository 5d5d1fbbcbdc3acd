/*
 * Tests when an environment's cell models and obstacle pack are read and let go as the runner
 * nears, enters and leaves it. Three routes are taken: a portal, a tunnel, and direct calls to the
 * manager's Prepare. As the reading is spread over frames and another thread, the tests step the
 * game until a state is reached and then check that state.
 */
#include <thread>

#include "platform/base/EnumNames.h"
#include "platform/scene/Scene.h"
#include "support/RunTest.h"
#include "track/environments/KelvoEnvironmentManager.h"
#include "track/environments/ZubboRunEnvironment.h"
#include "track/environments/ZubboRunSubTheme.h"

namespace {

using enum enCellTheme;

class EnvironmentLoadTest : public RunTest {
protected:
    /// How many of the environment's cell models are in memory, and of how many.
    static std::pair<int, int> TilesRead(enCellTheme theme) {
        std::pair<int, int> read;
        for (const KelvoEnvironmentAssetData& asset : KelvoEnvironmentManager::Instance().AssetData) {
            if (asset.Theme != theme) continue;
            // Adds 1 for a model in memory and 0 for one that is not.
            read.first += Scene::HasTemplate(asset.Tile);
            ++read.second;
        }
        return read;
    }

    static bool IsAllRead(enCellTheme theme) {
        const auto [read, all] = TilesRead(theme);
        // Without the first test, an environment with no models listed would pass as read, as 0
        // equals 0.
        return all > 0 && read == all && World().EnvironmentOf(theme)->HasReadObstaclePack();
    }

    static bool IsNoneRead(enCellTheme theme) {
        // Stricter than the opposite of IsAllRead: an environment read in part is neither.
        return TilesRead(theme).first == 0 && !World().EnvironmentOf(theme)->HasReadObstaclePack();
    }

    /// Until the work spread over frames is done, giving the models' reading on another thread time to end.
    void WaitUntil(const std::function<bool()>& done) {
        // Bounds the wait to 2000 frames, each with a sleep of at least a millisecond, so about
        // two seconds or more. Running out is not reported here, which is why callers check the
        // same condition again afterwards.
        constexpr int kMostFrames = 2000;
        for (int frame = 0; frame < kMostFrames && !done(); ++frame) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
};

TEST_F(EnvironmentLoadTest, APortalsEnvironmentIsReadBeforeTheRunnerGetsThereAndTheOneLeftIsLetGo) {
    StartRun();
    const enCellTheme home = GameData::CurrentTheme;
    // Were the game already in this environment, it would be in memory from the start and the test
    // would show nothing.
    ASSERT_NE(home, Future);
    WaitUntil([&] { return IsAllRead(home); });
    EXPECT_TRUE(IsAllRead(home));
    for (enCellTheme other : EnumValues<enCellTheme>()) {
        if (other != home) {
            EXPECT_TRUE(IsNoneRead(other)) << EnumName(other);
        }
    }

    // Only the sky lab's portal is open.
    World().EnvironmentOf(City)->isUnlocked = false;
    World().EnvironmentOf(Future)->isUnlocked = true;
    World().portalTransitionTime = World().portalTransitionTimeMax;
    const std::shared_ptr<stCell> gate = Lay(DWTile{.Portals = {{.type = PortalType::Future}}});
    ASSERT_EQ(gate->Portals.size(), 1u);
    WaitUntil([] { return IsAllRead(Future); });
    EXPECT_TRUE(IsAllRead(Future));
    EXPECT_EQ(GameData::CurrentTheme, home) << "read before the runner reached the portal";

    // The theme changes only on the way through the gate, and the old environment is let go after
    // that.
    RunThrough(*gate);
    ASSERT_EQ(GameData::CurrentTheme, Future);
    WaitUntil([&] { return IsNoneRead(home); });
    EXPECT_TRUE(IsNoneRead(home));
    EXPECT_TRUE(IsAllRead(Future));
}

TEST_F(EnvironmentLoadTest, ATunnelReadsTheObstaclesOfWhereItMayLeadAndThenTheTilesOfWhereItDoes) {
    StartRun();
    const enCellTheme home = GameData::CurrentTheme;
    ASSERT_NE(home, Future);
    World().EnvironmentOf(Future)->isUnlocked = true;
    // One entry alone has a chance and one transition alone is available, so the next area does
    // not depend on luck.
    World().environment->transitionChance = {0, 0, 0, 0, 1, 0, 0, 0};
    World().environment->Environments.Inner->availableTransitions = {enCellSubTheme::Tunnel};

    LayExit(enCellSubTheme::InnerCity);
    ASSERT_EQ(GameData::CurrentSubTheme, enCellSubTheme::Tunnel);
    // The packs are built as the cells of the tunnel are made.
    Lay(DWTile{});
    WaitUntil([] { return World().EnvironmentOf(Future)->HasReadObstaclePack(); });
    EXPECT_TRUE(World().EnvironmentOf(Future)->HasReadObstaclePack());
    // Inside the tunnel the obstacles are in memory but not one cell model is yet.
    EXPECT_EQ(TilesRead(Future).first, 0);

    // Laying the exit already settles the theme, before the runner gets there, so the tiles can be
    // read ahead of him.
    const std::shared_ptr<stCell> exit = LayExit(enCellSubTheme::Tunnel);
    ASSERT_EQ(GameData::CurrentTheme, Future);
    WaitUntil([] { return IsAllRead(Future); });
    EXPECT_TRUE(IsAllRead(Future));
    RunThrough(*exit);
    // The old environment goes once the runner has left the exit cell.
    WaitUntil([&] { return IsNoneRead(home); });
    EXPECT_TRUE(IsNoneRead(home));
}

TEST_F(EnvironmentLoadTest, AnEnvironmentAskedForInPlaceOfAnotherIsReadAndTheOtherLetGo) {
    StartRun();
    KelvoEnvironmentManager& manager = KelvoEnvironmentManager::Instance();
    ASSERT_NE(GameData::CurrentTheme, Future);
    ASSERT_NE(GameData::CurrentTheme, Arctic);

    // As two portals placed one after the other ask for them: only the one placed last is kept.
    manager.Prepare(Future);
    WaitUntil([] { return IsAllRead(Future); });
    EXPECT_TRUE(IsAllRead(Future));
    manager.Prepare(Arctic);
    // Waits for both, since the new one may be complete before the old one is gone.
    WaitUntil([] { return IsAllRead(Arctic) && IsNoneRead(Future); });
    EXPECT_TRUE(IsAllRead(Arctic));
    EXPECT_TRUE(IsNoneRead(Future));
    // Preparing others does not cost the environment in use its models.
    EXPECT_TRUE(IsAllRead(GameData::CurrentTheme));

    // Asked for again, it is read again.
    manager.Prepare(Future);
    WaitUntil([] { return IsAllRead(Future) && IsNoneRead(Arctic); });
    EXPECT_TRUE(IsAllRead(Future));
    EXPECT_TRUE(IsNoneRead(Arctic));
}

}  // namespace
