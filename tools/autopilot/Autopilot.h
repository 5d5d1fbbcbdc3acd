#pragma once

#include <optional>

#include "autopilot/Planner.h"

/// Plays the run as a player would: it looks a little way ahead and swipes, and changes nothing else. It goes out of
/// its way for pick-ups, and in the tutorial it does as the prompts say.
class Autopilot {
public:
    /// Before every frame.
    void Drive();

private:
    void FollowPrompt();
    void Reconsider(const Course& course, const Ghost& ghost);
    bool Replan(const Course& course, const Ghost& ghost, std::optional<Vec3> prize);
    void Swipe(Move move);
    float RestLeft() const;

    Plan m_Plan;
    std::optional<Vec3> m_Prize;
    /// Pick-ups up to here have been thought about.
    float m_ConsideredUpTo = 0;
    float m_LastZ = 0;
    double m_LastSwipeTime = -1;
    int m_FramesUntilLook = 0;
};
