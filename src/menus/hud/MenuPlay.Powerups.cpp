// The HUD's power-up bars.

#include "menus/hud/MenuPlay.h"

#include "core/GameData.h"
#include "menus/NMenuManager.h"
#include "platform/base/Clock.h"
#include "platform/scene/Schema.h"
#include "platform/ui/Image.h"
#include "run/player/GamePlayer.h"

void MenuPlay::PowerupFill::Describe(Schema& schema) {
    FIELD(PowerupFillImage);
    FIELD(Holder);
    FIELD(Magnet);
    FIELD(DoubleJump);
    FIELD(ScoreMutliplier);
    FIELD(CoinMultiplier);
    FIELD(Helmet);
}

void MenuPlay::PowerupFill::Reset() {
    for (PowerupFill& bar : NMenuManager::Manager->m_MenuPlay->PowerupFills) bar.EndPowerup();
}

void MenuPlay::PowerupFill::ShowPowerup(float length, PowerUpType type) {
    currentPowerupType = type;
    Active = true;
    baseTime = length;
    curTime = 0;
    ShowIcons();
}

// Type and times stay as they were. Shows also tests Active, so the old type of an ended bar
// matches nothing.
void MenuPlay::PowerupFill::EndPowerup() {
    Active = false;
    ShowIcons();
}

void MenuPlay::PowerupFill::ShowIcons() {
    Holder->SetActive(Active);
    Magnet->SetActive(Shows(PowerUpType::Magnet));
    DoubleJump->SetActive(Shows(PowerUpType::DoubleJump));
    ScoreMutliplier->SetActive(Shows(PowerUpType::ScoreMultiplier));
    CoinMultiplier->SetActive(Shows(PowerUpType::CoinMultiplier));
    Helmet->SetActive(Shows(PowerUpType::Helmet));
}

void MenuPlay::PowerupFill::Update(PlayerState runnerState) {
    // Time counts only while the game is playing, so a pause or the countdown after it takes
    // nothing off a power-up.
    if (!Active || GameData::GameState != GameState::Playing) return;
    // The helmet's time stands still while the runner flies.
    if (currentPowerupType == PowerUpType::Helmet && runnerState == PlayerState::Flying) return;
    curTime += Clock::DeltaTime();
    // Tested before the division: a length of zero ends here and never becomes a divisor. With 2.5
    // of 10 seconds passed, the bar below stands at 0.75.
    if (curTime >= baseTime) return EndPowerup();
    PowerupFillImage->fillAmount = 1 - curTime / baseTime;
}

void MenuPlay::ActivatePowerup(PowerUpType type, float length) {
    // A bar that already shows this kind is looked for first, so a second magnet refills the
    // magnet's bar and does not take another. Only then is the first free bar used.
    auto bar = std::ranges::find_if(PowerupFills, [type](const PowerupFill& fill) { return fill.Shows(type); });
    if (bar == PowerupFills.end()) bar = std::ranges::find(PowerupFills, false, &PowerupFill::Active);
    if (bar != PowerupFills.end()) bar->ShowPowerup(length, type);
}

void MenuPlay::DeactivatePowerup(PowerUpType type) {
    for (PowerupFill& bar : PowerupFills) {
        if (bar.Shows(type)) bar.EndPowerup();
    }
}

void MenuPlay::UpdatePowerups() {
    for (PowerupFill& bar : PowerupFills) bar.Update(m_PlayerObject->currentPlayerState);
}
