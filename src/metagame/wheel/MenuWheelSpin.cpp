/*
 * Runs the wheel's menu from the tap to the announcement. The tap asks for a video; `Spin` then
 * draws a prize, has the face pay and paint it, and picks an angle inside the painted segment.
 * `RotateCentreSpinner` turns the wheel to that angle frame by frame, and `AnnouncePrize` shows
 * the result. Since payment comes before the turning, stopping `m_Turning` loses only the
 * animation and the announcement.
 */
#include "metagame/wheel/MenuWheelSpin.h"

#include "core/GameAudioController.h"
#include "core/GameData.h"
#include "core/PlayerData.h"
#include "menus/MenuHelpers.h"
#include "menus/MessageBox.h"
#include "menus/home/MenuMain2.h"
#include "metagame/CurrencyBars.h"
#include "metagame/MenuTime.h"
#include "metagame/Overlays.h"
#include "platform/analytics/Analytics.h"
#include "platform/base/Clock.h"
#include "platform/scene/Schema.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "run/OptionalObject.h"
#include "services/RewardType.h"

REGISTER_COMPONENT(MenuWheelSpin);

namespace {

// 1800 degrees. Whole turns do not change where the wheel rests, so the rest angle can simply be
// added.
constexpr float kFullTurns = 5 * 360;
constexpr float kSegmentDegrees = 45;
constexpr float kPointerFlickDegrees = 22;

// Whole degrees, both ends included. LighBlue has index 4 and covers 180 to 225 degrees, and the
// wheel rests there between 190 and 210.
struct RestAngles {
    int least, most;
};

// By `SegmentColour`; well inside each segment.
constexpr std::array<RestAngles, 8> kRestAngles{
    {{10, 40}, {50, 85}, {95, 125}, {140, 170}, {190, 210}, {230, 260}, {280, 300}, {320, 350}}};

/// Degrees a second, by the degrees that are left.
float SpinSpeed(float left) {
    // The speed falls in steps of 500, 250, about 167 and 125, and never reaches zero, so the
    // wheel always arrives. A total of 2000 degrees takes about 4.5 seconds.
    constexpr float kTopSpeed = 500;
    if (left >= 150) return kTopSpeed;
    if (left >= 75) return kTopSpeed / 2;
    return left >= 25 ? kTopSpeed / 3 : kTopSpeed / 4;
}

}  // namespace

void MenuWheelSpin::Describe(Schema& schema) {
    IMenu::Describe(schema);
    FIELD(Prize);
    FIELD(TapToContinue);
    FIELD(TapToSpin);
    FIELD(TapToSpinText);
    FIELD(PrizeText);
    FIELD(spinner);
    FIELD(spinnerPos);
    FIELD(Pointer);
    FIELD(Confetti1);
    FIELD(Confetti2);
    FIELD(ChooseACard);
    FIELD(YouWon);
    OPERATION(TapToSpinOnClick);
    OPERATION(CardClicked);
}

void MenuWheelSpin::BeforeFirstFrame() {
    TapToContinue->onClick.Add(this, &MenuWheelSpin::TapToContinueOnClick);
    // Also sets `CardRewardsManager::Instance`, which the face needs to draw its decorations.
    cardRewardsManager = std::make_unique<CardRewardsManager>();
}

void MenuWheelSpin::Show() {
    // A spin that the player walked out on has been paid already.
    m_Turning.Stop();
    // A turn that was stopped never reached `AnnouncePrize`, which would have enabled the button
    // again.
    TapToSpin->interactable = true;
    NMenuManager::Manager->m_MenuMain2->Hide();
    UpdateUI();
    Analytics::LogEvent("MainMenuButtons", "ButtonClicked", "Lucky_Wheel");
    TapToSpinText->text = "CLICK THE BUTTON TO SPIN THE WHEEL!\nGOOD LUCK!";
    TapToSpinText->Object().SetActive(true);
    ShowPrize(false);
    spinner->SetLocalRotation(spinnerPos->LocalRotation());
    Pointer->SetLocalRotation(Quat());
    IMenu::Show();
}

void MenuWheelSpin::UpdateUI() {
    UpdateTopBar();
    TapToSpin->Object().SetActive(!PlayerData::hadFreeDailySpin);
    Prize.AssignSpritesEverywhere();
}

void MenuWheelSpin::UpdateTopBar() {
    CurrencyBars().UpdateTopBar(TopBarPosition::Spinner);
}

void MenuWheelSpin::TapToSpinOnClick() {
    GameAudioController::PlayMenuForward();
    Menus::WatchVideo(RewardType::SpinWheel, "spin_wheel");
}

