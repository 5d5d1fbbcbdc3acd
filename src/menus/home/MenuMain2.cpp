/*
 * Drives the home screen between runs. Show rebuilds the view from saved progress: the runner, the
 * event button, the onboarding state, the video offer and the badges, in that order, because later
 * steps read what earlier ones leave behind. While the panel is showing, OnUpdate keeps the few
 * parts current that can change under the player's eyes. Button handlers mostly play a sound, log
 * the press and hand over to the menu manager, which opens the next screen. The current house, its
 * model and the runner belong to csNurlaRun and are reached through its Instance, not kept here.
 */
#include "menus/home/MenuMain2.h"

#include "core/GameAudioController.h"
#include "core/GameData.h"
#include "core/PlayerData.h"
#include "menus/MenuHelpers.h"
#include "menus/MessageBox.h"
#include "menus/NMenuManager.h"
#include "menus/TopBarManager.h"
#include "menus/home/HouseHolderUI.h"
#include "menus/home/MenuEvents.h"
#include "menus/results/MenuDeath.h"
#include "metagame/Overlays.h"
#include "metagame/characters/MenuCharacterSelect.h"
#include "metagame/chests/ChestManager.h"
#include "metagame/chests/MenuChests.h"
#include "metagame/daily/RewardDay.h"
#include "metagame/houses/UpgradeGO.h"
#include "metagame/houses/UpgradeMenu.h"
#include "metagame/sales/MenuSalePopup.h"
#include "metagame/shop/HoverboardPopup.h"
#include "metagame/shop/MenuBoost.h"
#include "metagame/wheel/MenuWheelSpin.h"
#include "platform/analytics/Analytics.h"
#include "platform/animation/Animation.h"
#include "platform/scene/Schema.h"
#include "platform/shell/Application.h"
#include "platform/storage/Preferences.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/DailyTaskManager.h"
#include "run/csNurlaRun.h"
#include "run/player/GamePlayer.h"
#include "services/PluginInterface.h"
#include "services/RewardType.h"
#include "services/rewards/MVAdRewards.h"
#include "track/houses/ZubboRunHouses.h"

using namespace Menus;

REGISTER_COMPONENT(MenuMain2);

namespace {

// Read in BeforeFirstFrame and written in WhenQuitting; both must use the same key, or the flag is
// lost between launches.
constexpr const char* kOpenedCharactersKey = "hasOpenedCharSelect";

void LogPress(const char* button) {
    Analytics::LogEvent("MainMenuButtons", "ButtonClicked", button);
}

// For buttons that both sound and count as a press. Handlers that call only LogPress play no sound
// here, and those that call only PlayMenuForward leave no "MainMenuButtons" event.
void Press(const char* button) {
    GameAudioController::PlayMenuForward();
    LogPress(button);
}

// True while less than a day has passed since the last daily check: a check 23 hours ago still
// gives the chest, one 25 hours ago does not. The icon, the button's visibility and the press all
// ask this one function, so they follow the same rule.
bool VideoGivesChest() {
    return (DateTime::Now() - DailyTaskManager::Manager->LastCheck()).Days() < 1;
}

}  // namespace

MenuMain2::MenuMain2() {
    // Between the run controller, which loads the houses, and the manager, which shows this menu.
    SetOrder(4);
}

