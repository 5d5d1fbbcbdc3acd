#pragma once

#include <optional>
#include <unordered_set>
#include <vector>

#include "autopilot/Course.h"

struct PlannedMove {
    float z;
    Move move;
};

using Plan = std::vector<PlannedMove>;

/// Finds swipes that take a ghost to the end of what is in sight.
class Planner {
public:
    /// The least time between two swipes.
    static constexpr float kRestSeconds = 0.25f;

    /// A plan must also pass through `prize`, if there is one.
    Planner(const Course& course, float margin, std::optional<Vec3> prize);

    /// Where the plan has taken the ghost by `z`; nothing if it fails on the way.
    std::optional<Ghost> Follow(Ghost ghost, const Plan& plan, float z) const;
    /// Puts off every swipe for as long as the margin allows.
    std::optional<Plan> Search(const Ghost& from);

private:
    bool Step(Ghost& ghost) const;
    bool Explore(const Ghost& ghost);

    const Course& m_Course;
    float m_Margin;
    std::optional<Vec3> m_Prize;
    std::unordered_set<std::uint64_t> m_DeadEnds;
    Plan m_Plan;
};
