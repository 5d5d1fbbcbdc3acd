/*
 * Puts track segments through the real game one at a time: the autopilot must get past each of
 * them in every theme, at two speeds and from three lanes. The fixture launches the game into the
 * editor's testing mode, and a test then calls Visit to choose the environment before it lays any
 * track. CanPass sets the speed, has Lay swap the global segment lists and restart the run, then
 * steps frames until the runner is through or dead. A second check needs no running and looks at
 * the spawn limits of the lists, and a last one proves that CanPass can fail.
 */
#include "autopilot/Autopilot.h"
#include "core/EditorTestRun.h"
#include "core/GameConstants.h"
#include "core/GameData.h"
#include "core/PlayerData.h"
#include "menus/NMenuManager.h"
#include "platform/base/EnumNames.h"
#include "platform/config/RemoteConfig.h"
#include "platform/input/InputFeed.h"
#include "platform/storage/Preferences.h"
#include "run/csNurlaRun.h"
#include "run/player/GamePlayer.h"
#include "support/LaunchTest.h"
#include "track/environments/ZubboRunEnvironment.h"
#include "track/level/DWTile.h"
#include "track/level/QNSegmentManager.h"
#include "track/stCell.h"

namespace {

// The list is a pointer to member, so that one entry picks the same list out of an environment and
// out of QNSegmentManager::Segments.
struct Stretch {
    enCellSubTheme subTheme;
    SegmentList SegmentLists::*list;
};

// Each sub-theme stands here twice, for its own list and for the transitions that leave it, which
// are run under the sub-theme they start from.
const std::array<Stretch, 8> kStretches{{{enCellSubTheme::InnerCity, &SegmentLists::InnerCitySegments},
                                         {enCellSubTheme::OuterCity, &SegmentLists::OuterCitySegments},
                                         {enCellSubTheme::Park, &SegmentLists::ParkSegments},
                                         {enCellSubTheme::Tunnel, &SegmentLists::TunnelSegments},
                                         {enCellSubTheme::InnerCity, &SegmentLists::FromInnerCityTransitionSegments},
                                         {enCellSubTheme::OuterCity, &SegmentLists::FromOuterCityTransitionSegments},
                                         {enCellSubTheme::Park, &SegmentLists::FromParkTransitionSegments},
                                         {enCellSubTheme::Tunnel, &SegmentLists::FromTunnelTransitionSegments}}};

/// The lowest and the highest speed whose bucket holds the segment.
std::array<float, 2> SpeedsOf(const QNSegment& segment) {
    // A segment is already used at speeds above the spawn speed before its minimum. With spawn
    // speeds of, say, 10, 20 and 30 and a minimum of 20, lower_bound stops at 20 and the lowest
    // speed is 10. This needs spawnSpeeds in rising order.
    const auto bucket = std::ranges::lower_bound(QNSegmentManager::spawnSpeeds, segment.MinSpawnDistance);
    const float lowest = bucket == QNSegmentManager::spawnSpeeds.begin() ? GameConstants::MinSpeed : *(bucket - 1);
    // A maximum of 0 means no limit, so infinity stands in for it and MaxSpeed then decides.
    const float top = segment.MaxSpawnDistance > 0 ? segment.MaxSpawnDistance : INFINITY;
    return {lowest, std::min(top, GameConstants::MaxSpeed)};
}

/// Plays single segments through the real runner, at a set speed as the editor's test runs do.
class FairnessTest : public LaunchTest, public testing::WithParamInterface<enCellTheme> {
protected:
    FairnessTest() {
        Preferences::SetInt("HasSetAge", 1);
        PlayerData::SetCompletedTutorial(true);
        // A glide or a shield would carry the runner past what is being tested.
        RemoteConfig::Override("GlobalPowerupChance", "0");
        Launch();
        NMenuManager::Manager->PlayGame();
        EditorTestRun::IsInTestingMode = true;
    }

    // The assignment also sets the environment that the test runs use, so call this even where the
    // returned lists are not wanted.
    static ZubboRunEnvironment& Visit(enCellTheme theme) {
        return *(EditorTestRun::testEnvironment = csNurlaRun::Instance->EnvironmentOf(theme));
    }

    static float RunnerZ() { return GamePlayer::m_GamePlayer->Position.z; }

