// Which of the main menu's buttons a new player may use. Every showing first opens them all and then applies two gates,
// so that no lock outlives the step that set it. Each gate is a table: a row for a control, a column for a stage.

#include "menus/home/MenuMain2.h"

#include "core/PlayerData.h"
#include "menus/MenuHelpers.h"
#include "menus/NMenuManager.h"
#include "menus/TopBarManager.h"
#include "menus/results/MenuDeath.h"
#include "metagame/characters/MenuCharacterSelect.h"
#include "metagame/chests/Chest.h"
#include "metagame/chests/ChestManager.h"
#include "metagame/chests/MenuChests.h"
#include "metagame/houses/UpgradeMenu.h"
#include "metagame/shop/MenuFreeGift.h"
#include "metagame/shop/MenuShop.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "run/csNurlaRun.h"
#include "run/player/GamePlayer.h"
#include "track/houses/ZubboRunHouses.h"

using namespace Menus;

namespace {

// The values are column indexes into the first gate's table, so a stage that is added or moved
// must be matched in each row.
enum FirstStartStage { kFirstLaunch, kNeverSentHome, kNoChestYet, kFirstUpgrade, kSettled };
// Besides indexing columns, the order carries meaning: the code compares stages with `<` and `>=`,
// so they must stay in order of progress.
enum TutorialStage { kFirstRuns, kBuildDue, kBuilt, kChestDue, kFree };

struct GateRow {
    ui::Button* button;
    std::array<ButtonState, 5> byStage;
};

// Only the column of the given stage is applied, row by row. The stage must be within 0 to 4, as
// the index is not checked.
void ApplyColumn(int stage, std::initializer_list<GateRow> rows) {
    for (const GateRow& row : rows) row.byStage[stage].ApplyTo(row.button);
}

ui::Button* BarButton(TopBarManager::ButtonType type) {
    return Manager().topBarManager->GetButton(TopBarPosition::HomeScreen, type);
}

// clang-format off
ui::Button* BarSettings() { return BarButton(TopBarManager::ButtonType::Settings); }
ui::Button* BarBoards() { return BarButton(TopBarManager::ButtonType::Hoverboard); }
ui::Button* BarCurrency() { return BarButton(TopBarManager::ButtonType::Currency); }
ui::Button* OpenChests() { return Manager().m_ChestMenu->OpenWindow; }
ui::Button* OpenGifts() { return Manager().m_FreeGift->OpenMenuBttn; }
// clang-format on

/// An undrawn button keeps its place in the layout, but cannot be touched.
void SetDrawn(const ui::Button& button, bool drawn) {
    for (ui::Graphic* graphic : button.Object().GetAllInChildren<ui::Graphic>(true)) graphic->SetEnabled(drawn);
}

// Looks at the first upgrade alone; steps built in other upgrades of the house do not count. The
// house list and that upgrade list must not be empty.
bool IsFirstHouseBegun() {
    return csNurlaRun::Instance->houses.front()->upgrades.front().upgradeStep >= 1;
}

bool IsAtFirstHouse() {
    return csNurlaRun::Instance->houseID == 0;
}

// The tests run in order of progress and the first match wins. With a run played and `firstDeath`
// at 1, a zero `FirstChest` gives kNoChestYet; after that, `isFirstCharUpgrade` at 1 gives
// kFirstUpgrade. A `firstDeath` of 2 is settled whatever the others hold.
FirstStartStage CurrentFirstStartStage(int isFirstCharUpgrade) {
    const int firstDeath = Manager().m_MenuDeath->firstDeath;
    if (csNurlaRun::Instance->hasPlayed == 0) return kFirstLaunch;
    if (firstDeath == 0) return kNeverSentHome;
    if (firstDeath == 1 && ChestManager::instance->FirstChest == 0) return kNoChestYet;
    return firstDeath == 1 && isFirstCharUpgrade == 1 ? kFirstUpgrade : kSettled;
}

// The tutorial steps are tied to exact death counts. From two deaths on, a count that matches
// neither step is free, so a step left undone does not hold the player back after another death.
TutorialStage CurrentTutorialStage() {
    const int deaths = PlayerData::TimesDied();
    if (deaths < 2) return kFirstRuns;
    // Within this one death count the stage moves from build due to built as soon as the first
    // step is built.
    if (deaths == HouseTutorialDeath()) return IsFirstHouseBegun() ? kBuilt : kBuildDue;
    const Chest* opening = ChestManager::instance->CurrentOpeningChest;
    // The death count alone is not enough: the chest being opened must be the one named
    // "tutorial".
    return deaths == ChestTutorialDeath() && opening && opening->Name() == "tutorial" ? kChestDue : kFree;
}

// In the built stage the glow needs an affordable character and a closed upgrade menu. Later it
// also shows without one, until the character screen has been opened.
bool ShouldCharactersGlow(TutorialStage stage, bool hasOpenedCharacters) {
    if (stage < kBuilt || Manager().m_MenuShop->IsPanelShowing()) return false;
    const PlayerState runner = csNurlaRun::Instance->m_GamePlayer->currentPlayerState;
    // A dead runner counts as idle only while the chest is due.
    const bool isIdle = runner == PlayerState::Idle || (stage == kChestDue && runner == PlayerState::Dead);
    const bool canAfford = Manager().m_MenuCharacterSelect->isCharacterAffordable;
    if (stage == kBuilt) return isIdle && canAfford && !Manager().m_UpgradeMenu->IsPanelShowing();
    return isIdle && (canAfford || !hasOpenedCharacters);
}

}  // namespace

