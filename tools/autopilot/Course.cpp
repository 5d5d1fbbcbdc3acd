/*
 * Predicts how the runner would fare on the track ahead, using a ghost in place of the real
 * player. Construction copies the runner's state and speed and sorts the colliders of nearby
 * obstacles into kinds. Swipe then applies a move to a ghost, and Step advances it by one time
 * step: forwards, sideways, up or down, and finally against each feature. Both return false when
 * the move is refused or the ghost crashes, and may have changed the ghost by then, so a failed
 * ghost should be discarded.
 */
#include "autopilot/Course.h"

#include <map>

#include "core/GameConstants.h"
#include "core/GameData.h"
#include "platform/physics/Collider.h"
#include "platform/scene/SceneObject.h"
#include "run/csNurlaRun.h"
#include "run/player/GamePlayer.h"
#include "run/player/PlayerMovement.h"
#include "track/obstacles/QNObstacle.h"
#include "track/stCell.h"

namespace {

constexpr float kLane = GameConstants::TiltRange;
constexpr float kSlideSeconds = 1.5f / GameConstants::SlideMultiplier;
constexpr float kDiveSpeed = -10;
constexpr float kTopRailSpeed = 0.55f;
constexpr float kFootHeight = 0.1f;
/// The feet count as this much higher while they rise.
constexpr float kRisingLift = 0.25f;
/// How near the side of something, and how far before it, a swerving runner is turned back.
constexpr float kSideReach = 0.27f;
constexpr float kSwerveLookAhead = 1;

void Launch(Ghost& ghost, float force) {
    // The larger speed wins, so a weak push does not slow a ghost that is already rising faster.
    ghost.rise = std::max(ghost.rise, GameConstants::PlayerJumpForce * force);
    ghost.slide = 0;
    ghost.onGround = ghost.onRail = false;
}

}  // namespace

Course::Course() : m_Speed(GameData::PlayerSpawnSpeed) {
    GamePlayer& runner = *GamePlayer::m_GamePlayer;
    const PlayerMovement& movement = *runner.playerMovement;
    // The position must be set before the obstacles are added, which are filtered by it, and the
    // obstacles before the ground is looked up among them.
    m_Start = {.position = runner.m_PlayerObject->Position(),
               .lane = std::clamp(movement.m_TargetTilt, -kLane, kLane),
               .rise = movement.m_PlayerJumpVelocity,
               .slide = movement.m_PlayerSlide / GameConstants::SlideMultiplier};
    for (const auto& cell : csNurlaRun::Instance->m_cells) {
        for (const auto& obstacle : cell->m_ObstacleList) Add(*obstacle, cell->CellPosition);
    }
    const Ground ground = GroundUnder(m_Start.position);
    m_Start.onRail = runner.currentPlayerState == PlayerState::Grinding && ground.kind == Kind::Rail;
    // A rail allows a wider gap than other ground, so the rail has to be settled first.
    m_Start.onGround = m_Start.rise <= 0 && m_Start.position.y - ground.height < (m_Start.onRail ? 0.2f : 0.05f);
    m_Start.held = runner.inPipe || runner.onSlide;
}

// Tags decide first, and a tag not known here means the collider is ignored. Untagged colliders
// are judged by their parent and then by layer, with Solid for whatever is left.
std::optional<Course::Kind> Course::KindOf(const Collider& collider) {
    static const std::map<std::string_view, Kind> kByTag{
        {"Water", Kind::Deadly},  {"RoadWorks", Kind::Deadly}, {"Slide", Kind::Slick},
        {"Spring", Kind::Spring}, {"AutoJump", Kind::Kicker},  {"TunnelBlockBoostStart", Kind::Boost},
        {"Ramp", Kind::Slope},    {"TunnelBlock", Kind::Boost}};
    const SceneObject& object = collider.Object();
    if (const auto known = kByTag.find(object.Tag()); known != kByTag.end()) return known->second;
    if (object.Tag() == "Grind") return object.Layer() == GamePlayer::GRIND_LAYER ? Kind::RailGuide : Kind::Rail;
    if (!object.Tag().empty()) return std::nullopt;
    if (object.Parent()->Tag() == "Pipe") return Kind::Pipe;
    if (object.Layer() == GamePlayer::SLIDABLE_LAYER) return Kind::Barrier;
    return object.Layer() == GamePlayer::WALKABLE_LAYER ? Kind::Floor : Kind::Solid;
}

