#pragma once

#include <array>

#include "track/level/QNSegment.h"

/// Chooses what track comes next: a segment at random that suits the sub-theme and the speed and is not resting, and
/// every half minute one that leads into another sub-theme.
class QNSegmentManager {
public:
    using QNSegment = ::QNSegment;

    /// The top speed of each bucket that the segments are sorted into.
    static constexpr std::array spawnSpeeds{0.45f, 0.5f, 0.55f, 0.6f, 0.65f, 0.7f, 0.75f, 0.8f};
    static constexpr float TimeBetweenTransitions = 30;

    /// Appends the tiles of that many segments to the tile queue.
    static void AddSegments(int count);
    static void SortSegments();
    static void Update();
    static void ResetData() { timeSinceTransition = 0; }

    /// Those of the current environment. Clear `HasSortedLists` after changing them.
    static inline SegmentLists Segments;
    static inline bool HasSortedLists = false;
    static inline float timeSinceTransition = 0;

private:
    using ListName = SegmentList SegmentLists::*;

    static const SegmentList& Candidates(ListName list);
    static std::shared_ptr<QNSegment> DrawTransition();
    static std::shared_ptr<QNSegment> DrawOrdinary();
    static void Queue(const std::shared_ptr<QNSegment>& segment);

    static inline std::array<SegmentLists, spawnSpeeds.size()> s_Sorted;
};