// The order of the gates is part of the rules, because a later gate overwrites what an earlier one
// set. When both onboardings are in use, the second has the last word on the controls it touches.
void MenuMain2::ApplyOnboarding() {
    SetAllButtons(true);
    // Only the tutorial gate turns this button's drawing off. If that gate does not run this time,
    // nothing further down would turn it back on.
    SetDrawn(*OpenChests(), true);
    ApplyFirstStartGate();
    if (UsesFirstOnboarding()) ApplyTutorialGate();
    if (UsesSecondOnboarding()) ApplySecondTutorialGate();
}

// A button that a gate can lock belongs in this list too; otherwise its lock would stay after the
// stage has passed.
void MenuMain2::SetAllButtons(bool clickable) {
    const std::initializer_list<ui::Button*> buttons{TapToPlay,
                                                     Daily,
                                                     Characters,
                                                     CharacterPopup,
                                                     Shop,
                                                     BoardsButton,
                                                     MissionButton,
                                                     LeaderboardPageButton,
                                                     SpinWheelButton,
                                                     ChestsButton,
                                                     houseLeftButton,
                                                     houseRightButton,
                                                     OpenChests(),
                                                     OpenGifts(),
                                                     BarSettings(),
                                                     BarBoards(),
                                                     BarCurrency()};
    for (ui::Button* button : buttons) (clickable ? kOpen : kShownLocked).ApplyTo(button);
    ShowExtras(clickable);
}

void MenuMain2::ShowExtras(bool shown) {
    for (SceneObject* extra : Extras) SetShown(extra, shown);
}

void MenuMain2::ApplyFirstStartGate() {
    const FirstStartStage stage = CurrentFirstStartStage(IsFirstCharUpgrade);
    // clang-format off
    ApplyColumn(stage, {
        //                      first launch   never home  no chest    first upgrade  settled
        {TapToPlay,             {kClickable,    kClickable, kClickable, kLocked,       kClickable}},
        {Daily,                 {kHidden,       kShown,     kShown,     kLocked,       kOpen}},
        {Characters,            {kHidden,       kShown,     kShown,     kClickable,    kOpen}},
        {CharacterPopup,        {kLocked,       kClickable, kClickable, kLocked,       kClickable}},
        {houseLeftButton,       {kHidden,       kShown,     kShown,     kKeep,         kOpen}},
        {houseRightButton,      {kHidden,       kShown,     kShown,     kKeep,         kOpen}},
        {LeaderboardPageButton, {kHidden,       kShown,     kShown,     kLocked,       kOpen}},
        {MissionButton,         {kHidden,       kShown,     kShown,     kLocked,       kOpen}},
        {OpenChests(),          {kShown,        kShown,     kShown,     kHiddenLocked, kOpen}},
        {OpenGifts(),           {kHidden,       kShown,     kShown,     kLocked,       kOpen}},
        {BarSettings(),         {kHidden,       kOpen,      kOpen,      kLocked,       kOpen}},
        {BarBoards(),           {kHiddenLocked, kOpen,      kOpen,      kHiddenLocked, kOpen}},
        {BarCurrency(),         {kLocked,       kOpen,      kOpen,      kLocked,       kOpen}}});
    // clang-format on
    SetDrawn(*Shop, stage == kNoChestYet || stage == kSettled);
    // Set in both directions on each call, so extras hidden at the first launch come back at the
    // next stage.
    ShowExtras(stage != kFirstLaunch);
    // The mask is up only while house 0 is in view; on another house the locks of the stage remain
    // without it.
    Mask->SetActive(stage == kFirstUpgrade && IsAtFirstHouse());
}