void Course::Add(const QNObstacle& obstacle, Vec3 cellPosition) {
    const SceneObject* object = obstacle.m_CachedTransform;
    if (!object || obstacle.DistanceToRunner() > 2 * kSight) return;

    Feature feature{};
    const QNObstacleDefinition& design = obstacle.ObstacleDefinition;
    // Only a walk that ends is predicted, as a straight line from where the object is now to its
    // last node. Other movers are taken to stand still for the length of this course.
    if (design.NodeWrapMode == WrapMode::Once && design.MovementSpeed > 0) {
        feature.travel = cellPosition + design.PositionNodes.back() - object->Position();
        feature.wakesAt = std::max(m_Start.position.z, object->Position().z - design.MovementActivationDistance);
        // Measured in runner positions, not seconds: 20 units to go at a movement speed of 10 take
        // two cell spacings of running.
        feature.stopsAt =
            feature.wakesAt + glm::length(feature.travel) * GameConstants::CellSpacing / design.MovementSpeed;
    }
    for (const Collider* collider : object->GetAllInChildren<Collider>()) {
        const std::optional<Kind> kind = KindOf(*collider);
        feature.bounds = collider->WorldBounds();
        // Leaves out what the runner has passed by more than one unit.
        if (!kind || !collider->IsEnabled() || feature.bounds.max.z < m_Start.position.z - 1) continue;
        feature.collider = collider;
        feature.kind = *kind;
        m_Features.push_back(feature);
    }
}

bool Course::Swipe(Ghost& ghost, Move move) {
    if (ghost.held) return false;
    switch (move) {
        case Move::Up:
            if (!ghost.onGround) return false;
            Launch(ghost, 1);
            return true;
        case Move::Down:
            // A slide may be renewed only in its last tenth of a second. In the air the same swipe
            // is a dive.
            if (ghost.slide > 0.1f || ghost.onRail) return false;
            ghost.slide = kSlideSeconds;
            ghost.rise = kDiveSpeed;
            return true;
        default:
            // A rail pulls the runner straight back.
            ghost.lane += move == Move::Left ? -kLane : kLane;
            // The lane has already changed here, so a swipe beyond the outer lane spoils the ghost
            // as well as being refused.
            return !ghost.onRail && std::abs(ghost.lane) <= kLane;
    }
}

Course::Ground Course::GroundUnder(Vec3 feet) const {
    Ground highest;
    for (const Feature& feature : m_Features) {
        // The probe is moved back by the feature's shift, which spares moving the collider itself.
        const Vec3 from = feet + Axis::Up * GamePlayer::kGroundProbeLift - feature.Shift(feet.z);
        if (from.z < feature.bounds.min.z || from.z > feature.bounds.max.z) continue;
        // The ray reaches only down to the highest ground found so far, so a hit is always higher
        // than the last and the order of features does not matter.
        const auto crossing = feature.collider->Cast({from, -Axis::Up}, from.y - highest.height);
        if (crossing)
            highest = {from.y - crossing->distance, feature.kind == Kind::RailGuide ? Kind::Rail : feature.kind};
    }
    return highest;
}

void Course::Fall(Ghost& ghost, const Ground& ground) const {
    const float step = kStepSeconds * GameConstants::JumpSpeedMod;
    const float stickiness = ghost.onRail ? 0.2f : 0.05f;
    // Small gaps are closed at once, so the ghost follows a falling slope instead of hopping down
    // it.
    if (ghost.rise > 0 || ghost.position.y - ground.height > stickiness) {
        ghost.position.y += ghost.rise * step;
        ghost.rise += GameConstants::PlayerJumpGravity * step;
    } else {
        ghost.position.y = ground.height;
    }
    ghost.position.y = std::max(ghost.position.y, ground.height);
    // Exact comparison works because the lines above set the height to this very value. The test
    // of the rise keeps a jump that has just begun from counting as standing.
    ghost.onGround = ghost.position.y == ground.height && ghost.rise <= 0;
    if (ghost.onGround) ghost.rise = 0;
    ghost.onRail = ghost.onGround && ground.kind == Kind::Rail;
    // Cleared on each step unless the ground is slick. Pipes set it again in Meet, which therefore
    // has to come after.
    ghost.held = ground.kind == Kind::Slick;
}

