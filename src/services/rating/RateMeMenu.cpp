/*
 * Runs a star prompt together with a chest opening, then hands over to the results. Showing it
 * turns Parent on, and each way out goes through ReturnToResults, which turns it off again.
 * Parent's state therefore tells whether the prompt is open, and ConfirmRating, EveryFrame and
 * ReturnToResults test it to ignore late or repeated input. A low rating passes through a timed
 * thanks popup first.
 */
#include "services/rating/RateMeMenu.h"

#include "core/GameAudioController.h"
#include "core/GameData.h"
#include "core/PlayerData.h"
#include "menus/NMenuManager.h"
#include "metagame/chests/ChestManager.h"
#include "metagame/chests/MenuChests.h"
#include "platform/analytics/Analytics.h"
#include "platform/config/RemoteConfig.h"
#include "platform/config/Settings.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/scene/Schema.h"
#include "platform/text/Url.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace {

// The lowest rating that opens the store: 3 leads to the thanks popup, 4 to the store page.
constexpr int kStarsForTheStore = 4;

void OpenStorePage() {
    // Escaped so that the id stays a single query value whatever characters it holds.
    const std::string package = Url::EscapeComponent(Settings::Text("app.packageId"));
    Device::OpenUrl(Settings::Address("store.server", "/store/apps/details?id=" + package));
}

void LogTutorialStep() {
    // Logs only while the death count equals the remote value: with 3 configured, a player with
    // two or four deaths logs nothing.
    if (RemoteConfig::GetInt("ChestTutorialDeath") == PlayerData::TimesDied()) {
        Analytics::LogEvent("menu_tutorials", "step", "RateMe");
    }
}

}  // namespace

REGISTER_COMPONENT(RateMeMenu);

void RateMeMenu::Describe(Schema& schema) {
    FIELD(Parent);
    FIELD(RateMePopup);
    FIELD(FeedbackPopup);
    FIELD(Yes);
    FIELD(No);
    FIELD(ConfirmBttn);
    FIELD(backButton);
    FIELD(FilledStar);
    FIELD(EmptyStar);
    FIELD(Stars);
    OPERATION(SetRating);
    OPERATION(YesBttnClicked);
    OPERATION(NoBttnClicked);
}

void RateMeMenu::ShowRateMeChest() {
    Analytics::ScreenView("Rate_Me", "ChestOpening_RateMe");
    GameAudioController::PlayStar();
    ChestManager& chests = *ChestManager::instance;
    chests.CurrentOpeningChest = chests.RateMeChest;
    NMenuManager::Manager->m_ChestMenu->OpenChest(chests.RateMeChest.Get());
    ShowRateMePanel();
}

void RateMeMenu::ShowRateMePanel() {
    Analytics::ScreenView("Rate_Me", "RateMeMenu");
    Parent->SetActive(true);
}

void RateMeMenu::SetRating(int rate) {
    Rating = rate;
    // A rate of 3 fills the images at 0, 1 and 2 and empties the rest, so a lower second choice
    // also clears stars.
    for (int i = 0; i < std::ssize(Stars); ++i) Stars[i]->sprite = i < rate ? FilledStar : EmptyStar;
    ConfirmBttn->interactable = true;
}

void RateMeMenu::ConfirmRating() {
    // A running m_Thanks means that a low rating is already confirmed; a second click would start
    // another wait.
    if (!Parent->IsActive() || m_Thanks.IsRunning()) return;
    if (Rating < kStarsForTheStore) {
        GameAudioController::PlayMenuBack();
        m_Thanks = StartRoutine(CloseFeedbackPopup());
    } else {
        GameAudioController::PlayMenuForward();
        OpenStorePage();
        ReturnToResults();
    }
    Analytics::LogEvent("Rate_Me", "Confirm", fmt::format("{} stars", Rating));
}

void RateMeMenu::BackButtonOnClick() {
    ReturnToResults();
}

void RateMeMenu::YesBttnClicked() {
    LogTutorialStep();
    GameAudioController::PlayMenuForward();
    OpenStorePage();
    ReturnToResults();
    Analytics::LogEvent("Rate_Me", "Click", "Yes");
}

void RateMeMenu::NoBttnClicked() {
    LogTutorialStep();
    GameAudioController::PlayMenuBack();
    ReturnToResults();
    Analytics::LogEvent("Rate_Me", "Click", "No");
}

void RateMeMenu::BeforeFirstFrame() {
    ConfirmBttn->onClick.Add(this, &RateMeMenu::ConfirmRating);
    backButton->onClick.Add(this, &RateMeMenu::BackButtonOnClick);
}

void RateMeMenu::EveryFrame() {
    // Parent is tested first, so the key is taken only while the prompt is open and is otherwise
    // left for other screens.
    if (Parent->IsActive() && Input::TakeBackKey()) BackButtonOnClick();
}

Routine RateMeMenu::CloseFeedbackPopup() {
    RateMePopup->SetActive(false);
    FeedbackPopup->SetActive(true);
    co_await GameData::waitFor3Seconds;
    ReturnToResults();
}

void RateMeMenu::ReturnToResults() {
    // Keeps a second exit from closing the chest window and opening the results again.
    if (!Parent->IsActive()) return;
    // The back key can cut the thanks short; a wait left running could later close a prompt that
    // had been shown again.
    m_Thanks.Stop();
    Parent->SetActive(false);
    // Puts the popups back to their starting state, so the next showing begins with the stars.
    FeedbackPopup->SetActive(false);
    RateMePopup->SetActive(true);
    NMenuManager::Manager->m_ChestMenu->CloseWindow();
    // Always in sight: no other screen is up that would uncover results which were pushed unseen.
    NMenuManager::Manager->OnDeathMenuShow(false);
}
