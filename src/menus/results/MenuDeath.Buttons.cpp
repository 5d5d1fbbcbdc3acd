// What the buttons of the results do.

#include "menus/results/MenuDeath.h"

#include "core/GameAudioController.h"
#include "core/PlayerData.h"
#include "menus/MenuHelpers.h"
#include "menus/NMenuManager.h"
#include "menus/home/MenuMain2.h"
#include "menus/hud/MenuPlay.h"
#include "menus/hud/MenuResurrection.h"
#include "metagame/characters/MenuCharacterSelect.h"
#include "metagame/missions/MenuMissions.h"
#include "metagame/wheel/MenuWheelSpin.h"
#include "platform/analytics/Analytics.h"
#include "platform/config/RemoteConfig.h"
#include "platform/device/Moments.h"
#include "platform/ui/Button.h"
#include "progression/Leaderboards.h"
#include "services/RewardType.h"

using namespace Menus;

namespace {

constexpr const char* kShopSource = "Menu Death";
constexpr double kThousandCoinsRestMinutes = 2;

// Shared by the press that starts the rest and the check that ends it, so both work with the same
// length.
TimeSpan ThousandCoinsRest() {
    return TimeSpan::FromMinutes(kThousandCoinsRestMinutes);
}

void LogPress(const char* button) {
    Analytics::LogEvent("DeathMenuButtons", "ButtonClicked", button);
}

void LogOnboardingStep(const char* step) {
    Analytics::LogEvent("menu_tutorials", "step", step);
}

}  // namespace

void MenuDeath::BindButtons() {
    const std::pair<ui::Button*, void (MenuDeath::*)()> handlers[] = {
        {PlayButton, &MenuDeath::PlayButtonOnClick},
        {ChestsButton, &MenuDeath::UnlockButtonOnClick},
        {BuildButton, &MenuDeath::BuildButtonOnClick},
        {HouseBuildingBtn, &MenuDeath::BuildButtonOnClick},
        {HouseBuildingBannerBttn, &MenuDeath::BuildButtonOnClick},
        {CharacterSelectBtn, &MenuDeath::CharactersButton_OnClick},
        {Free500Coins, &MenuDeath::FreeCoins},
        {boostBttn, &MenuDeath::BoostsBttnClicked},
        {DoubleCoinButton, &MenuDeath::DoubleCoinsOnClick}};
    for (const auto& [button, handler] : handlers) {
        // A scene may leave any of these buttons out. The three building buttons lead to the same
        // handler.
        if (button) button->onClick.Add(this, handler);
    }
    // Bound apart because its handler takes an argument: true marks a real press, as against the
    // calls other handlers make to get back to the home menu.
    HomeButton->onClick.Add([this] { HomeButtonOnClick(true); });
}

// Leaves the results for the home menu. It can refuse without telling its caller, so the handlers
// that call it carry on with their own step either way.
void MenuDeath::HomeButtonOnClick(bool ButtonClicked) {
    NMenuManager& manager = Manager();
    if (IsOnScreen(manager.m_MenuResurrection->LoadingAd)) return;
    // While either of these onboarding masks is up, a real press of the button is the one way past
    // this point.
    if (!ButtonClicked && (PlayMask->IsActive() || HomeOnlyMask->IsActive())) return;
    // A press that closes an overlay does nothing more; the next one leaves the results.
    if (manager.CloseOverlay()) return;

    if (ButtonClicked) LogPress("Home");
    if (PlayerData::TimesDied() == ChestTutorialDeath()) LogOnboardingStep("HomeAgain");
    if (PlayerData::TimesDied() == HouseTutorialDeath()) LogOnboardingStep("Home");
    GameAudioController::PlayMenuBack();
    manager.EndGame();
    manager.PopMenu();
    // The results may lie on top of the play menu, which then has to go too. Home is opened
    // afterwards if these pops have not already uncovered it.
    if (manager.m_MenuPlay->IsPanelShowing()) manager.PopMenu();
    if (!manager.m_MenuMain2->IsPanelShowing()) manager.DisplayMainMenu();
}

void MenuDeath::PlayButtonOnClick() {
    NMenuManager& manager = Manager();
    const int deaths = PlayerData::TimesDied();
    LogPress("PlayGame");
    if (deaths < HouseTutorialDeath()) LogOnboardingStep("PlayAgain");
    // The results come off the stack before either branch puts another menu on it.
    manager.PopMenu(false);

    const int period = RemoteConfig::GetInt("DeathsBeforeCharSelect");
    // A period of 0 turns the detour off and also keeps the modulo from dividing by zero. With a
    // period of 3, deaths 3, 6 and 9 lead to the character choice instead of straight into a run.
    if (period != 0 && deaths % period == 0) {
        GameAudioController::PlayMenuForward();
        // Both menus are told that they stand between two runs, and the run is not restarted on
        // this path.
        manager.m_MenuCharacterSelect->ShowInbetweenRunLower();
        manager.DisplayCharacterSelect();
        manager.m_MenuMissions->ShowInbetweenRunLower();
        return;
    }
    Analytics::LogEvent("run_started");
    manager.RestartGame();
    PlayStartSound();
    manager.DisplayPlayMenu();
    // Undoes what the branch above may have switched on at an earlier death.
    manager.m_MenuMissions->HideInbetweenRunLower();
    manager.m_MenuCharacterSelect->HideInbetweenRunLower();
    manager.m_MenuPlay->Panel->SetActive(true);
}