// The counters and flags that the menu works out itself, such as timesShown, createdCharacter and
// origSettingePos, are not listed.
void MenuMain2::Describe(Schema& schema) {
    IMenu::Describe(schema);
    FIELD(TapToPlay);
    FIELD(Daily);
    FIELD(Characters);
    FIELD(CharacterPopup);
    FIELD(Shop);
    FIELD(BoardsButton);
    FIELD(MissionButton);
    FIELD(LeaderboardPageButton);
    FIELD(WatchVideoBttn);
    FIELD(eventsButton);
    FIELD(SpinWheelButton);
    FIELD(ChestsButton);
    FIELD(houseLeftButton);
    FIELD(houseRightButton);
    FIELD(HouseUnlockEarlyBttn);
    FIELD(WatchVideoRewardIcon);
    FIELD(NewUnlockHouseShowcase);
    FIELD(Gems);
    FIELD(Chest);
    FIELD(HighscoreTextBack);
    FIELD(NewUnlockHouseName);
    FIELD(HouseLockedPrice);
    FIELD(HoverboardPanel);
    FIELD(SalePopup);
    FIELD(SettingsObject);
    FIELD(houseHolder);
    FIELD(HouseUnlockParent);
    FIELD(HouseLockedHolder);
    FIELD(HouseComingSoonPopup);
    FIELD(Mask);
    FIELD(ChestMask);
    FIELD(PowerupMask);
    FIELD(FirstTimeFinger);
    FIELD(BuildFingerTapping);
    FIELD(CharacterSelectGlow);
    FIELD(mvAdRewardShimmer);
    FIELD(CharacterSelectNotification);
    FIELD(BuildingNotification);
    FIELD(SpinNotification);
    FIELD(CalenderNotification);
    FIELD(Extras);
    FIELD(mvAdRewards);
    FIELD(UpOffset);
    OPERATION(TapToPlayOnClick);
    OPERATION(CharactersButtonOnClick);
    OPERATION(MissionsButtonOnClick);
    OPERATION(SettingsButtonOnClick);
    OPERATION(StatsPageOnClick);
    OPERATION(MoreGamesOnClick);
    OPERATION(FreeStuffOnClick);
    OPERATION(MysteryCardOnClick);
    OPERATION(MonthlyPopupOnClick);
    OPERATION(BoardsOnClick);
    OPERATION(ShowHoverboardsPopup);
    OPERATION(ShowSalePopup);
    OPERATION(ChangeAnimation);
    OPERATION(OnQuitButtonPressed);
    OPERATION(CloseHouseComingSoonPopup);
    OPERATION(UnlockCurrentHouse);
    OPERATION(GoToHouse);
}

void MenuMain2::BeforeFirstFrame() {
    const std::pair<ui::Button*, void (MenuMain2::*)()> handlers[] = {
        {TapToPlay, &MenuMain2::TapToPlayOnClick},
        {Daily, &MenuMain2::DailyButtonOnClick},
        {Characters, &MenuMain2::CharactersButtonOnClick},
        {Shop, &MenuMain2::ShopButtonOnClick},
        {houseLeftButton, &MenuMain2::HouseLeftOnClick},
        {houseRightButton, &MenuMain2::HouseRightOnClick},
        {LeaderboardPageButton, &MenuMain2::LeaderboardsOnClick},
        {MissionButton, &MenuMain2::MissionPageOnClick},
        {WatchVideoBttn, &MenuMain2::WatchVideoBttnClick},
        {BoardsButton, &MenuMain2::BoardsOnClick},
        {eventsButton, &MenuMain2::EventsOnClick}};
    // Buttons left unassigned are skipped, so a scene may omit any in this table. Handlers are
    // added once here rather than in Show, where each showing would add them again and one press
    // would run them several times.
    for (const auto& [button, handler] : handlers) {
        if (button) button->onClick.Add(this, handler);
    }
    hasOpenedCharSelect = Preferences::GetInt(kOpenedCharactersKey) != 0;
    // The resting position is taken before the panel is moved. Later placements start from this
    // value and not from the current position, so the offset never adds up: with a resting height
    // of 2 and an offset of 5, the panel stands at 7 after every showing, not at 12 after the
    // second.
    origSettingePos = SettingsObject->LocalPosition();
    SettingsObject->SetLocalPosition(origSettingePos + UpOffset);
    MoveToSavedHouse();
}

void MenuMain2::WhenQuitting() {
    Preferences::SetInt(kLastHouseKey, csNurlaRun::Instance->houseID);
    Preferences::SetInt(kOpenedCharactersKey, hasOpenedCharSelect);
}

