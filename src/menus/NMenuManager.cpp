/*
 * Decides which menu is seen by keeping a stack whose last entry is the one in use. Most Display
 * methods go through PushMenu or ReplaceTop, and PopMenu leads back, ending the program when it
 * should show a next menu and none is left. The settings, the consent form and a shop opened from
 * a currency bar are shown without a stack entry, so some methods hide panels by hand. Saved
 * values are loaded before the main menu is pushed as the first entry; from then on the top menu
 * gets the back key and its update after each frame.
 */
#include "menus/NMenuManager.h"

#include "core/GameAudioController.h"
#include "core/GameData.h"
#include "core/PlayerData.h"
#include "core/helpers/DrawingSettings.h"
#include "menus/MenuHelpers.h"
#include "menus/MessageBox.h"
#include "menus/TopBarManager.h"
#include "menus/home/MenuEvents.h"
#include "menus/home/MenuMain2.h"
#include "menus/home/MenuOptions.h"
#include "menus/home/MenuStats.h"
#include "menus/hud/MenuPause.h"
#include "menus/hud/MenuPlay.h"
#include "menus/hud/MenuResurrection.h"
#include "menus/library/MenuMain.h"
#include "menus/results/MenuDeath.h"
#include "menus/results/MenuHighScore.h"
#include "metagame/Overlays.h"
#include "metagame/characters/MenuCardCharacterUnlock.h"
#include "metagame/characters/MenuCharacterSelect.h"
#include "metagame/chests/MenuChests.h"
#include "metagame/daily/MenuDailyTask.h"
#include "metagame/houses/UpgradeMenu.h"
#include "metagame/missions/MenuMissions.h"
#include "metagame/missions/MenuMissionsComplete.h"
#include "metagame/shop/HoverboardPopup.h"
#include "metagame/shop/MenuBoost.h"
#include "metagame/shop/MenuFreeGift.h"
#include "metagame/shop/MenuShop.h"
#include "metagame/wheel/MenuWheelSpin.h"
#include "platform/analytics/Analytics.h"
#include "platform/input/Input.h"
#include "platform/scene/Schema.h"
#include "platform/shell/Application.h"
#include "platform/ui/Text.h"
#include "progression/MenuLeaderboard.h"
#include "services/RewardType.h"
#include "services/consent/DWConsentForm.h"
#include "services/library/menus/MenuFreeCoinGem.h"
#include "services/promotion/MorvanixMoreGamesManager.h"
#include "track/environments/KelvoEnvironmentManager.h"

using namespace Menus;

REGISTER_COMPONENT(NMenuManager);

NMenuManager::NMenuManager() {
    // After the run controller and the main menu, and before the word hunt, which needs the manager to be published.
    SetOrder(5);
}

void NMenuManager::Describe(Schema& schema) {
    FIELD(m_MenuMain2);
    FIELD(m_MenuPlay);
    FIELD(m_MenuPause);
    FIELD(m_MenuResurrection);
    FIELD(m_MenuDeath);
    FIELD(m_MenuHighScore);
    FIELD(m_MissionComplete);
    FIELD(m_MenuMissions);
    FIELD(m_MenuDailyTask);
    FIELD(m_MenuCharacterSelect);
    FIELD(m_MenuCardCharacterUnlock);
    FIELD(m_MenuShop);
    FIELD(m_MenuBoosts);
    FIELD(m_MenuWheelSpin);
    FIELD(m_ChestMenu);
    FIELD(m_FreeGift);
    FIELD(m_UpgradeMenu);
    FIELD(m_StatsMenu);
    FIELD(m_Leaderboard);
    FIELD(m_EventsMenu);
    FIELD(m_MenuSettings);
    FIELD(m_ConsentForm);
    FIELD(m_MoreGames);
    FIELD(HoverboardPopup);
    FIELD(m_MenuMain);
    FIELD(m_MenuFreeCoinGem);
    FIELD(topBarManager);
    FIELD(HouseUnlock);
    FIELD(CameraSmoke);
    FIELD(ResurrectionWhiteBack);
    OPERATION(DisplayMainMenu);
    OPERATION(DisplayMissionsMenu);
    OPERATION(DisplayDailyTaskMenu);
    OPERATION(DisplayStats);
    OPERATION(DisplayLeaderboards);
    OPERATION(DisplaySettingsMenu);
    // The method takes more than the operation can pass on, so a lambda drops the text argument
    // and asks for the shop itself, not for a video.
    schema.Operation("DisplayShopMenu", [this](std::string_view) { DisplayShopMenu(neither); });
}