void MenuMain2::ApplyTutorialGate() {
    // Worked out afresh on each call from the death count, the house and the chest, so no stage is
    // stored that could fall out of step.
    const TutorialStage stage = CurrentTutorialStage();
    // clang-format off
    ApplyColumn(stage, {
        //                      first runs     build due     built       chest due     free
        {TapToPlay,             {kClickable,    kLocked,      kClickable, kLocked,      kClickable}},
        {Daily,                 {kHidden,       kShownLocked, kOpen,      kShownLocked, kOpen}},
        {Characters,            {kHidden,       kShownLocked, kOpen,      kShownLocked, kOpen}},
        {CharacterPopup,        {kKeep,         kLocked,      kClickable, kLocked,      kClickable}},
        {Shop,                  {kLocked,       kOpen,        kClickable, kShownLocked, kClickable}},
        {houseLeftButton,       {kHiddenLocked, kShown,       kClickable, kShown,       kClickable}},
        {houseRightButton,      {kHiddenLocked, kShown,       kClickable, kShown,       kClickable}},
        {LeaderboardPageButton, {kHidden,       kShownLocked, kOpen,      kShownLocked, kOpen}},
        {MissionButton,         {kHidden,       kShownLocked, kOpen,      kShownLocked, kOpen}},
        {BoardsButton,          {kHidden,       kShown,       kKeep,      kKeep,        kKeep}},
        {SpinWheelButton,       {kHidden,       kShownLocked, kOpen,      kShownLocked, kOpen}},
        {ChestsButton,          {kLocked,       kLocked,      kLocked,    kOpen,        kKeep}},
        {OpenChests(),          {kKeep,         kKeep,        kKeep,      kOpen,        kOpen}},
        {OpenGifts(),           {kHidden,       kShownLocked, kOpen,      kShownLocked, kOpen}},
        {BarSettings(),         {kHiddenLocked, kShownLocked, kOpen,      kShownLocked, kOpen}},
        {BarBoards(),           {kHiddenLocked, kShownLocked, kOpen,      kShownLocked, kOpen}},
        {BarCurrency(),         {kLocked,       kLocked,      kClickable, kLocked,      kClickable}}});
    // clang-format on
    const bool leavesPlayerFree = stage == kBuilt || stage == kFree;
    // Replaces the drawing that the first gate chose for the shop: here it is left undrawn in the
    // first runs alone.
    SetDrawn(*Shop, stage != kFirstRuns);
    // Relies on the order of the stages: the chests button is drawn when the chest is due and when
    // the player is free, but not yet in the built stage.
    SetDrawn(*OpenChests(), stage >= kChestDue);
    ShowExtras(leavesPlayerFree);
    // This gate only ever sets the flag and never clears it; the second gate writes both values.
    if (leavesPlayerFree) PlayerData::SetCompletedTutorial(true);

    // Both masks need house 0 in view, though the buttons stay locked for the stage on the other
    // houses too.
    const bool pointsAtBuilding = stage == kBuildDue && IsAtFirstHouse();
    Mask->SetActive(pointsAtBuilding);
    Manager().m_MenuDeath->DeathMask->SetActive(pointsAtBuilding);
    // The mask comes down while the chest panel is open, and each call decides this anew.
    ChestMask->SetActive(stage == kChestDue && !Manager().m_ChestMenu->IsPanelShowing());
    FirstTimeFinger->SetActive(stage == kFirstRuns);
    CharacterSelectGlow->SetActive(ShouldCharactersGlow(stage, hasOpenedCharSelect));
}

void MenuMain2::ApplySecondTutorialGate() {
    const int deaths = PlayerData::TimesDied();
    // Before the first death this gate changes nothing, so the results of the earlier gates stand.
    if (deaths < 1) return;
    // Due after exactly one death with the first house not begun. A second death ends it even if
    // nothing was built.
    const bool isBuildDue = deaths == 1 && !IsFirstHouseBegun();
    // This overwrites the locks of both earlier gates, in either direction: all controls are
    // locked while the build is due and all are opened otherwise.
    SetAllButtons(!isBuildDue);
    // Must follow SetAllButtons, which has just locked the shop along with the rest when a build
    // is due.
    kOpen.ApplyTo(Shop);
    SetDrawn(*Shop, true);
    // Written on each call from the first death on, so the flag goes back to false while the build
    // is due, even if the tutorial gate has just set it.
    PlayerData::SetCompletedTutorial(!isBuildDue);
    FirstTimeFinger->SetActive(false);
    ChestMask->SetActive(false);
    Mask->SetActive(isBuildDue && IsAtFirstHouse());
    // Unlike `Mask`, this one does not depend on which house is in view.
    Manager().m_MenuDeath->DeathMask->SetActive(isBuildDue);
}