void MenuMain2::Show() {
    GameAudioController::PlayMainMusic();
    Analytics::ScreenView("Main_Menu", "MenuMain2");
    Manager().m_MenuDeath->firstDeath = Preferences::GetInt("FirstDeath");
    IsFirstCharUpgrade = Preferences::GetInt("IsFirstCharUpgrade");
    HighscoreTextBack->text = Numbers::Grouped(GameData::BestScore);
    // The flag is tested first, so once it is set later showings do not write it again.
    if (!PlayerData::ShownMonthlyPopup()) PlayerData::SetShownMonthlyPopup(1);
    ++timesShown;

    csNurlaRun& world = *csNurlaRun::Instance;
    // exchange returns the old flag and sets it in one step. The first Show after a Hide therefore
    // builds the runner, while a second Show without a Hide in between keeps the one that stands
    // there.
    if (!std::exchange(createdCharacter, true)) world.CreateCharacter(false, true);
    PrepareEvent();
    IMenu::Show();
    StartCameraTransition();
    // The settings panel rises back into place, whatever moved it since.
    SettingsObject->SetLocalPosition(origSettingePos + UpOffset);
    // There may be no house model yet, in which case there is nothing to rebuild.
    if (world.upgradeObjectClone) world.upgradeObjectClone->RebuildHouse();

    // ShowNotifications copies the state of the onboarding masks and the character glow, so it has
    // to run after the onboarding step; before it, the badges would reflect the previous showing.
    ApplyOnboarding();
    ShowWatchVideoOffer();
    ShowNotifications();
    SetHouseArrows();
    Manager().topBarManager->UpdateTopBar(TopBarPosition::HomeScreen);
}

void MenuMain2::Hide() {
    // Makes the next Show build the runner again.
    createdCharacter = false;
    IMenu::Hide();
}

void MenuMain2::StartCameraTransition() {
    csNurlaRun::Instance->ApplyInstantCameraTransform(CutsceneCameraTransform::ZR2_MAINMENU, true);
}

// EventActive is read only after Initialise. With an event running, the button appears and the
// method ends at UpdateHUD; without one, leftover tokens are cleared so that they do not carry
// over.
void MenuMain2::PrepareEvent() {
    MenuEvents& events = *Manager().m_EventsMenu;
    events.Initialise();
    SetShown(eventsButton, events.EventActive);
    if (events.EventActive) return events.UpdateHUD();
    // Setting the tokens writes to the disk.
    if (PlayerData::Tokens() != 0) PlayerData::SetTokens(0);
    events.SetEventsInitialised(false);
}

void MenuMain2::ShowWatchVideoOffer() {
    // The icon is set in both cases, but the button itself appears only for the chest, and only
    // while freeBlock is off.
    WatchVideoRewardIcon->sprite = VideoGivesChest() ? Chest : Gems;
    // The gem video pays nothing, and the chests screen limits its free chests.
    SetShown(WatchVideoBttn, VideoGivesChest() && !ChestManager::instance->freeBlock);
}

void MenuMain2::ShowNotifications() {
    const DailyTaskManager& hunt = *DailyTaskManager::Manager;
    SetShown(SpinNotification, hunt.isFirstSpin);
    // While letters are spawning the calendar badge stays off. Otherwise the day count, which
    // starts at 1, is turned into an index that starts at 0: on day 3 the badge depends on
    // DaysOnMainPage[2]. The range test keeps day 0 and days past the end of the list from reading
    // outside it; on those days the badge is left as it was.
    if (DailyTaskManager::SpawningLetters) {
        SetShown(CalenderNotification, false);
    } else if (hunt.TotalDaysPlayed >= 1 && hunt.TotalDaysPlayed <= std::ssize(hunt.DaysOnMainPage)) {
        SetShown(CalenderNotification, !hunt.DaysOnMainPage[hunt.TotalDaysPlayed - 1]->Claimed);
    }
    SetShown(CharacterSelectNotification, CharacterSelectGlow->IsActive());
    // The shimmer would compete with the onboarding highlights, so either mask turns it off.
    SetShown(mvAdRewardShimmer, !Mask->IsActive() && !ChestMask->IsActive());
}

void MenuMain2::OnUpdate() {
    IMenu::OnUpdate();
    if (!IsPanelShowing()) return;
    // Written on every update while the panel shows, so a value set elsewhere for this button does
    // not last. The button becomes usable again as soon as the chest highlight goes.
    Shop->interactable = !ChestMask->IsActive();
    SetShown(BuildingNotification, csNurlaRun::Instance->CanAffordCurrentHouse());
    UnlockNextHouseOnceBuilt();
    Manager().m_MenuCharacterSelect->CanAffordAnyCharacter();
}