// The manager publishes itself first, so that whatever the next two calls reach can already find
// it.
void NMenuManager::WhenCreated() {
    Manager = this;
    DrawingSettings::DetectDimensions();
    KelvoEnvironmentManager::Instance().Initialise();
}

// The main menu is shown only after the saved values are in GameData, and the bars are refreshed
// last so that they show the loaded balances.
void NMenuManager::BeforeFirstFrame() {
    LoadGameData();
    DisplayMainMenu();
#ifdef ZUBBO_DEVELOPMENT_BUILD
    MessageBox::Show("Debug Mode!", "You're currently in development mode!");
#endif
    topBarManager->UpdateTopBar();
}

void NMenuManager::AfterEveryFrame() {
    // The stack is tested first, so the back key is not taken when no menu could use it. P does
    // the same as the back key and, when pressed, leaves that key untaken.
    if (TopMenu() && (Input::KeyPressed(Key::P) || Input::TakeBackKey())) TopMenu()->OnBackButtonPressed();
    // The top is looked up again because the back key may have changed the stack. A menu uncovered
    // by it is updated in the same frame.
    if (IMenu* top = TopMenu()) top->OnUpdate();
}

IMenu* NMenuManager::TopMenu() const {
    return MenuStack.empty() ? nullptr : MenuStack.back().Get();
}

void NMenuManager::PushMenu(IMenu* menu) {
    // Without this the menu would be hidden and stacked twice, and one pop would lead back to
    // itself. Only the top is compared: pushing A onto A, B gives A, B, A.
    if (menu == TopMenu()) return;
    if (IMenu* top = TopMenu()) top->Hide();
    PushMenuNoHide(menu);
}

void NMenuManager::PushMenuNoHide(IMenu* menu) {
    if (menu == TopMenu()) return;
    MenuStack.push_back(menu);
    ShowMenu(menu);
}

// Neither hides the old top nor touches the music; both wait for a later ShowMenu.
void NMenuManager::PushDontShowMenu(IMenu* menu) {
    if (menu != TopMenu()) MenuStack.push_back(menu);
}

void NMenuManager::ShowMenu(IMenu* menu) {
    // Thrown before the music is changed, when the scene left the menu's reference empty.
    if (!menu) throw std::invalid_argument("NMenuManager: the scene lacks the menu that was asked for");
    if (menu->ShouldPlayMusic) {
        GameAudioController::ResumeMusic();
    } else {
        GameAudioController::PauseMusic();
    }
    menu->Show();
}

void NMenuManager::PopMenu() {
    PopMenu(true);
}

// The entry is removed before Hide runs, so a menu that asks for the top while hiding gets the one
// beneath. With the main menu alone on the stack, PopMenu(true) hides it, saves and quits; on a
// stack that is already empty nothing happens. PopMenu(false) never quits, which lets callers
// empty the stack.
void NMenuManager::PopMenu(bool showNextMenu) {
    if (MenuStack.empty()) return;
    IMenu* leaving = TopMenu();
    MenuStack.pop_back();
    if (leaving) leaving->Hide();
    if (!showNextMenu) return;
    if (MenuStack.empty()) {
        PlayerData::SaveAll();
        return Application::Quit();
    }
    ShowMenu(TopMenu());
}

// The old top is hidden, but what lies beneath is not shown. For example, main menu, HUD, death
// with an unseen high score becomes main menu, HUD, high score, and nothing new appears.
void NMenuManager::ReplaceTop(IMenu* menu, bool unseen) {
    PopMenu(false);
    if (unseen) {
        PushDontShowMenu(menu);
    } else {
        PushMenu(menu);
    }
}

void NMenuManager::ClearToMainMenu() {
    // Clearing first matters when the main menu is already on top: PushMenu would otherwise return
    // without showing it.
    MenuStack.clear();
    DisplayMainMenu();
}

void NMenuManager::CheckShop() {
    if (MenuStack.size() < 2) return;
    IMenu* beneath = MenuStack[MenuStack.size() - 2];
    // Show is called directly, so the music stays as the top menu set it. A character screen is
    // left hidden when the shop itself is on top.
    if (beneath == m_MenuShop || (beneath == m_MenuCharacterSelect && TopMenu() != m_MenuShop)) beneath->Show();
}

