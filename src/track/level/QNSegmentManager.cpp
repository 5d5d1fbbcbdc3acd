/*
 * Keeps the spawn list supplied with tiles by drawing segments at random that suit the run speed
 * and the current sub-theme. `SortSegments` filters the environment's lists once for each speed in
 * `spawnSpeeds`; `AddSegments` then tries a transition, next an ordinary segment, and `Queue` lays
 * the tiles of the one it gets. `Update` must run during play, since it alone moves the time
 * towards the next transition. A segment's `CanUseSegment` is shared by all the lists that hold
 * it.
 */
#include "track/level/QNSegmentManager.h"

#include "core/GameData.h"
#include "menus/NMenuManager.h"
#include "platform/base/Clock.h"
#include "platform/math/RandomChoice.h"
#include "track/level/DWTile.h"

namespace {

using Lists = SegmentLists;

// Pointers to members, so one table serves both the environment's full lists and the sorted lists
// of each speed.
struct ListsOfSubTheme {
    SegmentList Lists::*ordinary;
    /// None in the tutorials, which end by themselves.
    SegmentList Lists::*transitions;
};

/// In the order of `enCellSubTheme`.
constexpr ListsOfSubTheme kListsOf[]{
    {&Lists::InnerCitySegments, &Lists::FromInnerCityTransitionSegments},
    {&Lists::OuterCitySegments, &Lists::FromOuterCityTransitionSegments},
    {&Lists::SubwaySegments, &Lists::FromSubwayTransitionSegments},
    {&Lists::TunnelSegments, &Lists::FromTunnelTransitionSegments},
    {&Lists::ParkSegments, &Lists::FromParkTransitionSegments},
    {&Lists::TutorialSegments, nullptr},
    {&Lists::TutorialSegments2, nullptr},
    {&Lists::TutorialSegments3, nullptr},
};

// The sub-theme's number is the index, so a new sub-theme needs its row at the same place in the
// table.
const ListsOfSubTheme& CurrentLists() {
    return kListsOf[static_cast<int>(GameData::CurrentSubTheme)];
}

// Works on its own copy, which leaves the environment's list whole. Both limits are inclusive: at
// speed 12 a range of 5 to 12 stays, 0 to 10 goes, and 5 to 0 stays because it has no top.
SegmentList SuitedTo(float speed, SegmentList segments) {
    std::erase_if(segments, [speed](const auto& segment) {
        return segment->MinSpawnDistance > speed ||
               (segment->MaxSpawnDistance != 0 && segment->MaxSpawnDistance < speed);
    });
    return segments;
}

/// Beyond the fastest bucket it starts again from the first.
std::size_t CurrentBucket() {
    const auto& speeds = QNSegmentManager::spawnSpeeds;
    // Takes the first speed that is not below the runner's, so the speeds must ascend. If they
    // were 10, 20 and 30, a runner at 15 or 20 would get index 1, and one at 35 would get 3 % 3 =
    // 0.
    return (std::ranges::lower_bound(speeds, GameData::PlayerSpawnSpeed) - speeds.begin()) % speeds.size();
}

}  // namespace

// The segment is passed by value so that the waiting routine keeps it alive even if the lists
// change meanwhile.
Routine QNSegment::LockSegmentForTime(std::shared_ptr<QNSegment> segment, float seconds) {
    segment->CanUseSegment = false;
    co_await WaitSeconds{seconds};
    segment->CanUseSegment = true;
}

void QNSegmentManager::Update() {
    if (GameData::GameState == GameState::Playing && !GameData::IsPaused) timeSinceTransition += Clock::DeltaTime();
}