// Returns false for a crash. It can also change the ghost, since springs, rails, pipes and slides
// act on it here.
bool Course::Meet(Ghost& ghost, const Feature& feature, float margin) const {
    const Vec3 feet = ghost.position - feature.Shift(ghost.position.z);
    const Bounds& box = feature.bounds;
    const bool swerves = !ghost.onRail && ghost.position.x != ghost.lane;
    const auto within = [&](float before, float after, float beside) {
        return feet.z > box.min.z - before && feet.z < box.max.z + after && feet.x > box.min.x - beside &&
               feet.x < box.max.x + beside;
    };
    // A cheap first test that lets distant features go.
    if (!within(kSwerveLookAhead + margin, margin + 0.1f, kLane)) return true;

    const float toe = feet.y + kFootHeight;
    const bool isLevel = toe > box.min.y - kRisingLift && toe < box.max.y + 0.05f;
    const bool bumps = swerves && isLevel && within(kSwerveLookAhead + margin, margin + 0.1f, kSideReach);
    // With a top at 1, feet at 0.75 put the toe at 0.85, below 1.05, and that is a hit. While
    // rising it counts as 1.1 and clears the edge.
    const bool runsInto = toe > box.min.y - kRisingLift &&
                          toe + (ghost.rise > 0 ? kRisingLift : 0) < box.max.y + 0.05f &&
                          within(0.2f + margin, 0, 0.05f);
    switch (feature.kind) {
        // A ramp's flanks and landing lie below its surface, so that climbing it runs into neither.
        case Kind::Solid: return !bumps && !(runsInto && (!ghost.onGround || box.max.y - feet.y > 0.3f));
        case Kind::Floor: return !bumps || box.max.y < kFootHeight;
        // At least 0.05 seconds of slide must be left to pass underneath.
        case Kind::Barrier: return !bumps && !(runsInto && ghost.slide < 0.05f);
        case Kind::Deadly: return !(feet.y < 0.1f && within(margin, margin, 0.1f));
        // A pipe has to be entered on the ground, and swipes are refused while inside.
        case Kind::Pipe:
            ghost.held |= within(0.5f + margin, margin, 0);
            return !bumps && !(within(0.2f + margin, 0, 0) && !ghost.onGround);
        case Kind::Slick:
            if (within(0.5f, 0, 0) && ghost.onGround) ghost.held = true;
            // The negative reach limits this to the front edge: for a box from z 10 to 30 it holds
            // between 9.5 and 10.5. The slide starts there and is not renewed further on.
            if (within(0.5f, -box.Size().z + 0.5f, 0) && ghost.onGround) ghost.slide = kSlideSeconds;
            return true;
        case Kind::RailGuide:
            if (ghost.onRail && within(0, 0, 0.6f)) {
                // The ray starts 1.3 to the left, so a hit at 1.5 means the guide is 0.2 to the
                // right, and the ghost is moved by that. The lane then becomes the nearest one.
                const auto side = feature.collider->Cast({feet - Vec3(1.3f, 0.2f, 0), Axis::Right}, 2.6f);
                if (side) ghost.position.x += side->distance - 1.3f;
                ghost.lane = std::round(ghost.position.x / kLane) * kLane;
            }
            return true;
        case Kind::Spring:
            // Throws twice as hard as a jump, and not while the ghost still rises, or each step
            // inside would launch it again.
            if (within(0, 0, 0) && feet.y < 0.15f && ghost.rise <= 0) Launch(ghost, 2);
            return true;
        case Kind::Kicker:
            if (within(0.4f, 0, 0) && ghost.onGround) Launch(ghost, 1);
            return true;
        case Kind::Boost: ghost.safe |= within(0.5f, 0.5f, 0); return true;
        default: return true;
    }
}

bool Course::Step(Ghost& ghost, float margin) const {
    const float speed = ghost.onRail ? std::min(m_Speed, kTopRailSpeed) : m_Speed;
    ghost.position.z += speed * GameConstants::CellSpacing * kStepSeconds;
    ghost.slide = std::max(0.f, ghost.slide - kStepSeconds);
    ghost.rest = std::max(0.f, ghost.rest - kStepSeconds);
    // Once a boost has been met, the ghost only moves forward and its timers run down; nothing can
    // make it crash.
    if (ghost.safe) return true;

    const float swerve = GameConstants::TiltSpeed * kStepSeconds * speed / GameConstants::MinSpeed;
    if (!ghost.onRail) ghost.position.x = MoveTowards(ghost.position.x, ghost.lane, swerve);
    Fall(ghost, GroundUnder(ghost.position));
    // Stops at the first crash, so later features have not acted on the ghost. The features are
    // met in order, and a launch by one affects how the next is judged.
    return std::ranges::all_of(m_Features, [&](const Feature& feature) { return Meet(ghost, feature, margin); });
}
