#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Routine.h"

struct DWTile;

/// A named run of tiles that is laid as a whole.
struct QNSegment {
    /// Keeps it out of the draws for that much game time.
    static Routine LockSegmentForTime(std::shared_ptr<QNSegment> segment, float seconds);

    std::string Name;
    std::vector<std::shared_ptr<DWTile>> Definitions;
    bool CanUseSegment = true;
    /// Seconds of rest after each use.
    float TimeUntilNextAllowed = 0;
    /// The run speeds that it is meant for; a top of 0 is no limit.
    float MinSpawnDistance = 0;
    float MaxSpawnDistance = 10;
};

using SegmentList = std::vector<std::shared_ptr<QNSegment>>;

/// The segments of one environment, by where they may come.
struct SegmentLists {
    SegmentList InnerCitySegments, OuterCitySegments, SubwaySegments, ParkSegments, TunnelSegments;
    SegmentList FromInnerCityTransitionSegments, FromOuterCityTransitionSegments, FromSubwayTransitionSegments,
        FromParkTransitionSegments, FromTunnelTransitionSegments;
    /// The full, the second and the quick tutorial.
    SegmentList TutorialSegments, TutorialSegments2, TutorialSegments3;
    SegmentList StartSegments;
};
