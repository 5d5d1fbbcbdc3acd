// The manager's dealings with the run, the HUD and the saved record.

#include "menus/NMenuManager.h"

#include "core/GameAudioController.h"
#include "core/GameData.h"
#include "core/Inventory.h"
#include "core/PlayerData.h"
#include "menus/MenuHelpers.h"
#include "menus/hud/MenuPlay.h"
#include "menus/results/MenuDeath.h"
#include "platform/render/ParticleEffect.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Tween.h"
#include "progression/Achievements.h"
#include "progression/Mission.h"
#include "run/csNurlaRun.h"

namespace {

// The tween and the wait in FadeWhiteBack share this length, so the sheet is switched off when its
// fade is over and not during it.
constexpr float kWhiteFadeSeconds = 0.2f;

}  // namespace

// The saved values are loaded before the run starts, and the HUD is pushed last. From the main
// menu alone, the stack becomes main menu, HUD.
void NMenuManager::PlayGame() {
    GameData::DeathRocketUsedThisRun = false;
    LoadGameData();
    csNurlaRun::Instance->StartNewGame();
    DisplayPlayMenu();
}

// Unlike PlayGame this leaves the menu stack untouched, so the HUD does not come up by itself.
void NMenuManager::RestartGame() {
    GameData::DeathRocketUsedThisRun = false;
    LoadGameData();
    csNurlaRun::Instance->RunAgain();
}

// LeaveShop relies on the state being MainMenu by the time it shows the main menu after a death.
void NMenuManager::EndGame() {
    csNurlaRun::Instance->EndGame();
    GameData::GameState = GameState::MainMenu;
    CloseResurrectionWhiteBack();
}

void NMenuManager::ResetPlay() {
    m_MenuPlay->Reset();
    m_MenuDeath->Reset();
    // The last run may have ended with the program.
    Mission::ResetOneRunMissions();
}

// The check keeps a repeated call from popping one menu too many, which on the last entry would
// end the program. The countdown starts only after the pop has shown the menu beneath.
void NMenuManager::ResumeGame() {
    if (!GameData::IsPaused) return;
    PopMenu();
    SetPlayResumeCountdown();
}

// The routine is started on the HUD, not on the manager. While its countdown label is on screen,
// DisplayPauseMenu refuses to open the pause menu.
void NMenuManager::SetPlayResumeCountdown() {
    m_MenuPlay->StartRoutine(m_MenuPlay->WaitForPauseResume());
}

void NMenuManager::OnResurrectionUsed() {
    Mission::AddProgressToMissions(MissionType::Revive, 1);
    Achievements::AddProgressToAchievements(AchievementType::Resurrect, 1);
}

void NMenuManager::OpenResurrectionWhiteBack() {
    // A closing fade that is still waiting would switch the sheet off at its end. If it began at 0
    // s and this one at 0.1 s, the sheet would vanish at 0.2 s, halfway through the new fade.
    m_WhiteFade.Stop();
    m_WhiteFade = StartRoutine(FadeWhiteBack(1));
}

void NMenuManager::CloseResurrectionWhiteBack() {
    m_WhiteFade.Stop();
    // FadeWhiteBack begins by activating the sheet, so without this check EndGame would bring it
    // up even after a run in which it was never opened.
    if (Menus::IsOnScreen(ResurrectionWhiteBack)) m_WhiteFade = StartRoutine(FadeWhiteBack(0));
}

// The sheet must be active before the tween starts. Afterwards it stays active for opacity 1 and
// is switched off for 0.
Routine NMenuManager::FadeWhiteBack(float opacity) {
    ResurrectionWhiteBack->SetActive(true);
    ui::TweenOpacity(*ResurrectionWhiteBack, kWhiteFadeSeconds, opacity);
    co_await WaitSeconds(kWhiteFadeSeconds);
    ResurrectionWhiteBack->SetActive(opacity > 0);
}

void NMenuManager::PlayCameraSmoke() {
    CameraSmoke->SetActive(true);
    if (auto* smoke = CameraSmoke->GetInChildren<ParticleEffect>()) smoke->Restart();
}

// clang-format off
void NMenuManager::UpdateCoinDisplay() { m_MenuPlay->UpdateCoinDisplay(); }
void NMenuManager::UpdateMultiplier() { m_MenuPlay->UpdateMultiplier(); }
void NMenuManager::UpdateGliderDisplay(PlayerState state, float seconds) { m_MenuPlay->UpdateGliderDisplay(state, seconds); }
void NMenuManager::ShowGliderDisplay() { m_MenuPlay->ShowGliderMeter(); }
void NMenuManager::HideGliderMeter() { m_MenuPlay->HideGliderMeter(); }
void NMenuManager::ShowTapGlider() { m_MenuPlay->ShowHillTutorial(); }
void NMenuManager::HideTapGlider() { m_MenuPlay->HideHillTutorial(); }
void NMenuManager::ShowTiltGlider() { m_MenuPlay->ShowGliderTutorial(); }
void NMenuManager::HiderTiltGlider() { m_MenuPlay->HideGliderTutorial(); }
void NMenuManager::TapGlider(PlayerState state) { m_MenuPlay->TapGlider(state); }
void NMenuManager::ShowDeathRocketTilt() { m_MenuPlay->ShowDeathRocketTilt(); }
void NMenuManager::HideDeathRocketTilt() { m_MenuPlay->HideDeathRocketTilt(); }
void NMenuManager::OnDeathOccurred() { m_MenuPlay->HidePauseButton(); }
void NMenuManager::OnHideStartingConsumables() { m_MenuPlay->ShowPause(); }
void NMenuManager::SendLetterNotification() { m_MenuPlay->DisplayLetterNotification(); }
// clang-format on

void NMenuManager::SendNotification(const std::string& title, const std::string& message) {
    m_MenuPlay->ShowNotification(title, message);
}

// Both compare with the stored balance, which Inventory reads for a currency.
NMenuManager::PurchaseResult NMenuManager::CanSpendAmountAndPurchase(int moneyVal) {
    // A failed payment returns before the sound, so the shop sound is heard only once the coins
    // have been paid.
    if (!Inventory::TryPay(Goods::Coins, moneyVal, Cover::Reaching)) return PurchaseResult::NO_CURRENCY;
    GameAudioController::PlayShopUpgrade();
    return PurchaseResult::HAS_ENOUGH_GOLD;
}

NMenuManager::PurchaseResult NMenuManager::CanSpendGemAmountAndPurchase(int gemVal) {
    if (!Inventory::TryPay(Goods::Gems, gemVal, Cover::Reaching)) return PurchaseResult::NO_CURRENCY;
    GameAudioController::PlayShopUpgrade();
    return PurchaseResult::HAS_ENOUGH_GEMS;
}

// The three options are overwritten with the stored ones. As PlayGame and RestartGame come through
// here, an option changed only in GameData is lost at the next run unless SaveGameData was called
// first.
void NMenuManager::LoadGameData() {
    GameData::LoadSavedData();
    GameData::OptionSensitivity = PlayerData::Sensitivity();
    GameData::OptionSoundVolume = PlayerData::Sound();
    GameData::OptionMusicVolume = PlayerData::Music();
}

void NMenuManager::SaveGameData() {
    PlayerData::SetSensitivity(GameData::OptionSensitivity);
    PlayerData::SetSound(GameData::OptionSoundVolume);
    PlayerData::SetMusic(GameData::OptionMusicVolume);
}
