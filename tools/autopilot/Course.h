#pragma once

#include <optional>
#include <vector>

#include "platform/math/Math.h"

class Collider;
class QNObstacle;

enum class Move { None, Up, Down, Left, Right };

/// The runner as the autopilot imagines it.
struct Ghost {
    Vec3 position;
    float lane = 0;
    float rise = 0;
    /// Seconds until the slide ends, and until the next swipe may be made.
    float slide = 0;
    float rest = 0;
    bool onGround = true;
    bool onRail = false;
    /// In a pipe or on a slick, where swipes do nothing.
    bool held = false;
    /// Past a point at which the game clears the track.
    bool safe = false;
};

/// The obstacles in sight, with a rough model of how the runner moves among them. It errs on the side of caution.
class Course {
public:
    static constexpr float kStepSeconds = 1.f / 60;
    /// About as far as a player sees through the fog.
    static constexpr float kSight = 55;

    /// Looks ahead from the real runner.
    Course();

    const Ghost& Start() const { return m_Start; }
    /// False when the swipe would do nothing, or make the runner stumble.
    static bool Swipe(Ghost& ghost, Move move);
    /// False when the ghost comes within `margin` units along the track of a crash or a stumble.
    bool Step(Ghost& ghost, float margin) const;

private:
    enum class Kind { Solid, Barrier, Pipe, Floor, Slope, Rail, RailGuide, Deadly, Slick, Spring, Kicker, Boost };

    struct Feature {
        const Collider* collider;
        Kind kind;
        Bounds bounds;
        /// It moves by `travel` while the runner goes from `wakesAt` to `stopsAt`.
        Vec3 travel;
        float wakesAt = 0;
        float stopsAt = 0;

        Vec3 Shift(float runnerZ) const { return travel * InverseLerp(wakesAt, stopsAt, runnerZ); }
    };

    struct Ground {
        float height = 0;
        Kind kind = Kind::Floor;
    };

    static std::optional<Kind> KindOf(const Collider& collider);
    void Add(const QNObstacle& obstacle, Vec3 cellPosition);
    Ground GroundUnder(Vec3 feet) const;
    void Fall(Ghost& ghost, const Ground& ground) const;
    bool Meet(Ghost& ghost, const Feature& feature, float margin) const;

    std::vector<Feature> m_Features;
    Ghost m_Start;
    /// Cells a second.
    float m_Speed = 0;
};
