/*
 * Runs the HUD during a run. Show fills in the counts and chooses between the boost buttons and
 * the pause button, which take turns: ShowPowerups hides the pause button, and ShowPause sends the
 * boosts away. OnUpdate then keeps the score, the prompts, the power-up bars and the reward timer
 * current, rewriting number texts only when ShownNumber reports a change. A pause hands over to
 * the pause menu, and WaitForPauseResume is the way back, setting the game state and the sounds
 * going again after its count.
 */
#include "menus/hud/MenuPlay.h"

#include "core/AudioManager.h"
#include "core/EditorTestRun.h"
#include "core/GameAudioController.h"
#include "core/GameData.h"
#include "core/Inventory.h"
#include "core/PlayerData.h"
#include "core/helpers/DWUtility.h"
#include "menus/MenuHelpers.h"
#include "menus/NMenuManager.h"
#include "menus/home/MenuEvents.h"
#include "metagame/shop/MenuBoost.h"
#include "platform/analytics/Analytics.h"
#include "platform/animation/Animation.h"
#include "platform/base/Clock.h"
#include "platform/device/TimeSpan.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Schema.h"
#include "platform/text/Numbers.h"
#include "platform/text/Strings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Tween.h"
#include "run/csNurlaRun.h"
#include "run/player/GamePlayer.h"
#include "services/PluginInterface.h"
#include "services/rewards/MVTimedRewards.h"
#include "track/level/DWTile.h"
#include "track/stCell.h"

using namespace Menus;
using Morvanix::Rewards::MVTimedRewards;

REGISTER_COMPONENT(MenuPlay);

namespace {

/// A price that the player cannot pay, so that a press that does nothing is no surprise.
constexpr Color kUnaffordablePrice = Color::Hex(0xff8080);
/// Metres within which the boosts are on offer.
constexpr int kBoostOfferDistance = 20;
constexpr float kBoostButtonSeconds = 0.5f;
constexpr float kKeyFlashSeconds = 1;
/// Canvas units between the advert banner and the HUD.
constexpr float kBannerGap = 20;

// A player who keeps crashing at once gets a slower game, a step at a time.
constexpr int kEarlyDeathsTolerated = 6;
constexpr float kSlowDownStep = 0.033f;
// The last scale from which a step is still taken, not the lowest one reached: from here one more
// step leads to 0.802.
constexpr float kLastTimeScaleToLower = 0.835f;

void LogPress(const char* button) {
    Analytics::LogEvent("InGameButtons", "ButtonClicked", button);
}

bool IsOnTutorialTile() {
    const stCell* cell = GameData::PlayerCurrentCell.get();
    return cell && cell->TileDefinition && Strings::Contains(cell->TileDefinition->Name, "Tutorial");
}

/// More coins than the price, as on the boosts panel.
bool CanBuyBoost() {
    return Inventory::Covers(Goods::Coins, MenuBoost::kBoostPrice, Cover::Exceeding);
}

// On false nothing has been logged or paid, so callers can simply return. They must not start the
// boost before this returns true.
bool BuyBoost(const char* item) {
    if (!CanBuyBoost()) return false;
    Analytics::Spend("Coins", item, MenuBoost::kBoostPrice);
    Inventory::Pay(Goods::Coins, MenuBoost::kBoostPrice);
    return true;
}

void ShowBoostCaption(ui::Text& caption, const ui::Image* coin, int stock) {
    caption.text = stock > 0 ? "USE" : std::to_string(MenuBoost::kBoostPrice);
    caption.color = stock > 0 || CanBuyBoost() ? Colors::White : kUnaffordablePrice;
    SetShown(coin, stock <= 0);
}

// Growing from zero also brings back a button that HidePowerupButtons has shrunk to nothing.
void PopIn(SceneObject& button) {
    button.SetActive(false);
    button.SetActive(true);
    button.SetLocalScale(Vec3(0));
    DWUtility::TweenScaleEaseInOut(&button, kBoostButtonSeconds, Vec3(1));
}

}  // namespace

void MenuPlay::Powerup::Describe(Schema& schema) {
    FIELD(PowerupButtonObject);
    FIELD(PowerupButton);
    FIELD(SuperBoost);
}

