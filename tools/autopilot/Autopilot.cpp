/*
 * Steers the runner by feeding swipes to the game. Every tenth of a second or so it takes a fresh
 * picture of the course, checks the current plan against it and searches for a new one if the plan
 * fails or a new pick-up comes into view. Between looks it carries out the planned moves as the
 * runner reaches them, with a rest after each swipe. Before the tutorial is completed it plans
 * nothing and answers the prompts on screen.
 */
#include "autopilot/Autopilot.h"

#include "core/GameConstants.h"
#include "core/GameData.h"
#include "core/PlayerData.h"
#include "platform/base/Clock.h"
#include "platform/input/InputFeed.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Interface.h"
#include "run/csNurlaRun.h"
#include "run/player/GamePlayer.h"
#include "track/pickups/PowerUpObject.h"
#include "track/stCell.h"

namespace {

/// Units along the track kept between the runner and a crash, from the most comfortable down.
constexpr std::array kMargins{1.6f, 1.f, 0.5f, 0.1f};
/// A plan that still works is kept for this far, so that new sights do not upset a manoeuvre under way.
constexpr float kCommitment = 12;
constexpr float kLookSeconds = 0.1f;
/// A swipe begins in one frame and is recognised in the next.
constexpr int kSwipeFrames = 2;

struct Gesture {
    Move move;
    const char* prompt;
    Vec2 direction;
};

const std::array<Gesture, 4> kGestures{{{Move::Up, "Swipe Up", {0, 1}},
                                        {Move::Down, "Swipe Down", {0, -1}},
                                        {Move::Left, "Swipe Left", {-1, 0}},
                                        {Move::Right, "Swipe Right", {1, 0}}}};

// Takes the first match in cell order, which need not be the nearest. The bounds are exclusive, so
// a pick-up at the considered mark is not found again.
std::optional<Vec3> FirstPickupBetween(float fromZ, float toZ) {
    for (const auto& cell : csNurlaRun::Instance->m_cells) {
        for (const auto& pickup : cell->PowerUps) {
            const SceneObject* object = pickup->Object();
            if (object && object->Position().z > fromZ && object->Position().z < toZ) return object->Position();
        }
    }
    return std::nullopt;
}

}  // namespace

void Autopilot::Drive() {
    const GamePlayer* runner = GamePlayer::m_GamePlayer;
    if (GameData::GameState != GameState::Playing || !runner || !runner->m_PlayerObject) return;
    if (!PlayerData::CompletedTutorial()) return FollowPrompt();

    const float z = runner->m_PlayerObject->Position().z;
    const PlayerState state = runner->currentPlayerState;
    const bool steers = state == PlayerState::Running || state == PlayerState::Grinding;
    // A runner who is suddenly further back has been moved, so the plan's positions no longer
    // apply. The exchange stands before the || so that the last position is stored even when he
    // cannot steer.
    if (z < std::exchange(m_LastZ, z) || !steers) {
        m_Plan.clear();
        m_Prize.reset();
        m_ConsideredUpTo = z;
    }
    if (!steers || GameData::InCutscene) return;

    // Everything is judged from where the runner will be when a swipe made now takes hold.
    const float lead =
        GameData::PlayerSpawnSpeed * GameConstants::CellSpacing * Clock::DeltaTime() * (kSwipeFrames - 1);
    if (--m_FramesUntilLook <= 0) {
        const Course course;
        Ghost ghost = course.Start();
        ghost.rest = RestLeft() + Clock::DeltaTime();
        Reconsider(course, ghost);
        // Rounded down: frames of 0.03 seconds give a look every third frame.
        m_FramesUntilLook = static_cast<int>(kLookSeconds / Clock::DeltaTime());
    }
    // A move that falls due during the rest stays in the plan and is made as soon as the rest is
    // over.
    if (m_Plan.empty() || z + lead < m_Plan.front().z || RestLeft() > 0) return;
    Swipe(m_Plan.front().move);
    m_Plan.erase(m_Plan.begin());
}

void Autopilot::FollowPrompt() {
    const bool waits = csNurlaRun::Instance->TUTORIAL_SELECTION == csNurlaRun::kQuickTutorial ||
                       GamePlayer::m_GamePlayer->tutorialMult == 0;
    // The rest also keeps a prompt that is still on screen from being answered in every frame.
    if (!waits || RestLeft() > 0 || GameData::InCutscene) return;
    for (const std::string& text : ui::VisibleTexts()) {
        for (const Gesture& gesture : kGestures) {
            if (text.starts_with(gesture.prompt)) return Swipe(gesture.move);
        }
    }
}

void Autopilot::Reconsider(const Course& course, const Ghost& ghost) {
    const float horizon = ghost.position.z + Course::kSight;
    if (m_Prize && m_Prize->z < ghost.position.z) m_Prize.reset();
    const std::optional<Vec3> pickup =
        FirstPickupBetween(std::max(m_ConsideredUpTo, ghost.position.z), horizon - kCommitment);
    if (pickup && !m_Prize) {
        // Marked before the search, so a pick-up that cannot be reached is not tried again at each
        // look.
        m_ConsideredUpTo = pickup->z;
        if (Replan(course, ghost, pickup)) return;
    }
    // An existing plan needs only to avoid a crash, with no margin, while a new one must start
    // from the widest. This keeps plans from changing at each small difference.
    if (Planner(course, 0, m_Prize).Follow(ghost, m_Plan, horizon)) return;
    if (!m_Prize || !Replan(course, ghost, m_Prize)) Replan(course, ghost, std::nullopt);
}

bool Autopilot::Replan(const Course& course, const Ghost& ghost, std::optional<Vec3> prize) {
    const float committedTo = ghost.position.z + kCommitment;
    // Where the present plan will have taken the runner after 12 units, or nothing if it crashes
    // before that.
    const std::optional<Ghost> committed = Planner(course, 0, prize).Follow(ghost, m_Plan, committedTo);
    // No pick-up is worth a close shave.
    for (float margin : std::span(kMargins).first(prize ? 1 : kMargins.size())) {
        Planner planner(course, margin, prize);
        std::optional<Plan> plan = committed ? planner.Search(*committed) : std::nullopt;
        // If the search succeeded from the committed point, the moves before it stay. Otherwise
        // minus infinity makes the erase below drop them all. When no margin works, plan and prize
        // are left as they were.
        const float keptTo = plan ? committedTo : -INFINITY;
        if (!plan) plan = planner.Search(ghost);
        if (!plan) continue;
        std::erase_if(m_Plan, [&](const PlannedMove& planned) { return planned.z >= keptTo; });
        m_Plan.insert(m_Plan.end(), plan->begin(), plan->end());
        m_Prize = prize;
        return true;
    }
    return false;
}

void Autopilot::Swipe(Move move) {
    InputFeed::Swipe(std::ranges::find(kGestures, move, &Gesture::move)->direction);
    m_LastSwipeTime = Clock::PreciseGameTime();
    // The next look comes on the third frame from now, when the swipe has been recognised and
    // shows in the runner's state.
    m_FramesUntilLook = kSwipeFrames + 1;
}

float Autopilot::RestLeft() const {
    return std::max(0.f, static_cast<float>(m_LastSwipeTime + Planner::kRestSeconds - Clock::PreciseGameTime()));
}
