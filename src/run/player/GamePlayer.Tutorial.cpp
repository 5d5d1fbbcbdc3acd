// The runner's side of the tutorials: which swipes count, and where it stops to wait for one. The prompts are the
// HUD's.

#include "run/player/GamePlayer.h"

#include "core/GameConstants.h"
#include "core/GameData.h"
#include "core/PlayerData.h"
#include "platform/analytics/Analytics.h"
#include "platform/base/Clock.h"
#include "platform/scene/Scene.h"
#include "platform/text/Strings.h"
#include "run/csNurlaRun.h"
#include "run/player/PlayerMovement.h"
#include "track/level/DWTile.h"
#include "track/stCell.h"

namespace {

using Direction = Swipe::SwipeDirection;
using Strings::Contains;

/// A stretch of a cell, in the runner's progress through it, without its ends.
struct Window {
    // In the units of `GameData::PlayerTimer`: 0 where the runner enters the cell, 0.5 in its
    // middle.
    float from, to;
    bool Holds(float progress) const { return from < progress && progress < to; }
};

/// A move that the full tutorial lets through.
struct Lesson {
    // The part of the name after "Tutorial" or "Tutorial2", with its leading space; IsTaughtOn
    // puts the two together.
    std::string_view tile;
    Window window;
    Direction move;
    std::string_view analyticsStep;
    /// The tiles of the second tutorial teach it too.
    bool inBoth = true;
    // The move counts only while the runner's local x is at least kRightLaneFrom.
    bool onlyFromRightLane = false;
};

// Windows on the same tile must not overlap, because the last match would win. Each must also
// cover the matching stop in UpdateFullTutorialSpeed: the slide is let through from 0.35 and the
// runner halts from 0.4. A halt outside its window would wait for a swipe that is not accepted.
constexpr Lesson kLessons[]{
    {" Slow A Jumping", {0.4f, 0.43f}, Direction::Up, "Jump"},
    {" Slow B Sliding", {0.35f, 0.45f}, Direction::Down, "Slide"},
    {" Slow C Swipe Left", {0.25f, 0.45f}, Direction::Left, "Left"},
    {" Slow D Swipe Right", {0.1f, 0.2f}, Direction::Right, "Right", false},
    {" Slow D Swipe Right", {0.34f, 0.38f}, Direction::Up, "JumpAgain"},
    {" Slow D Swipe Right", {0.5f, 0.55f}, Direction::Right, "JumpRight"},
    {" Slow G Jumping", {0.4f, 0.5f}, Direction::Left, "LeftAgain", false, true},
};

/// The moves of the quick tutorial, by section.
constexpr std::array kQuickLessons{Direction::Left, Direction::Right, Direction::Up, Direction::Down};

// Compared with the end of the tile's name, which is why the numbered variants have entries of
// their own.
constexpr std::string_view kTaughtMoves[]{"Swipe Right", "Swipe Left", "Swipe Left 2", "Sliding",
                                          "Sliding 2",   "Jumping",    "Jumping 2",    "Grind"};

// Shared by the gate and the halt on the same tile, so that the runner is not stopped in a lane
// where its swipe is refused.
constexpr float kRightLaneFrom = 1.1f;
constexpr float kCardSpacing = 8;
constexpr float kCardHeight = 0.6f;
/// From the move that earns the cards to the first of them.
constexpr float kFullTutorialCardsAhead = 240;
// Measured from the slide that completes the last quick lesson.
constexpr float kQuickTutorialCardsAhead = 40;

// " Slow A Jumping" matches "Tutorial Slow A Jumping" and, as it is in both, "Tutorial2 Slow A
// Jumping". The tile's name may have more text on either side.
bool IsTaughtOn(const Lesson& lesson, std::string_view tile) {
    const std::string name(lesson.tile);
    return Contains(tile, "Tutorial" + name) || (lesson.inBoth && Contains(tile, "Tutorial2" + name));
}

}  // namespace

void GamePlayer::SetGates(bool left, bool right, bool jump, bool slide) {
    canSwipeLeft = left;
    canSwipeRight = right;
    canJump = jump;
    canSlide = slide;
}

/// None closes them all.
void GamePlayer::OpenOnlyGate(Direction move) {
    SetGates(move == Direction::Left, move == Direction::Right, move == Direction::Up, move == Direction::Down);
}

