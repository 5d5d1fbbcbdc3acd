// How the results steer a new player: run again, build, open a chest.

#include "menus/results/MenuDeath.h"

#include "core/GameData.h"
#include "core/PlayerData.h"
#include "menus/MenuHelpers.h"
#include "menus/NMenuManager.h"
#include "menus/TopBarManager.h"
#include "metagame/chests/ChestManager.h"
#include "metagame/houses/UpgradeMenu.h"
#include "platform/analytics/Analytics.h"
#include "platform/animation/Animation.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

using namespace Menus;

namespace {

constexpr const char* kFirstDeathKey = "FirstDeath";
constexpr const char* kTutorialChestKey = "TutChest";
constexpr int kEnemiesPerChest = 50;

// The comparison is strict: the results of the chest tutorial's own death still belong to the
// onboarding.
bool IsOnboarded() {
    return PlayerData::TimesDied() > ChestTutorialDeath();
}

void LogOnboardingBegins() {
    Analytics::LogEvent("tutorial_complete", "step", "complete");
    Analytics::LogEvent("menu_tutorial_begin", "step", "began");
}

// Gives several buttons the same state, in the order listed.
void Apply(ButtonState state, std::initializer_list<ui::Button*> buttons) {
    for (ui::Button* button : buttons) state.ApplyTo(button);
}

}  // namespace

// Undoes the locks that ApplyOnboarding() set at an earlier death, once the player is past the
// tutorials. It runs before ChooseHint(), which may still hide the house panel for reasons of its
// own.
void MenuDeath::ReleaseOnboardingLocks() {
    if (!m_LockedByOnboarding || !IsOnboarded()) return;
    m_LockedByOnboarding = false;
    HousePanel->SetActive(true);
    // Coins already paid for this button keep it disabled.
    Free500Coins->interactable = !m_FreeCoinsPaid;
}

void MenuDeath::ApplyOnboarding(bool isFirstShowing) {
    firstDeath = Preferences::GetInt(kFirstDeathKey);
    ChestManager::instance->FirstChest = Preferences::GetInt(kTutorialChestKey);

    // Every pass starts from the same state, with five open buttons and no masks, so that nothing
    // from an earlier death shows through. The guides below then take away what they need to.
    Apply(kOpen, {PlayButton, HomeButton, ChestsButton, boostBttn, HouseBuildingBtn});
    const std::initializer_list<SceneObject*> masks{DeathMask, ChestMask, PlayMask, HomeOnlyMask, DeathScreenChestMask};
    for (SceneObject* mask : masks) mask->SetActive(false);
    // The guides change buttons and masks as well as returning a result. Short-circuiting matters
    // here: a guide runs only if its own onboarding is in use, and the second is skipped once the
    // first returns true.
    const bool begins = (UsesFirstOnboarding() && GuideFirstRuns()) || (UsesSecondOnboarding() && GuideToChest());
    if (begins && isFirstShowing) LogOnboardingBegins();

    const bool isOnboarded = IsOnboarded();
    Apply(isOnboarded ? kClickable : kLocked, {CharacterSelectBtn, CharacterSelectBtn2});
    Manager().topBarManager->SetButtonsActive(isOnboarded, TopBarPosition::EndOfRun, true);
    for (SceneObject* extra : Extras) SetShown(extra, isOnboarded);
    if (isOnboarded) return;
    // Without this flag ReleaseOnboardingLocks() would do nothing later, and the two locks below
    // would stay.
    m_LockedByOnboarding = true;
    HousePanel->SetActive(false);
    Free500Coins->interactable = false;
}

// Returns true while the player is simply to run again. The two tutorial deaths also change the
// screen, but return false.
bool MenuDeath::GuideFirstRuns() {
    const int deaths = PlayerData::TimesDied();
    if (deaths < HouseTutorialDeath()) {
        Apply(kHidden, {ChestsButton, boostBttn, HouseBuildingBtn, HomeButton});
        PlayMask->SetActive(true);
        return true;
    }
    if (deaths == HouseTutorialDeath() || deaths == ChestTutorialDeath()) {
        // Of the five buttons opened beforehand Home alone stays, under a mask that tells the
        // house step from the chest step.
        Apply(kHidden, {ChestsButton, boostBttn, HouseBuildingBtn, PlayButton});
        HomeOnlyMask->SetActive(true);
        (deaths == HouseTutorialDeath() ? DeathMask : ChestMask)->SetActive(true);
        Preferences::SetInt(kFirstDeathKey, 1);
    }
    return false;
}