void QNSegmentManager::SortSegments() {
    for (std::size_t bucket = 0; bucket < spawnSpeeds.size(); ++bucket) {
        const auto sort = [bucket](ListName list) {
            // The test is for the tutorials, which have no list of transitions.
            if (list) s_Sorted[bucket].*list = SuitedTo(spawnSpeeds[bucket], Segments.*list);
        };
        for (const ListsOfSubTheme& lists : kListsOf) {
            sort(lists.ordinary);
            sort(lists.transitions);
        }
        sort(&Lists::StartSegments);
    }
    HasSortedLists = true;
}

void QNSegmentManager::AddSegments(int count) {
    if (!HasSortedLists) SortSegments();
    // Counts segments, not tiles. The transition time does not advance within this loop.
    for (int drawn = 0; drawn < count; ++drawn) {
        std::shared_ptr<QNSegment> segment = DrawTransition();
        if (!segment) segment = DrawOrdinary();
        if (segment) {
            Queue(segment);
        } else {
            GameData::TileSpawnList.push_back(DWTile::StraightEmpty);
        }
    }
}

/// Those that suit the speed, or all of the list when none does.
const SegmentList& QNSegmentManager::Candidates(ListName list) {
    // The result refers to a stored list, so it holds only until the lists are sorted or replaced
    // again.
    const SegmentList& suited = s_Sorted[CurrentBucket()].*list;
    return suited.empty() ? Segments.*list : suited;
}

/// A transition that is due gets one chance; if that fails, the next is half a minute away.
std::shared_ptr<QNSegment> QNSegmentManager::DrawTransition() {
    if (timeSinceTransition < TimeBetweenTransitions) return nullptr;
    // Set back before the draw, so an empty list or a resting segment also uses up the chance.
    timeSinceTransition = 0;
    if (!CurrentLists().transitions) return nullptr;
    std::shared_ptr<QNSegment> segment = AnyOr(Candidates(CurrentLists().transitions), nullptr);
    return segment && segment->CanUseSegment ? segment : nullptr;
}

std::shared_ptr<QNSegment> QNSegmentManager::DrawOrdinary() {
    const bool inTutorial = !CurrentLists().transitions;
    // A tutorial without segments turns into the inner city for the whole game state. This must
    // come before the candidates are chosen, because `CurrentLists` looks at the sub-theme anew.
    if (inTutorial && (Segments.*CurrentLists().ordinary).empty())
        GameData::CurrentSubTheme = enCellSubTheme::InnerCity;

    const SegmentList& candidates = Candidates(CurrentLists().ordinary);
    const auto rested = [](const std::shared_ptr<QNSegment>& segment) { return segment->CanUseSegment; };
    const auto restedCount = static_cast<int>(std::ranges::count_if(candidates, rested));
    // When all are resting, one of them is used anyway: for ordinary segments the rest is a
    // preference, not a ban.
    if (restedCount == 0) return AnyOr(candidates, nullptr);
    // The draw that a list of the rested ones alone would give, without making that list.
    int draw = Random::Range(0, restedCount);
    for (const std::shared_ptr<QNSegment>& segment : candidates) {
        // Only rested segments count down the draw. With A resting, B and C rested and a draw of
        // 1, A is passed over, B lowers it to 0 and C is returned.
        if (rested(segment) && draw-- == 0) return segment;
    }
    return nullptr;
}

void QNSegmentManager::Queue(const std::shared_ptr<QNSegment>& segment) {
    for (const std::shared_ptr<DWTile>& tile : segment->Definitions) {
        // The list receives the shared tile, not a copy, so these notes also change for a place
        // where the same tile was queued earlier.
        tile->MinSpawn = segment->MinSpawnDistance;
        tile->MaxSpawn = segment->MaxSpawnDistance;
        tile->Segment = segment->Name;
        GameData::TileSpawnList.push_back(tile);
    }
    // With no rest time the segment stays free and may come again in the very next draw.
    if (segment->TimeUntilNextAllowed > 0) {
        NMenuManager::Manager->StartRoutine(QNSegment::LockSegmentForTime(segment, segment->TimeUntilNextAllowed));
    }
}