    /// Starts a run whose track is an empty tile, the segment, and then nothing.
    static void Lay(const QNSegment& segment) {
        csNurlaRun::Instance->RunAgain();
        // Only the tiles are copied: spawn limits and rest time stay at their defaults, and the
        // padding goes into the copy, not into the shipped segment.
        const auto padded = std::make_shared<QNSegment>(QNSegment{.Definitions = segment.Definitions});
        padded->Definitions.insert(padded->Definitions.end(), 3, DWTile::StraightEmpty);
        // With the same single segment in all the lists, it makes no difference which of them the
        // track is drawn from.
        for (const Stretch& stretch : kStretches) QNSegmentManager::Segments.*stretch.list = {padded};
        // An order worked out for the former lists no longer holds.
        QNSegmentManager::HasSortedLists = false;
        csNurlaRun::Instance->DestroyAndCreate();
    }

    /// The autopilot takes over only at the segment's first unit. `lane` is -1, 0 or 1.
    bool CanPass(const QNSegment& segment, float speed, int lane) {
        // The swipe comes at half this distance, 0.75 cells in, which leaves another 0.75 cells to
        // finish the lane change before the segment begins.
        constexpr float kStart = 1.5f * GameConstants::CellSpacing;
        EditorTestRun::TestingSpeed = speed;
        Lay(segment);
        while (RunnerZ() < kStart / 2) Step();
        if (lane != 0) InputFeed::Swipe({lane, 0});
        while (RunnerZ() < kStart) Step();

        // A new autopilot for each passage, so that nothing carries over from the one before.
        Autopilot autopilot;
        // Counts the segment's own tiles without the padding: a segment of two tiles ends at 1.5 +
        // 2 = 3.5 cells.
        while (RunnerZ() < kStart + segment.Definitions.size() * GameConstants::CellSpacing) {
            if (GamePlayer::GamePlayerPlayerState() == PlayerState::Dead) return false;
            autopilot.Drive();
            Step();
        }
        return true;
    }
};

TEST_P(FairnessTest, EverySegmentCanBePassedFromEveryLaneAtItsLowestAndHighestSpeed) {
    // A copy of the lists, so that the loops walk the same segments whatever the many restarts do
    // to the environment.
    const SegmentLists shipped = Visit(GetParam());
    for (const auto& [subTheme, list] : kStretches) {
        // An empty list would otherwise pass without a single run.
        ASSERT_FALSE((shipped.*list).empty());
        EditorTestRun::testSubTheme = subTheme;
        for (const auto& segment : shipped.*list) {
            for (float speed : SpeedsOf(*segment)) {
                for (int lane : {-1, 0, 1}) {
                    // The message is built only on a failure, straight after CanPass returns, so
                    // RunnerZ still tells where the runner died.
                    EXPECT_TRUE(CanPass(*segment, speed, lane))
                        << segment->Name << " at speed " << speed << " from lane " << lane << ": crashed "
                        << RunnerZ() - 1.5f * GameConstants::CellSpacing << " units in";
                }
            }
        }
    }
}

TEST_P(FairnessTest, EveryListHasASegmentThatNeverRestsAndOneForEverySpeed) {
    const SegmentLists& shipped = Visit(GetParam());
    for (const Stretch& stretch : kStretches) {
        for (float speed : std::span(QNSegmentManager::spawnSpeeds).first(4)) {
            // Both limits are inclusive. Without such a segment, a list could have nothing to
            // offer at that speed while its other segments rest.
            EXPECT_TRUE(std::ranges::any_of(shipped.*stretch.list, [&](const auto& segment) {
                return segment->TimeUntilNextAllowed == 0 && segment->MinSpawnDistance <= speed &&
                       (segment->MaxSpawnDistance == 0 || segment->MaxSpawnDistance >= speed);
            }));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, FairnessTest, testing::ValuesIn(EnumValues<enCellTheme>()),
                         [](const auto& info) { return std::string(EnumName(info.param)); });

// Runs once and has no parameter, so it names its theme itself and must not call GetParam.
TEST_F(FairnessTest, ASegmentThatWallsOffEveryLaneFails) {
    Visit(enCellTheme::City);
    const auto tile = std::make_shared<DWTile>(DWTile{.Name = "Wall"});
    const QNSegment segment{.Definitions = {tile}};
    // Walls are added to the tile that the segment already points to, so each run sees those put
    // up so far: none, one and two can be passed, the third closes the last lane.
    for (float x : {-1.5f, 0.f, 1.5f}) {
        EXPECT_TRUE(CanPass(segment, GameConstants::MinSpeed, 0));
        tile->Obstacles.push_back({.Type = QNObstacleType::AVOID1, .PositionNodes = {{x, 0, 5}}});
    }
    EXPECT_FALSE(CanPass(segment, GameConstants::MinSpeed, 0));
}

}  // namespace