void GamePlayer::UpdateTutorialGates() {
    const stCell& cell = *GameData::PlayerCurrentCell;
    const int section = GameData::tutorialSection;
    if (PlayerData::CompletedTutorial()) {
        const bool free = !cell.TileName().starts_with("Tut");
        // On a tile whose name starts with "Tut" the gates close, except that a jump already
        // allowed stays allowed. A cell without a definition leaves all four as they were.
        if (cell.TileDefinition) SetGates(free, free, free || canJump, free);
    } else if (nurlaRunClass->TUTORIAL_SELECTION == csNurlaRun::kFullTutorial) {
        OpenFullTutorialGate(cell.TileName(), GameData::PlayerTimer);
    } else if (nurlaRunClass->TUTORIAL_SELECTION == csNurlaRun::kQuickTutorial) {
        // Sections 0 to 3 open one move each and section 4 opens none; any other value opens
        // everything.
        if (section < 0 || section > std::ssize(kQuickLessons)) return SetGates(true, true, true, true);
        OpenOnlyGate(section < std::ssize(kQuickLessons) ? kQuickLessons[section] : Direction::None);
    }
}

void GamePlayer::OpenFullTutorialGate(std::string_view tile, float progress) {
    // Closed first, so that between the windows no swipe counts.
    OpenOnlyGate(Direction::None);
    if (!tile.starts_with("Tut")) return;
    for (const Lesson& lesson : kLessons) {
        if (!lesson.window.Holds(progress) || !IsTaughtOn(lesson, tile)) continue;
        if (lesson.onlyFromRightLane && PlayerTransform->LocalPosition().x < kRightLaneFrom) continue;
        OpenOnlyGate(lesson.move);
        Analytics::LogEvent("tutorial_steps", "step", lesson.analyticsStep);
    }
}

void GamePlayer::RecordTutorialStep(Direction move) {
    const Vec3 runner = PlayerTransform->Position();
    const std::string_view tile = GameData::PlayerCurrentCell->TileName();
    if (tile.starts_with("Tutorial") &&
        std::ranges::any_of(kTaughtMoves, [tile](auto end) { return tile.ends_with(end); })) {
        // Only a name that ends in "Jumping" itself earns cards; "Jumping 2" does not.
        if (move == Direction::Up && tile.ends_with("Jumping")) {
            LayTutorialCards({0, runner.y + kCardHeight, runner.z + kFullTutorialCardsAhead});
        }
        // Must come before BlankTileName, which empties the name in the tile's definition.
        oldCellName = tile;
        BlankTileName();
    }

    // A reference: the increments below move the shared section on, which opens the next gate.
    int& section = GameData::tutorialSection;
    if (PlayerData::CompletedTutorial() || section < 0 || section >= std::ssize(kQuickLessons)) return;
    // A wrong move is ignored and leaves the section as it is.
    if (move != kQuickLessons[section]) return;
    if (move != Direction::Down) {
        ++section;
    } else if (nurlaRunClass->TUTORIAL_SELECTION == csNurlaRun::kQuickTutorial) {
        ++section;
        // The height is measured from the ground here, not from the runner as in the full
        // tutorial.
        LayTutorialCards({0, kCardHeight, runner.z + kQuickTutorialCardsAhead});
        GameData::CurrentSubTheme = enCellSubTheme::InnerCity;
    }
}

void GamePlayer::BlankTileName() {
    const std::shared_ptr<DWTile>& tile = GameData::PlayerCurrentCell->TileDefinition;
    // An empty name matches no lesson, so UpdateFullTutorialSpeed lets the runner go again at full
    // pace. The old name is stored with a shared pointer, which keeps the definition alive until
    // ResetTutorial gives the name back. The cell must have a definition.
    m_BlankedTiles.push_back({tile, std::exchange(tile->Name, {})});
}

/// Enough for a chest.
void GamePlayer::LayTutorialCards(Vec3 first) {
    for (int card = 0; card < kCardsPerChest; ++card) {
        // From a first card at z 40 the next ones stand at 48, 56 and so on.
        const Vec3 position = first + Axis::Forward * kCardSpacing * static_cast<float>(card);
        TutorialCards.emplace_back(&Scene::Instantiate(*ChestCardToSpawn, position));
    }
}

void GamePlayer::UpdateTutorial() {
    const stCell& cell = *GameData::PlayerCurrentCell;
    const int selection = nurlaRunClass->TUTORIAL_SELECTION;
    if (PlayerData::CompletedTutorial() || selection == csNurlaRun::kQuickTutorial) {
        // A selection that matches neither branch keeps the multiplier it had. UpdateRunSpeed
        // applies the result from the next frame on.
        tutorialMult = 1;
    } else if (selection == csNurlaRun::kFullTutorial && cell.TileDefinition) {
        UpdateFullTutorialSpeed(cell.TileName(), GameData::PlayerTimer);
    }
    GameData::TutorialSpeed = tutorialMult;
}