void NMenuManager::LeaveShop() {
    // The shop may have been opened from a currency bar and so be missing from the stack. It is
    // therefore hidden directly and popped below only if it is the top entry.
    m_MenuShop->Hide();
    if (GameData::GameState == GameState::Pause) {
        if (TopMenu() == m_MenuShop) MenuStack.pop_back();
        // With main menu, HUD, pause, shop the shop has just been popped; without a shop entry the
        // pause menu was on top all along. Either way it is shown again.
        return ShowMenu(TopMenu());
    }
    // The main menu must be hidden too, so that it builds the runner anew.
    while (!MenuStack.empty()) PopMenu(false);
    // The run is ended before the main menu is shown, so that menu already finds the state
    // MainMenu.
    if (GameData::GameState == GameState::Death) {
        m_MenuMissions->HideInbetweenRunLower();
        m_MenuCharacterSelect->HideInbetweenRunLower();
        EndGame();
    }
    DisplayMainMenu();
}

bool NMenuManager::CloseOverlay() {
    return Overlays::CloseAny();
}

void NMenuManager::DisplayPauseMenu() {
    if (m_MenuResurrection->IsPanelShowing() || IsOnScreen(m_MenuPlay->ResumeCountdownLabel)) return;
    PushMenu(m_MenuPause);
}

// clang-format off
void NMenuManager::DisplayMainMenu() { PushMenu(m_MenuMain2); }
void NMenuManager::DisplayPlayMenu() { PushMenu(m_MenuPlay); }
void NMenuManager::OpenResurrectionMenu() { PushMenu(m_MenuResurrection); }
void NMenuManager::DisplayLevelEndMenu() { PushMenu(m_MenuDeath); }
void NMenuManager::DisplayCharacterSelect() { PushMenu(m_MenuCharacterSelect); }
void NMenuManager::DisplayMissionsMenu() { PushMenu(m_MenuMissions); }
void NMenuManager::DisplayDailyTaskMenu() { PushMenu(m_MenuDailyTask); }
void NMenuManager::DisplayStats() { PushMenu(m_StatsMenu); }
void NMenuManager::DisplayLeaderboards() { PushMenu(m_Leaderboard); }
void NMenuManager::DisplayUpgrades() { PushMenu(m_UpgradeMenu); }
void NMenuManager::DisplayEventsMenu() { PushMenu(m_EventsMenu); }
void NMenuManager::DisplayMoreGames() { PushMenu(m_MoreGames); }
void NMenuManager::DisplayMissionCompleteMenu(bool gotMysteryBox) { ReplaceTop(m_MissionComplete, gotMysteryBox); }
void NMenuManager::DisplayMenuHighScore(bool gotMysteryBox) { ReplaceTop(m_MenuHighScore, gotMysteryBox); }
void NMenuManager::OnDeathMenuShow(bool gotMysteryBox) { ReplaceTop(m_MenuDeath, gotMysteryBox); }
// With no stack entry, the menu beneath stays the top one and goes on getting its update while the
// settings are open.
void NMenuManager::DisplaySettingsMenu() { m_MenuSettings->Show(); }
void NMenuManager::HideSettingsMenu() { m_MenuSettings->Hide(); }
void NMenuManager::HideConsentForm() { m_ConsentForm->Hide(); }
// clang-format on

void NMenuManager::DisplayConsentForm() {
    Analytics::ScreenView("Consent_Form", "DWConsentForm");
    m_ConsentForm->Show();
}

void NMenuManager::DisplayMenuWheelSpin() {
    // Pushing hides only the top entry, and a shop opened from a currency bar is not on the stack,
    // so both screens are hidden by hand.
    m_MenuShop->Hide();
    m_MenuCharacterSelect->Hide();
    PushMenu(m_MenuWheelSpin);
}

void NMenuManager::DisplayMenuCardCharacterUnlock(TokenType unlockedCharacterType) {
    // Must come before the push, which shows the menu at once.
    m_MenuCardCharacterUnlock->SetCharacter(unlockedCharacterType);
    PushMenu(m_MenuCardCharacterUnlock);
}

void NMenuManager::DisplayShopMenu(int coinOrGem, const std::string&, std::function<void()>) {
    // The two video offers leave the stack alone. With 2 coins are offered, with 1 gems, and 0 or
    // another number pushes the shop.
    if (coinOrGem == coin) {
        OfferVideo("Do you want to watch a video for 1000 coins", RewardType::basicCoins, "free_coins");
    } else if (coinOrGem == gem) {
        OfferGemVideo();
    } else {
        PushMenu(m_MenuShop);
    }
}

void NMenuManager::DisplayFreeCoinsGemsMenu() {
    OfferVideo("Do you want to watch a video for a mystery card", RewardType::basicBounus);
}
