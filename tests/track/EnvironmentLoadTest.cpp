#include <thread>

#include "platform/base/EnumNames.h"
#include "platform/render/Model.h"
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
            read.first += asset.IsRead();
            ++read.second;
        }
        return read;
    }

    static bool IsAllRead(enCellTheme theme) {
        const auto [read, all] = TilesRead(theme);
        return all > 0 && read == all && World().EnvironmentOf(theme)->HasReadObstaclePack();
    }

    static bool IsNoneRead(enCellTheme theme) {
        return TilesRead(theme).first == 0 && !World().EnvironmentOf(theme)->HasReadObstaclePack();
    }

    /// Until the work spread over frames is done, giving the models' reading on another thread time to end.
    void WaitUntil(const std::function<bool()>& done) {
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
    World().environment->transitionChance = {0, 0, 0, 0, 1, 0, 0, 0};
    World().environment->Environments.Inner->availableTransitions = {enCellSubTheme::Tunnel};

    LayExit(enCellSubTheme::InnerCity);
    ASSERT_EQ(GameData::CurrentSubTheme, enCellSubTheme::Tunnel);
    // The packs are built as the cells of the tunnel are made.
    Lay(DWTile{});
    WaitUntil([] { return World().EnvironmentOf(Future)->HasReadObstaclePack(); });
    EXPECT_TRUE(World().EnvironmentOf(Future)->HasReadObstaclePack());
    EXPECT_EQ(TilesRead(Future).first, 0);

    const std::shared_ptr<stCell> exit = LayExit(enCellSubTheme::Tunnel);
    ASSERT_EQ(GameData::CurrentTheme, Future);
    WaitUntil([] { return IsAllRead(Future); });
    EXPECT_TRUE(IsAllRead(Future));
    RunThrough(*exit);
    WaitUntil([&] { return IsNoneRead(home); });
    EXPECT_TRUE(IsNoneRead(home));
}

TEST_F(EnvironmentLoadTest, AFrameThatMakesNoCellBuildsNothingOfWhatIsReadAheadAndOneThatDoesBuildsIt) {
    StartRun();
    KelvoEnvironmentManager& manager = KelvoEnvironmentManager::Instance();
    const ZubboRunEnvironment& future = *World().EnvironmentOf(Future);
    ASSERT_NE(GameData::CurrentTheme, Future);
    const auto isBeingRead = [&] {
        return Model::IsPrefetching(future.models) || Model::IsPrefetching(future.obstacleModels);
    };

    // As a portal placed ahead asks for it: the models are read on another thread, while frames that make no cell
    // only see whether they have been, and go on doing so once they have.
    manager.Prepare(Future);
    constexpr int kMostFrames = 5000;
    constexpr int kFramesOnceRead = 60;
    for (int frame = 0, framesRead = 0; frame < kMostFrames && framesRead < kFramesOnceRead; ++frame) {
        framesRead += !isBeingRead();
        manager.Tidy();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    EXPECT_FALSE(isBeingRead());
    EXPECT_TRUE(IsNoneRead(Future));

    // A cell made then builds its templates, a few such frames all of them.
    constexpr int kMostCells = 100;
    for (int cell = 0; cell < kMostCells && !IsAllRead(Future); ++cell) {
        manager.Tidy();
        manager.CellMade();
    }
    EXPECT_TRUE(IsAllRead(Future));
}

}  // namespace
