// The prompts that teach the swipes, tile by tile.

#include "menus/hud/MenuPlay.h"

#include "core/GameData.h"
#include "core/PlayerData.h"
#include "menus/MenuHelpers.h"
#include "platform/base/Clock.h"
#include "platform/text/Strings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "run/csNurlaRun.h"
#include "run/player/GamePlayer.h"
#include "track/level/DWTile.h"
#include "track/stCell.h"

namespace {

/// A move, as the prompt shows it.
struct Move {
    const char* text;
    // A pointer to member, so that the tables can be constants without a menu at hand; this->*
    // finds the arrow when a prompt is shown.
    Ref<SceneObject> MenuPlay::*arrow;
};

constexpr Move kLeft{"Swipe Left!", &MenuPlay::TutorialLeftArrow};
constexpr Move kRight{"Swipe Right!", &MenuPlay::TutorialRightArrow};
constexpr Move kJump{"Swipe Up To Jump!", &MenuPlay::TutorialUpArrow};
constexpr Move kSlide{"Swipe Down To Slide!", &MenuPlay::TutorialDownArrow};
// GameData::tutorialSection indexes this, so the order matters: 0 is left, 3 is slide. ShowPrompt
// also walks it to switch the arrows, so an arrow missing from it would never be shown or hidden.
constexpr Move kQuickTutorialSections[] = {kLeft, kRight, kJump, kSlide};

// Bits, to be combined with |. A lesson that lingers keeps its text on the tile after its window,
// though its arrow goes.
enum LessonFlag { kFirstVariantOnly = 1, kInRightLaneOnly = 2, kLingers = 4 };

/// A move that a tile teaches. The numbers are shares of the way through the tile.
struct Lesson {
    /// The tile's name after that of its tutorial.
    std::string_view tile;
    Move move;
    float from, to;
    /// Where the runner waits for the swipe.
    float stop;
    int flags = 0;
};

// A tile may have several rows, and the first one that is due wins. On Slow D at 0.4 the first row
// is over and the second, the jump, is shown.
constexpr Lesson kLessons[] = {
    {"Slow A Jumping", kJump, 0.35f, 0.45f, 0.4f},
    {"Slow B Sliding", kSlide, 0.35f, 0.45f, 0.4f},
    {"Slow C Swipe Left", kLeft, 0.25f, 0.4f, 0.39f, kLingers},
    {"Slow D Swipe Right", kRight, 0.1f, 0.15f, 0.1f, kFirstVariantOnly},
    {"Slow D Swipe Right", kJump, 0.34f, 0.45f, 0.35f},
    {"Slow D Swipe Right", kRight, 0.45f, 0.55f, 0.5f},
    {"Slow G Jumping", kLeft, 0.25f, 0.45f, 0.4f, kFirstVariantOnly | kInRightLaneOnly},
};

constexpr std::string_view kHoverboardPrompt = "Tap Here For A Hoverboard!";
constexpr float kRightLaneFrom = 1.1f;
// Shares of a tile.
constexpr float kTileOpening = 0.08f;
constexpr float kBlankNameLasts = 0.1f;

// Both ends of the window are excluded, so at exactly 0.45 on Slow D neither the jump nor the
// second right swipe is due.
bool IsDue(const Lesson& lesson, const GamePlayer& runner) {
    if (GameData::PlayerTimer <= lesson.from || GameData::PlayerTimer >= lesson.to) return false;
    return !(lesson.flags & kInRightLaneOnly) || runner.PlayerTransform->LocalPosition().x >= kRightLaneFrom;
}

}  // namespace

// Runs each frame from OnUpdate. The end cell comes first, so its praise wins over the prompts of
// any variant. The quick tutorial goes by section and needs no tile; the other two read the tile's
// name and hide the prompt when there is none.
void MenuPlay::UpdateTutorial() {
    const stCell* cell = GameData::PlayerCurrentCell.get();
    DWTile* tile = cell ? cell->TileDefinition.get() : nullptr;
    // A taught move blanks the tile's name to free the runner. Past the stop the name returns, for the next lesson.
    if (tile && tile->Name.empty() && GameData::PlayerTimer > m_PlayerObject->stoppedTime + kBlankNameLasts) {
        tile->Name = m_PlayerObject->oldCellName;
    }

    const int variant = csNurlaRun::Instance->TUTORIAL_SELECTION;
    if (cell && cell->CellType == enCellType::TutorialEnd && endTutorialTime > 0) {
        PraiseAtTutorialEnd();
    } else if (variant == csNurlaRun::kQuickTutorial && !PlayerData::CompletedTutorial()) {
        PromptForSection();
    } else if (tile && (variant == csNurlaRun::kFullTutorial || variant == csNurlaRun::kSecondTutorial)) {
        PromptForTile(tile->Name, variant == csNurlaRun::kSecondTutorial);
    } else {
        tutorial->SetActive(false);
    }
}