// Polled from OnUpdate, so that the next house opens only after the final building animation has
// been seen. The last upgrade must be in a state tagged "lvl5" and past the end of its first pass:
// a normalized time of 0.6 still waits, 1.02 unlocks. The empty test must come before back(),
// which is undefined on an empty list.
void MenuMain2::UnlockNextHouseOnceBuilt() {
    const csNurlaRun& world = *csNurlaRun::Instance;
    const UpgradeGO* model = world.upgradeObjectClone;
    if (!HouseHolderUI::IsNextHouseDue() || !model || model->m_Upgrades.empty()) return;
    Animator* last = model->m_Upgrades.back().Animator;
    if (last && last->StateHasTag("lvl5") && last->NormalizedTime() > 1) world.currentHouse->UnlockNextHouse();
}

// One press closes at most one layer: each branch returns as soon as something was closed, and the
// quit question comes up only when nothing else was open. The order of the tests is therefore the
// order in which layers close.
void MenuMain2::OnBackButtonPressed() {
    // The sale popup hides this menu, so it is closed before the menu's own checks, and shows the menu again.
    if (SalePopup->IsActive()) return SalePopup->Parent()->GetInParents<MenuSalePopup>()->ClosePopup();
    if (!IsPanelShowing()) return;
    const bool isGuided = Mask->IsActive() || ChestMask->IsActive();
    // While a highlight guides the player the press is swallowed, and short-circuiting keeps the
    // popups from being touched.
    if (isGuided || Overlays::CloseHoverboardPopup() || Overlays::CloseDialog()) return;
    if (CloseIfOpen(Manager().m_MenuBoosts->Panel)) return;
    if (Overlays::CloseCalendar() || CloseIfOpen(HoverboardPanel)) return;
    if (SettingsObject->IsActive()) return Manager().HideSettingsMenu();
    AskToQuit();
}

void MenuMain2::AskToQuit() {
    // Saving comes before the question, so it happens whatever the answer is.
    PlayerData::SaveAll();
    // The callback captures nothing, so it does not depend on this menu still existing when the
    // answer arrives.
    MessageBox::Show("Are You Sure?", "Are you sure you want to quit the game?", MsgBoxType::YesNo,
                     [](MsgBoxResponse answer) {
                         if (answer == MsgBoxResponse::Yes) Application::Quit();
                     });
}

void MenuMain2::TapToPlayOnClick() {
    // Logs the tutorial step only when the death count matches exactly: if HouseTutorialDeath()
    // returns 2, a start after one or three deaths logs no "Race" step.
    if (HouseTutorialDeath() == PlayerData::TimesDied()) Analytics::LogEvent("menu_tutorials", "step", "Race");
    Analytics::LogEvent("run_started");
    Analytics::ScreenView("Gameplay", "MenuPlay");
    Manager().PlayGame();
    PlayStartSound();
}

void MenuMain2::DailyButtonOnClick() {
    Press("Daily");
    Analytics::ScreenView("Daily", "MenuDailyTask");
    Manager().DisplayDailyTaskMenu();
}

void MenuMain2::CharactersButtonOnClick() {
    GameAudioController::PlayMenuForward();
    Manager().DisplayCharacterSelect();
}

void MenuMain2::MissionsButtonOnClick() {
    Press("Missions");
    Analytics::ScreenView("Awards", "MenuMissions");
    Manager().DisplayMissionsMenu();
}

// Opens the same screen as MissionsButtonOnClick but without its analytics, so a change to how
// missions open belongs in both.
void MenuMain2::MissionPageOnClick() {
    GameAudioController::PlayMenuForward();
    Manager().DisplayMissionsMenu();
}

void MenuMain2::SettingsButtonOnClick() {
    Press("Settings");
    Analytics::ScreenView("Settings", "MenuOptions");
    Manager().DisplaySettingsMenu();
}

void MenuMain2::StatsPageOnClick() {
    Press("Stats");
    Analytics::ScreenView("Stats", "MenuStats");
    Manager().DisplayStats();
}

