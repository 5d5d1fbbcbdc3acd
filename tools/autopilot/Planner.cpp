/*
 * Searches depth first for swipes that carry a ghost past the end of sight or to a safe point.
 * Search starts the recursion in Explore, which moves copies of the ghost through Step and, on
 * success, fills m_Plan from the last swipe back to the first. Follow replays a plan through the
 * same Step, so margin and prize bind both.
 */
#include "autopilot/Planner.h"

namespace {

constexpr int kStepsPerChoice = 3;
/// A little more than is allowed, so that a swipe made a frame late does not hold up the next.
constexpr float kPlannedRestSeconds = Planner::kRestSeconds + 0.04f;

/// Ghosts with the same key are alike enough to share a fate.
std::uint64_t KeyOf(const Ghost& ghost) {
    std::uint64_t key = 0;
    // Rounding decides which ghosts count as alike. The rest is rounded up, so that 0.01 s of it
    // gives 1 rather than 0 and a ghost that must still wait is not taken for one that may swipe.
    for (float measure : {ghost.position.z * 2, ghost.position.x * 3, ghost.position.y * 8, ghost.lane,
                          std::max(ghost.rise, -4.f), ghost.slide * 10, std::ceil(ghost.rest * 20)}) {
        key = key * 1009 + static_cast<std::uint64_t>(std::lround(measure));
    }
    return key;
}

}  // namespace

Planner::Planner(const Course& course, float margin, std::optional<Vec3> prize)
    : m_Course(course), m_Margin(margin), m_Prize(prize) {}

bool Planner::Step(Ghost& ghost) const {
    constexpr float kReach = 0.75f;
    if (!m_Course.Step(ghost, m_Margin)) return false;
    if (!m_Prize || std::abs(ghost.position.z - m_Prize->z) > kReach) return true;
    return std::abs(ghost.position.x - m_Prize->x) < kReach && std::abs(ghost.position.y - m_Prize->y) < kReach;
}

std::optional<Ghost> Planner::Follow(Ghost ghost, const Plan& plan, float z) const {
    auto next = plan.begin();
    while (ghost.position.z < z) {
        if (next != plan.end() && ghost.position.z >= next->z && ghost.rest == 0) {
            if (!Course::Swipe(ghost, next++->move)) return std::nullopt;
            ghost.rest = Planner::kRestSeconds;
        }
        if (!Step(ghost)) return std::nullopt;
    }
    return ghost;
}

std::optional<Plan> Planner::Search(const Ghost& from) {
    m_DeadEnds.clear();
    m_Plan.clear();
    return Explore(from) ? std::optional(m_Plan) : std::nullopt;
}

bool Planner::Explore(const Ghost& ghost) {
    if (ghost.safe || ghost.position.z > m_Course.Start().position.z + Course::kSight) return true;
    // Marked before its outcome is known: a success unwinds the whole search at once, so a key met
    // again counts as a failure.
    if (!m_DeadEnds.insert(KeyOf(ghost)).second) return false;

    for (Move move : {Move::None, Move::Left, Move::Right, Move::Up, Move::Down}) {
        Ghost next = ghost;
        if (move != Move::None) {
            if (ghost.rest > 0 || !Course::Swipe(next, move)) continue;
            next.rest = kPlannedRestSeconds;
        }
        bool alive = true;
        for (int step = 0; alive && step < kStepsPerChoice; ++step) alive = Step(next);
        if (!alive || !Explore(next)) continue;
        // Inserted at the front because the recursion unwinds from the last swipe. The 0.1 lets
        // Follow swipe on the intended step even if its z comes out slightly smaller.
        if (move != Move::None) m_Plan.insert(m_Plan.begin(), {ghost.position.z - 0.1f, move});
        return true;
    }
    return false;
}