// Shows the one arrow given and hides the rest; null hides all four. The text is left to the
// caller.
void MenuPlay::ShowPrompt(const SceneObject* arrow) {
    tutorial->SetActive(true);
    for (const Move& move : kQuickTutorialSections) (this->*move.arrow)->SetActive(this->*move.arrow == arrow);
}

void MenuPlay::ClearPrompt() {
    tutorial->SetActive(false);
    // The text has to go too, since other methods compare it to learn which prompt is up.
    tutorialText->text.clear();
}

void MenuPlay::PraiseAtTutorialEnd() {
    constexpr std::string_view kPraise = "Great Job!";
    // The text itself marks that the praise is up, so the steps below are not repeated while it
    // stands.
    if (GameData::PlayerTimer <= kTileOpening || tutorialText->text == kPraise) return;
    ShowPrompt(nullptr);
    tutorialText->text = kPraise;
    csNurlaRun::Instance->IsInvincible = false;
    endTutorialTime -= Clock::DeltaTime();
}

void MenuPlay::PromptForSection() {
    const int section = GameData::tutorialSection;
    // A section outside 0 to 3 gives an empty text and no arrow.
    const bool teaches = section >= 0 && section < std::ssize(kQuickTutorialSections);
    tutorialText->text = teaches ? kQuickTutorialSections[section].text : "";
    ShowPrompt(teaches ? (this->*kQuickTutorialSections[section].arrow).Get() : nullptr);
}

void MenuPlay::PromptForTile(const std::string& tileName, bool secondVariant) {
    // A name that a taught move has blanked fails this test as well, so the prompt goes as soon as
    // the runner is freed.
    if (!tileName.starts_with("Tutorial")) return ClearPrompt();
    if (tutorialText->text != kHoverboardPrompt) FingerTap->SetActive(false);
    if (tileName.ends_with("Introduction")) tutorialText->text = "Bike Time!";

    // The space at the end keeps the variants apart: "Tutorial " does not occur in "Tutorial2 Slow
    // A Jumping".
    const std::string prefix = secondVariant ? "Tutorial2 " : "Tutorial ";
    bool clearsBetweenLessons = false;
    for (const Lesson& lesson : kLessons) {
        if (!Strings::Contains(tileName, prefix + std::string(lesson.tile))) continue;
        clearsBetweenLessons = !(lesson.flags & kLingers);
        if (!IsDue(lesson, *m_PlayerObject)) continue;
        // Never before the stop: an early swipe must not bring the name back in time for the runner to wait again.
        m_PlayerObject->stoppedTime = std::max(GameData::PlayerTimer, lesson.stop);
        if (secondVariant && lesson.flags & kFirstVariantOnly) return ShowPrompt(nullptr);
        tutorialText->text = lesson.move.text;
        return ShowPrompt(this->*lesson.move.arrow);
    }
    // Only a tile with a lesson that does not linger is cleared between windows. Others, such as
    // the introduction, keep their text.
    if (clearsBetweenLessons) return ClearPrompt();
    ShowPrompt(nullptr);
    if (tileName.ends_with("DoubleTap")) PromptForHoverboard(secondVariant);
}

void MenuPlay::PromptForHoverboard(bool secondVariant) {
    // The first variant prompts only in the opening of the tile, the second all through it. Once
    // the text is cleared, PromptForTile hides the finger on its next call.
    const bool isDue = secondVariant || (GameData::PlayerTimer > 0 && GameData::PlayerTimer < kTileOpening);
    if (!isDue) return tutorialText->text.clear();
    if (tutorialText->text == kHoverboardPrompt) return;
    tutorialText->text = kHoverboardPrompt;
    FingerTap->SetActive(true);
    if (!secondVariant) Menus::SetShown(HoverboardBtn, true);
}