void MenuPlay::Describe(Schema& schema) {
    IMenu::Describe(schema);
    FIELD(ScoreText);
    FIELD(CoinText);
    FIELD(ChavsText);
    FIELD(ScoreMultiplierText);
    FIELD(NumberOfBoardsText);
    FIELD(ResumeCountdownLabel);
    FIELD(CurrentTile);
    FIELD(PauseButton);
    FIELD(HoverboardBtn);
    FIELD(eventToken);
    FIELD(portalAnim);
    FIELD(tokenText);
    FIELD(NewChestCollected);
    FIELD(Chest1);
    FIELD(Chest2);
    FIELD(Chest3);
    FIELD(bottomPanel);
    FIELD(Powerup1);
    FIELD(Powerup2);
    FIELD(SuperBoostBttnText);
    FIELD(ScoreBoostBttnText);
    FIELD(ScoreBoostAmount);
    FIELD(SuperBoostBttnImage);
    FIELD(ScoreBoostBttnImage);
    FIELD(PowerupFills);
    FIELD(keysScore);
    FIELD(timerText);
    FIELD(rewardAmount);
    FIELD(timerBar);
    FIELD(keySprite);
    FIELD(stopwatchSprite);
    FIELD(keyRewardAnim);
    FIELD(keyFlash);
    FIELD(tutorial);
    FIELD(TutorialLeftArrow);
    FIELD(TutorialRightArrow);
    FIELD(TutorialDownArrow);
    FIELD(TutorialUpArrow);
    FIELD(FingerTap);
    FIELD(tutorialText);
    FIELD(endTutorialTime);
    FIELD(NotificationObject);
    FIELD(NotificationTitle);
    FIELD(NotificationDescription);
    FIELD(NotificationDropDownPos);
    FIELD(OrigNotificationPos);
    FIELD(WoDBack);
    FIELD(WoDFront);
    FIELD(PauseWoDBack);
    FIELD(PauseWoDFront);
    FIELD(LetterPrefab);
    FIELD(WoDBackColour);
    FIELD(WoDFrontColour);
    OPERATION(ShowRocketPowerupButton);
}

void MenuPlay::BeforeFirstFrame() {
    PauseButton->onClick.Add(this, &MenuPlay::PauseButtonOnClick);
    HoverboardBtn->onClick.Add(this, &MenuPlay::ActivateHoverboard);
    m_PlayerObject = Scene::FindComponent<GamePlayer>();
    // Hides the holder and icons of each bar, whatever the scene shows, until a power-up starts
    // one.
    for (PowerupFill& bar : PowerupFills) bar.EndPowerup();
    SetShown(CurrentTile, EditorTestRun::IsInTestingMode);
    MVTimedRewards::AddGiveRewardListener(*this, [this] { GiveTimedReward(); });
    MakeLetters(m_LettersBack, *WoDBack);
    MakeLetters(m_LettersFront, *WoDFront);
    MakeLetters(m_PauseLetters, *PauseWoDFront);
}

void MenuPlay::Reset() {
    startedShowGlide = false;
    SetShown(FingerTap, false);
    // The text doubles as state. A "Great Job!" left from an earlier run would make
    // PraiseAtTutorialEnd return at once.
    tutorialText->text.clear();
}

void MenuPlay::Show() {
    IMenu::Show();
    keysScore->text = std::to_string(GameData::CurrencyThree);
    const MVTimedRewards& ladder = *MVTimedRewards::Instance;
    // After the last reward the index equals the size of the list, and there is no amount to read.
    if (ladder.currentReward < std::ssize(ladder.timedRewards)) {
        rewardAmount->text = fmt::format("x{}", ladder.timedRewards[ladder.currentReward].amount);
    }
    // An older watch is stopped first, so that no more than one waits for the banner.
    m_BannerWatch.Stop();
    if (showBanner && PluginInterface::AdsInstance()->AdsCreated() == MorvanixAdManager::CreationStatus::Created) {
        m_BannerWatch = StartRoutine(ShowBanner());
    }
    SlowDownAfterEarlyDeaths();
    ClearNotifications();
    UpdateCoinDisplay();
    UpdateMultiplier();
    NumberOfBoardsText->text = std::to_string(GameData::HelmetQuantity());
    // In a pause the choice of buttons is left to WaitForPauseResume, which makes it after the
    // count.
    if (GameData::GameState == GameState::Playing) ShowBoostsOrPause();
    SetShown(HoverboardBtn, false);
    const MenuEvents& events = *Manager().m_EventsMenu;
    eventToken->SetActive(events.EventActive && !events.isComplete);
}