void MenuMain2::LeaderboardsOnClick() {
    LogPress("Leaderboard");
    Analytics::ScreenView("Leaderboard", "MenuLeaderboards");
    Manager().DisplayLeaderboards();
}

void MenuMain2::MoreGamesOnClick() {
    LogPress("MoreGames");
    Analytics::ScreenView("More_Games", "MenuMoreGames");
    Manager().DisplayMoreGames();
}

void MenuMain2::ShopButtonOnClick() {
    Press("House_Upgrades");
    const int deaths = PlayerData::TimesDied();
    // At most one tutorial step is logged per press. The second onboarding counts only at exactly
    // one death and before FirstBuild is set; if that test fails, the first onboarding is still
    // tried.
    if (UsesSecondOnboarding() && deaths == 1 && !Manager().m_UpgradeMenu->FirstBuild) {
        Analytics::LogEvent("menu_tutorials_1", "step", "Houses");
    } else if (UsesFirstOnboarding() && deaths == HouseTutorialDeath()) {
        Analytics::LogEvent("menu_tutorials", "step", "Houses");
    }
    Analytics::LogEvent("ScreenView", "House_Upgrades", "UpgradeMenu");
    SceneObject& hint = *Manager().m_MenuDeath->DeathMask;
    // The finger takes over from the death screen's mask, so the mask's state must be read before
    // the next line switches it off. With the two lines swapped, the finger would never appear.
    SetShown(BuildFingerTapping, hint.IsActive());
    hint.SetActive(false);
    Manager().DisplayUpgrades();
}

void MenuMain2::WatchVideoBttnClick() {
    GameAudioController::PlayMenuForward();
    // The day is tested again at the press instead of being remembered from Show, so a menu left
    // open past the limit takes the gem branch.
    if (VideoGivesChest()) return Manager().m_ChestMenu->WatchVideoForChest();
    WatchVideo(RewardType::DailyGems, "daily_gems");
}

void MenuMain2::FreeStuffOnClick() {
    Press("FreeStuff");
    OfferGemVideo();
}

void MenuMain2::MysteryCardOnClick() {
    GameAudioController::PlayMenuForward();
    // Set before the wheel opens, so that a value from an earlier opening does not apply to this
    // one.
    Manager().m_MenuWheelSpin->fromDeath = false;
    Manager().DisplayMenuWheelSpin();
}

void MenuMain2::MonthlyPopupOnClick() {
    GameAudioController::PlayMenuForward();
    Manager().DisplayMonthlyPopup();
}

// Opens the manager's popup, whereas ShowHoverboardsPopup switches on this menu's own
// HoverboardPanel. The back button checks for the two separately.
void MenuMain2::BoardsOnClick() {
    Manager().HoverboardPopup->Show();
}

void MenuMain2::ShowHoverboardsPopup() {
    Press("HoverboardPopup");
    Analytics::ScreenView("Hoverboards_Popup", "MenuMain2");
    HoverboardPanel->SetActive(true);
}

void MenuMain2::ShowSalePopup() {
    GameAudioController::PlayMenuForward();
    Analytics::ScreenView("Sale", "MenuMain2");
    SalePopup->SetActive(true);
    // Hiding also clears createdCharacter, so the runner is rebuilt when the menu returns after
    // the sale.
    Hide();
}

void MenuMain2::EventsOnClick() {
    if (Manager().m_EventsMenu->EventActive) return Manager().DisplayEventsMenu();
    // The event may have ended since the menu was shown; the press then only removes the button.
    SetShown(eventsButton, false);
}

void MenuMain2::ChangeAnimation(const std::string& name) {
    GameAudioController::PlayMenuForward();
    // A runner without an Animation component is left alone; only the sound plays.
    if (auto* animation = csNurlaRun::Instance->m_GamePlayer->PlayerTransform->Get<Animation>()) animation->Play(name);
}

// Quits at once, without the question that AskToQuit asks after a back press.
void MenuMain2::OnQuitButtonPressed() {
    GameAudioController::PlayMenuForward();
    Application::Quit();
}