bool MenuDeath::GuideToChest() {
    // This guide covers the first death; from the second on it just clears the mask on the upgrade
    // menu.
    if (PlayerData::TimesDied() > 1) {
        SetShown(Manager().m_UpgradeMenu->HomeMask, false);
        return false;
    }
    Apply(kShownLocked, {boostBttn, PlayButton, HomeButton});
    kHidden.ApplyTo(HouseBuildingBtn);
    DeathScreenChestMask->SetActive(true);
    ChestMask->SetActive(true);
    return true;
}

// Adds the run's enemy hits to the lifetime total and rewards passing a multiple of 50. Nothing
// here clears the run's count, so running this twice for one run would add the same hits twice.
Routine MenuDeath::ProcessNewEnemyHits() {
    if (EnemyTaskCompleteAnimator) EnemyTaskCompleteAnimator->Play("New State");
    if (EnemiesFill) EnemiesFill->fillAmount = 0;
    co_await GameData::waitForEndOfFrame;

    const int before = PlayerData::TotalChavsHit();
    PlayerData::SetTotalChavsHit(before + GameData::ChavsHit);
    // Whole division finds the crossing: 48 hits before and 5 in this run make 53, so 0 becomes 1
    // and a chest is due. Going from 53 to 60 stays at 1 and earns none.
    if (PlayerData::TotalChavsHit() / kEnemiesPerChest > before / kEnemiesPerChest) AwardEnemyChest();
    ChestManager::instance->OpenedFirstChest = Preferences::GetInt("OpenedFirstChest");
    if (UsesFirstOnboarding()) GuideAfterEnemyHits();
}

void MenuDeath::AwardEnemyChest() {
    if (EnemyTaskCompleteAnimator) EnemyTaskCompleteAnimator->Play("EnemiesReward");
    ChestManager& chests = *ChestManager::instance;
    chests.FirstChest = Preferences::GetInt(kTutorialChestKey);
    // The first chest is the tutorial one and later ones are standard. The stored key decides, so
    // the tutorial chest does not come back after a restart.
    chests.AddChest(chests.FirstChest ? ChestManager::kStandard : ChestManager::kTutorial);
    if (chests.FirstChest) return;
    SetShown(chests.TutorialPanel, true);
    // Both the live copy and the stored key are set, because other code here reloads the copy from
    // storage.
    chests.FirstChest = 1;
    Preferences::SetInt(kTutorialChestKey, 1);
}

// Sets the buttons for three stages, told apart by the number of deaths: before the house
// tutorial, at it, and at the chest tutorial. States are applied in order, so a later one acts on
// top of an earlier one for the same button.
void MenuDeath::GuideAfterEnemyHits() {
    const int deaths = PlayerData::TimesDied();
    if (deaths < HouseTutorialDeath()) {
        kShown.ApplyTo(PlayButton);
        kHidden.ApplyTo(HomeButton);
        Apply(kClickable, {boostBttn, HomeButton});
        Preferences::SetInt(kFirstDeathKey, 1);
    } else if (deaths == HouseTutorialDeath()) {
        Apply(kHidden, {ChestsButton, PlayButton});
        Apply(kClickable, {PlayButton, boostBttn});
        kOpen.ApplyTo(HomeButton);
    } else if (deaths == ChestTutorialDeath()) {
        Apply(kShown, {ChestsButton, PlayButton});
        Apply(kLocked, {PlayButton, boostBttn});
        kOpen.ApplyTo(HomeButton);
    } else {
        // Any other number of deaths leaves the character buttons and the mask below untouched.
        return;
    }
    Apply(kLocked, {CharacterSelectBtn, CharacterSelectBtn2});
    DeathMask->SetActive(deaths == HouseTutorialDeath());
}