void MenuDeath::UnlockButtonOnClick() {
    LogPress("Chests");
    if (UsesSecondOnboarding() && PlayerData::TimesDied() == 1)
        Analytics::LogEvent("menu_tutorials_1", "step", "Chests");
    GameAudioController::PlayMenuForward();
    // The button invoked next belongs to the main menu, so the results are left first.
    HomeButtonOnClick(false);
    MainMenuChestBttn->Invoke();
}

void MenuDeath::BoostsBttnClicked() {
    LogPress("Boosts");
    // The same path as for the chests: sound, home, then the main menu's own button.
    GameAudioController::PlayMenuForward();
    HomeButtonOnClick(false);
    MainMenuBoostBttn->Invoke();
}

void MenuDeath::BuildButtonOnClick() {
    LogPress("Houses");
    // Goes home first, so that the upgrades open over the home menu and not over the results.
    HomeButtonOnClick(false);
    Manager().DisplayUpgrades();
    GameAudioController::PlayMenuForward();
}

void MenuDeath::CharactersButton_OnClick() {
    LogPress("CharacterSelect");
    HomeButtonOnClick(false);
    Manager().DisplayCharacterSelect();
    GameAudioController::PlayMenuForward();
}

void MenuDeath::ShopButtonOnClick() {
    Manager().DisplayShopMenu(NMenuManager::neither, kShopSource);
}

void MenuDeath::CoinsOnClick() {
    Manager().DisplayShopMenu(NMenuManager::coin, kShopSource);
}

void MenuDeath::GemsOnClick() {
    Manager().DisplayShopMenu(NMenuManager::gem, kShopSource);
}

// Unlike HomeButtonOnClick() this asks about no ad, mask or overlay: it ends the run, pops the
// results, and hides the home menu before the shop opens.
void MenuDeath::GoToShop() {
    GameAudioController::PlayMenuBack();
    Manager().EndGame();
    Manager().PopMenu();
    Manager().m_MenuMain2->Hide();
    ShopButtonOnClick();
}

void MenuDeath::ShowDailSpin() {
    // Set before the wheel is displayed, so that the flag is already there when the wheel opens.
    Manager().m_MenuWheelSpin->fromDeath = true;
    Manager().DisplayMenuWheelSpin();
}

void MenuDeath::FreeCoins() {
    GameAudioController::PlayMenuForward();
    WatchVideo(RewardType::DeathCoins, "death_menu");
}

void MenuDeath::CoinsRewarded() {
    // Remembered apart from the button's state, because ReleaseOnboardingLocks() would otherwise
    // enable the button again after the coins were paid.
    m_FreeCoinsPaid = true;
    Free500Coins->interactable = false;
}

void MenuDeath::DoubleCoinsOnClick() {
    WatchVideo(RewardType::doubleCoins);
}

void MenuDeath::ThousandCoinsOnClick() {
    // The rest counts from the press, not from the end of the video: a press at 12:00:00 allows
    // the next one from 12:02:00.
    VideoResetTime = DateTime::Now() + ThousandCoinsRest();
    canClickThousand = false;
    WatchVideo(RewardType::basicCoins, "free_coins");
}

void MenuDeath::UpdateTimeTillResetText() {
    const DateTime now = DateTime::Now();
    if (VideoResetTime) {
        VideoResetTime =
            Moments::End(*VideoResetTime, now, ThousandCoinsRest(), "the free coins' rest", Moments::KeptInMemory);
    }
    // With no rest stored the button is free at once, and the moment the rest ends already counts
    // as free.
    canClickThousand = !VideoResetTime || now >= *VideoResetTime;
}

// Shows one of the three tabs or, for null, the main panel, and hides the others. Passing any
// other object would leave all four hidden.
void MenuDeath::SelectTab(const SceneObject* chosen) {
    const std::initializer_list<SceneObject*> tabs{MissionsTab, LocalLeaderboardsTab, LeaderboardsTab};
    for (SceneObject* tab : tabs) tab->SetActive(tab == chosen);
    MainPanel->SetActive(chosen == nullptr);
}

void MenuDeath::MainBtnOnClick() {
    LogPress("Summary");
    GameAudioController::PlayMenuForward();
    SelectTab(nullptr);
}

void MenuDeath::MissionTabOnClick() {
    LogPress("Missions");
    SelectTab(MissionsTab);
}

void MenuDeath::LeaderboardsTabOnClick() {
    LogPress("Leaderboards");
    SelectTab(LeaderboardsTab);
}

void MenuDeath::LocalLeaderboardsTabOnClick() {
    LogPress("Highscores");
    SelectTab(LocalLeaderboardsTab);
}

// Does what both score buttons have in common and returns the boards, so that each caller just
// asks for its own kind of scores. Player data is requested before those scores.
Morvanix::Leaderboards& MenuDeath::TurnToLeaderboards(const char* buttonName) {
    LogPress(buttonName);
    GameAudioController::PlayMenuForward();
    MainPanel->SetActive(false);
    Morvanix::Leaderboards& boards = *Morvanix::Leaderboards::Instance();
    boards.LoadPlayerData();
    return boards;
}

void MenuDeath::HighscoresBtnOnClick() {
    TurnToLeaderboards("Highscores").GetFriendsScores();
}

void MenuDeath::TopRunBtnOnClick() {
    TurnToLeaderboards("TopRun").GetWeeklyScores();
}

void MenuDeath::AddFriendsMethod() {
    GameAudioController::PlayMenuForward();
}

void MenuDeath::HideFacebook() {
    SetShown(FacebookPanel, false);
    SetShown(FacebookPanel2, false);
}

void MenuDeath::ConnectButtonOnClick() {
    Analytics::LogEvent("Facebook", "Login", "Death Screen");
}