// The order matters: the face settles the prize and its colour first, because the distance is
// derived from that colour.
Routine MenuWheelSpin::Spin() {
    co_await NextFrame{};
    GameAudioController::PlayMenuForward();
    ShowPrize(false);
    if (const auto colour = Prize.SetSpriteAndTextForReward(cardRewardsManager->GetRandomCardReward(), *PrizeText)) {
        const RestAngles rest = kRestAngles[static_cast<int>(*colour)];
        // `Range` leaves out its upper end, hence the added one: Blue gives 140 to 170 inclusive.
        distanceToSpin = Random::Range(rest.least, rest.most + 1);
    }
    // Two routines turning at once would both write `distanceTraveled`.
    m_Turning.Stop();
    m_Turning = StartRoutine(RotateCentreSpinner(distanceToSpin));
}

Routine MenuWheelSpin::RotateCentreSpinner(float distance) {
    TapToSpin->interactable = false;
    distanceTraveled = 0;
    totalDistance = distance + kFullTurns;
    while (distanceTraveled < totalDistance) {
        const float step = SpinSpeed(totalDistance - distanceTraveled) * Clock::DeltaTime();
        // The cap makes the last step land exactly on the total, whatever the frame time, and so
        // ends the loop.
        TurnTo(std::min(distanceTraveled + step, totalDistance));
        co_await NextFrame{};
    }
    Pointer->SetLocalRotation(Quat());
    AnnouncePrize();
}

void MenuWheelSpin::TurnTo(float degrees) {
    // Compares segment numbers before `distanceTraveled` is overwritten: going from 44 to 46
    // degrees changes 0 to 1 and clicks. A frame that crosses several pegs clicks once.
    const bool passesPeg = std::floor(degrees / kSegmentDegrees) != std::floor(distanceTraveled / kSegmentDegrees);
    if (passesPeg && Panel->IsActiveInScene()) GameAudioController::PlayStandardUIClick();
    distanceTraveled = degrees;
    spinner->SetLocalEulerAngles({0, 0, -degrees});
    // The fraction of a segment since the last peg. The pointer jumps to 22 degrees at the peg, is
    // down to 2.75 halfway and is nearly upright before the next.
    const float sincePeg = Repeat(degrees, kSegmentDegrees) / kSegmentDegrees;
    Pointer->SetLocalEulerAngles({0, 0, kPointerFlickDegrees * std::pow(1 - sincePeg, 3.f)});
}

void MenuWheelSpin::AnnouncePrize() {
    TapToSpin->interactable = true;
    // The button is enabled before this test, so it works again even when a run suppresses the
    // announcement.
    if (RunIsPlaying()) return;
    GameAudioController::PlayHighScoreSting();
    MessageBox::Show("SPINNER WINNER!", "You've won " + PrizeText->text + "!");
    TapToSpinText->Object().SetActive(false);
    GameAudioController::PlayCardFlipPop();
    CurrencyBars().UpdateTopBar();
    ShowPrize(true);
}

void MenuWheelSpin::ShowPrize(bool shown) {
    PrizeText->Object().SetActive(shown);
    SwitchIfSet(Confetti1, shown);
    SwitchIfSet(Confetti2, shown);
}

// Reveals the prize one frame after the card is clicked; it does not close the menu.
Routine MenuWheelSpin::DelayedExit() {
    co_await NextFrame{};
    ShowPrize(true);
}

void MenuWheelSpin::CardClicked() {
    SwitchIfSet(ChooseACard, false);
    SwitchIfSet(YouWon, true);
    GameAudioController::PlayCardFlipPop();
    StartRoutine(DelayedExit());
}

void MenuWheelSpin::BackButtonOnClick() {
    // The overlays are asked last, so a press closes one only while this menu is up and idle, and
    // that press is then spent.
    if (!Panel->IsActiveInScene() || isAnimating || Overlays::CloseAny()) return;
    GameAudioController::PlayMenuBack();
    StartRoutine(AnimatedHide());
}

Routine MenuWheelSpin::AnimatedHide() {
    // Blocks further back presses during the wait, which would otherwise pop a second menu.
    isAnimating = true;
    co_await GameData::waitForPoint3Seconds;
    isAnimating = false;
    // The currency bar may have led to the shop in the meantime.
    if (!Panel->IsActiveInScene()) co_return;
    NMenuManager::Manager->PopMenu();
    if (fromDeath) NMenuManager::Manager->DisplayLevelEndMenu();
}