void GamePlayer::UpdateFullTutorialSpeed(std::string_view tile, float progress) {
    // Before `keepFrom` the runner keeps the pace it came in with.
    const auto stopIn = [&](Window window, float keepFrom = 0) {
        // For the jump, with a window from 0.4 to 0.43 and `keepFrom` at 0.43, a progress of 0.41
        // gives 0, 0.43 gives 1, and 0.39 changes nothing.
        if (window.Holds(progress)) {
            tutorialMult = 0;
        } else if (progress >= keepFrom) {
            tutorialMult = 1;
        }
    };
    if (!tile.starts_with("Tutorial") || Contains(tile, "Tutorial Grind")) {
        tutorialMult = 1;
    } else if (Contains(tile, "Tutorial Slow A Jumping")) {
        stopIn({0.4f, 0.43f}, 0.43f);
    } else if (Contains(tile, "Tutorial Slow B Sliding")) {
        stopIn({0.4f, 0.45f}, 0.4f);
    } else if (Contains(tile, "Tutorial Slow C Swipe Left")) {
        stopIn({0.39f, 0.41f}, 0.35f);
    } else if (Contains(tile, "Tutorial Slow D Swipe Right")) {
        // Sets half or full pace first; the stops on the next lines then override it.
        tutorialMult = Window{0.21f, 0.34f}.Holds(progress) ? 0.5f : 1;
        if (Window{0.1f, 0.2f}.Holds(progress) || Window{0.35f, 0.37f}.Holds(progress)) tutorialMult = 0;
        if (Window{0.5f, 0.55f}.Holds(progress)) FreezeInMidAir();
    } else if (Contains(tile, "Tutorial Slow G Jumping")) {
        stopIn({0.4f, 0.5f});
        // Undoes the stop outside the right lane, where the gate for this lesson stays shut.
        if (PlayerTransform->LocalPosition().x < kRightLaneFrom) tutorialMult = 1;
    } else if (Contains(tile, "Tutorial Slow H DoubleTap") && Window{0, 0.06f}.Holds(progress)) {
        nurlaRunClass->IsInvincible = false;
        tutorialMult = 0;
    } else if (Contains(tile, "Tutorial J FreeMove") && progress > 0.5f) {
        Clock::SetTimeScale(1);
    }
}

/// Until the next swipe to the right.
void GamePlayer::FreezeInMidAir() {
    // Four values hold the runner: the first two stop its progress along the cell, the others its
    // rise and fall. The gravity is shared by the whole game, so without Unfreeze it would stay at
    // zero for later jumps.
    tutorialMult = 0;
    PlayerUpdateTimeMultiplier = 0;
    playerMovement->m_PlayerJumpVelocity = 0;
    GameConstants::PlayerJumpGravity = 0;
}

void GamePlayer::Unfreeze() {
    // Harmless when nothing is frozen, as ResetTutorial relies on. The jump velocity is not given
    // back.
    PlayerUpdateTimeMultiplier = 1;
    GameConstants::PlayerJumpGravity = GameConstants::NormalJumpGravity;
}

/// A tutorial can be abandoned at any point, and must leave nothing behind.
void GamePlayer::ResetTutorial() {
    Unfreeze();
    GameData::TutorialSpeed = tutorialMult = 1;
    // The exchange empties the list before the names go back, so a second reset has nothing to
    // restore. RecordTutorialStep cannot store a tile twice, since a blanked name fails its test.
    for (BlankedTile& blanked : std::exchange(m_BlankedTiles, {})) blanked.tile->Name = std::move(blanked.name);
    for (SceneObject* card : std::exchange(TutorialCards, {})) Scene::Destroy(card);
    oldCellName.clear();
    stoppedTime = 0;
    // While the tutorial is unfinished, UpdateTutorialGates decides which gates open.
    if (PlayerData::CompletedTutorial()) SetGates(true, true, true, true);
}

void GamePlayer::LogTutorialMilestone(std::string_view step) {
    const int selection = csNurlaRun::Instance->TUTORIAL_SELECTION;
    // The full and the second tutorial report under separate event names; the quick one reports
    // nothing here.
    if (selection == csNurlaRun::kFullTutorial) Analytics::LogEvent("tutorial_steps", "step", step);
    if (selection == csNurlaRun::kSecondTutorial) Analytics::LogEvent("tutorial_steps_1", "step", step);
}