void MenuPlay::SlowDownAfterEarlyDeaths() {
    const int earlyDeaths = csNurlaRun::Instance->m_GamePlayer->timesDiedEarly;
    // Up to six early deaths the game runs at full speed, which also takes back an earlier
    // slowdown.
    if (earlyDeaths <= kEarlyDeathsTolerated) return Clock::SetTimeScale(1);
    Analytics::LogEvent("Died", fmt::format("{} Times", earlyDeaths), "Slowed Down Time");
    constexpr float kRoundingSlack = 1e-4f;
    // Repeated subtraction of 0.033 does not land exactly on 0.835. Five steps down from 1 come to
    // about that, and the slack makes sure that the sixth is still taken. At 0.802 the test fails
    // and the speed stays there.
    if (Clock::TimeScale() >= kLastTimeScaleToLower - kRoundingSlack) {
        Clock::SetTimeScale(Clock::TimeScale() - kSlowDownStep);
    }
}

void MenuPlay::ShowBoostCaptions() {
    ShowBoostCaption(*SuperBoostBttnText, SuperBoostBttnImage, GameData::SuperBoostQuantity());
    ShowBoostCaption(*ScoreBoostBttnText, ScoreBoostBttnImage, GameData::ScoreBoostQuantity());
}

// From 20 metres on, the pause button is offered; before that, the boosts. A player still in the
// tutorial gets neither but cannot be hurt, until PraiseAtTutorialEnd takes the protection off.
void MenuPlay::ShowBoostsOrPause() {
    ShowBoostCaptions();
    if (GameData::DistanceThisRun >= kBoostOfferDistance) {
        ShowPause();
    } else if (PlayerData::CompletedTutorial()) {
        ShowPowerups();
    } else {
        csNurlaRun::Instance->IsInvincible = true;
    }
}

Routine MenuPlay::ShowBanner() {
    while (!IsBannerShowing()) co_await NextFrame();
    SetLocalHeight(*bottomPanel, -csNurlaRun::PaddedBannerHeight() - kBannerGap);
}

void MenuPlay::OnUpdate() {
    IMenu::OnUpdate();
    // The box is active only while DropDownNotification has the flag set, so notices need no
    // switching of their own.
    NotificationObject->SetActive(currentlyShowingNotification);
    UpdatePowerups();
    // Compared in whole points: going from 1204.1 to 1204.4 leaves the text alone.
    if (m_ShownScore.Changes(std::llround(GameData::ScoreThisRun))) {
        ScoreText->text = Numbers::Grouped(GameData::ScoreThisRun);
    }
    UpdateTutorial();
    const bool offersBoost = Powerup1.PowerupButtonObject->IsActive() || Powerup2.PowerupButtonObject->IsActive();
    // A player who has never died gets no boosts. The test is made here, each frame, so it holds
    // whichever method brought the buttons up.
    if (offersBoost && PlayerData::TimesDied() < 1) {
        Powerup1.PowerupButtonObject->SetActive(false);
        Powerup2.PowerupButtonObject->SetActive(false);
    }
    UpdateRewardTimer();
}

// The timer has two modes: counting towards the next reward, or resting after the last one until
// the ladder starts again. The same bar and text serve both, with a key and amount for the first
// and a stopwatch for the second.
void MenuPlay::UpdateRewardTimer() {
    const MVTimedRewards& ladder = *MVTimedRewards::Instance;
    const bool isResting = ladder.currentReward >= std::ssize(ladder.timedRewards);
    const float passed = isResting ? ladder.resetTimer : ladder.timer;
    // The list may be indexed only when not resting, as the index is then past its end.
    const float length = isResting ? ladder.resetTimerMax : ladder.timedRewards[ladder.currentReward].time;
    timerBar->fillAmount = passed / length;

    // Held at zero, in case the timer has run past its length before the reward is given.
    const int seconds = static_cast<int>(std::max(length - passed, 0.f));
    // Resting seconds are stored as negatives, 0 as -1 and 30 as -31, so they never equal a
    // reward's seconds. A change of mode at the same count is thus still seen, and the icons
    // switch with it.
    if (!m_ShownRewardSeconds.Changes(isResting ? -1 - seconds : seconds)) return;
    // With 95 seconds left, a reward reads 01:35 and a rest 00:01:35.
    const TimeSpan left(0, 0, seconds);
    timerText->text = isResting ? fmt::format("{:02}:{:02}:{:02}", left.Hours(), left.Minutes(), left.Seconds())
                                : fmt::format("{:02}:{:02}", left.Minutes(), left.Seconds());
    SetShown(keySprite, !isResting);
    SetShown(rewardAmount, !isResting);
    SetShown(stopwatchSprite, isResting);
}

void MenuPlay::UpdateCoinDisplay() {
    if (m_ShownCoins.Changes(GameData::CoinsCollectedOnRun)) {
        CoinText->text = Numbers::Grouped(GameData::CoinsCollectedOnRun);
    }
    const int cards = PlayerData::CurrentChestCards();
    if (m_ShownCards.Changes(cards)) ChavsText->text = fmt::format("{} / {}", cards, GamePlayer::kCardsPerChest);
}

void MenuPlay::UpdateMultiplier() {
    const int multiplier = GameData::ScoreMultiplier();
    if (m_ShownMultiplier.Changes(multiplier)) ScoreMultiplierText->text = fmt::format("x{}", multiplier);
}

// Called through the listener that BeforeFirstFrame adds. It only celebrates, with a sound, a
// flash that fades to white and a clip; the count of keys is not touched here.
void MenuPlay::GiveTimedReward() {
    GameAudioController::PlayGemReward1();
    keySprite->color = keyFlash;
    ui::TweenColor(keySprite->Object(), kKeyFlashSeconds, Colors::White);
    keyRewardAnim->Play("KeyRewardAnim");
}

bool MenuPlay::PowerupsActive() const {
    return IsOnScreen(Powerup1.PowerupButtonObject);
}

void MenuPlay::ShowPowerups() {
    // A withdrawal still under way would switch the buttons off again after they have popped in.
    m_BoostWithdrawal.Stop();
    SetShown(PauseButton, false);
    const auto offer = [this](const Powerup& boost, void (MenuPlay::*handler)()) {
        // This runs again with each offer. Removing the handler first keeps it from being added
        // twice, which would run it twice for one press.
        boost.PowerupButton->onClick.Remove(this, handler);
        boost.PowerupButton->onClick.Add(this, handler);
        PopIn(*boost.PowerupButtonObject);
    };
    offer(Powerup1, &MenuPlay::SuperBoostButtonOnClick);
    offer(Powerup2, &MenuPlay::ScoreBoostButtonOnClick);
}

void MenuPlay::ShowRocketPowerupButton() {
    // A press must no longer use or buy a super boost. ShowPowerups adds the handler again for the
    // next offer.
    Powerup1.PowerupButton->onClick.Remove(this, &MenuPlay::SuperBoostButtonOnClick);
    SetShown(Powerup1.SuperBoost, false);
    PopIn(*Powerup1.PowerupButtonObject);
}

void MenuPlay::ShowPause() {
    // Once the button is up, further calls change nothing, so the withdrawal is not started over.
    // A player who has never died is not given the button here.
    if (IsOnScreen(PauseButton) || PlayerData::TimesDied() <= 0) return;
    SetShown(PauseButton, true);
    SetShown(HoverboardBtn, true);
    m_BoostWithdrawal.Stop();
    m_BoostWithdrawal = StartRoutine(HidePowerupButtons());
    PauseShowLetters();
}

void MenuPlay::HidePauseButton() {
    SetShown(PauseButton, false);
}

Routine MenuPlay::HidePowerupButtons() {
    DWUtility::TweenScaleEaseInOut(Powerup1.PowerupButtonObject, kBoostButtonSeconds, Vec3(0));
    DWUtility::TweenScaleEaseInOut(Powerup2.PowerupButtonObject, kBoostButtonSeconds, Vec3(0));
    // Waits for as long as the tweens take, as a button switched off sooner would vanish before it
    // has shrunk.
    co_await WaitSeconds(kBoostButtonSeconds);
    Powerup1.PowerupButtonObject->SetActive(false);
    Powerup2.PowerupButtonObject->SetActive(false);
}

// Stock is used before coins. The press is logged in any case, but the boost starts only after one
// has been taken from stock or paid for, and a second press during a boost costs nothing.
void MenuPlay::SuperBoostButtonOnClick() {
    LogPress("Superboost");
    if (GameData::IsSuperBoosting) return;
    if (GameData::SuperBoostQuantity() > 0) {
        Analytics::LogEvent("Boost", "Used", "Headstart");
        Inventory::UseInRun(Goods::SuperBoosts);
    } else {
        if (!BuyBoost("boost_headstart")) return;
        PlayerData::SetPortalBoostsUsed(PlayerData::PortalBoostsUsed() + 1);
    }
    GameData::IsSuperBoosting = true;
    Powerup1.PowerupButtonObject->SetActive(false);
    // Paying may leave too few coins for the other boost, so both captions are worked out again.
    ShowBoostCaptions();
}

void MenuPlay::ScoreBoostButtonOnClick() {
    LogPress("Scoreboost");
    if (GameData::IsScoreBoosting) return;
    if (GameData::ScoreBoostQuantity() > 0) {
        Analytics::LogEvent("Boost", "Used", "Scoreboost");
        Inventory::UseInRun(Goods::ScoreBoosts);
    } else if (!BuyBoost("boost_score")) {
        return;
    }
    GameData::IsScoreBoosting = true;
    // With a multiplier of 3 and a bonus of 5 this stores 8. The flag tested at the top keeps a
    // second press from adding the bonus again. MenuPause::MainMenuButtonOnClick sets it back to
    // 1.
    GameData::InnerScoreMultiplier = GameData::ScoreMultiplier() + GameData::ScoreBoostBonus;
    UpdateMultiplier();
    if (ScoreBoostAmount) ScoreBoostAmount->text = std::to_string(GameData::ScoreBoostQuantity());
    Powerup2.PowerupButtonObject->SetActive(false);
    ShowBoostCaptions();
}

void MenuPlay::ActivateHoverboard() {
    LogPress("Hoverboard");
    m_PlayerObject->ActivateHoverboard();
}

void MenuPlay::PauseButtonOnClick() {
    LogPress("Pause");
    // The state test also turns away a press during the countdown, when the game is not yet
    // playing, so the pause menu cannot open over it.
    if (m_PlayerObject->currentPlayerState != PlayerState::Dead && GameData::GameState == GameState::Playing) {
        Manager().DisplayPauseMenu();
    }
}

void MenuPlay::OnBackButtonPressed() {
    // On a tutorial tile the back button does nothing, which keeps it from interrupting a lesson.
    if (IsOnScreen(Panel) && !IsOnTutorialTile()) PauseButtonOnClick();
}

bool MenuPlay::IsRunnerOnScreen() const {
    return IsOnScreen(Panel) && m_PlayerObject && m_PlayerObject->currentPlayerState == PlayerState::Running;
}

void MenuPlay::WhenFocused(bool focused) {
    // Losing focus counts as a press of the pause button, with the same log entry and the same
    // tests.
    if (!focused && IsRunnerOnScreen() && GameData::PlayerCurrentCell) PauseButtonOnClick();
}

void MenuPlay::WhenPaused(bool) {
    if (IsRunnerOnScreen()) Manager().DisplayPauseMenu();
}

// Counts down on the frozen run. The state stays as the pause left it until the last lines, so the
// power-up bars hold still and pause presses are refused meanwhile.
Routine MenuPlay::WaitForPauseResume() {
    constexpr float kShrinkSeconds = 0.6f;
    SetShown(PauseButton, false);
    SceneObject& label = ResumeCountdownLabel->Object();
    label.SetActive(true);
    for (int count = 3; count > 0; --count) {
        ResumeCountdownLabel->text = std::to_string(count);
        GameAudioController::PlayCountdown();
        label.SetLocalScale(Vec3(3));
        DWUtility::TweenScaleEaseInOut(&label, kShrinkSeconds, Vec3(1));
        co_await GameData::waitForPoint7Seconds;
    }
    GameAudioController::PlayCountdownGo();
    label.SetActive(false);

    if (GameData::DistanceThisRun >= kBoostOfferDistance && !IsOnTutorialTile()) {
        // Boost buttons that were still on offer go as the pause button comes.
        ShowPause();
        // ShowPause returns early for a player who has never died, so the button hidden at the
        // start is brought back here in any case.
        SetShown(PauseButton, true);
    } else if (PlayerData::CompletedTutorial()) {
        ShowPowerups();
    }
    // Takes back the three things that MenuPause::Show stopped: the state, the audio channels and
    // the obstacle sounds. One left out would stay paused for the rest of the run.
    GameData::GameState = GameState::Playing;
    AudioManager::Manager->ResumeAll();
    csNurlaRun::Instance->PauseObstacleAudio(false);
}
