/*
 * Runs the building screen around the list of upgrades. Show fills the texts from the current
 * house and the score data and hides the runner and the character glow; Hide puts them back and
 * ends both routines. After a step, ShowMultiplierRise and HideUIForBuild each start a timed
 * routine, and changingMultiplier holds back the Back button and HomeMask until the rise has been
 * shown. CheckTutorial works the masks out afresh from the number of deaths and the steps of the
 * first house.
 */
#include "metagame/houses/UpgradeMenu.h"

#include "core/GameAudioController.h"
#include "core/GameData.h"
#include "core/PlayerData.h"
#include "core/SaveLoadJSON.h"
#include "menus/MenuHelpers.h"
#include "menus/home/MenuMain2.h"
#include "metagame/CurrencyBars.h"
#include "metagame/MultiplierRise.h"
#include "metagame/Overlays.h"
#include "metagame/houses/UpgradeUI.h"
#include "metagame/shop/MenuShop.h"
#include "platform/analytics/Analytics.h"
#include "platform/animation/Animation.h"
#include "platform/scene/Schema.h"
#include "platform/storage/Preferences.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "run/OptionalObject.h"
#include "run/csNurlaRun.h"
#include "run/player/GamePlayer.h"
#include "track/houses/ZubboRunHouses.h"

REGISTER_COMPONENT(UpgradeMenu);

namespace {

constexpr float kGapAboveBanner = 20;

int StepsOfFirstUpgrade(const ZubboRunHouses& house) {
    return house.upgrades.at(0).upgradeStep;
}

bool InHouseTutorial() {
    return PlayerData::TimesDied() == Menus::HouseTutorialDeath();
}

MenuMain2& MainMenu() {
    return *NMenuManager::Manager->m_MenuMain2;
}

void ShowRunner(bool shown) {
    SwitchIfSet(csNurlaRun::Instance->m_GamePlayer->PlayerTransform, shown);
}

}  // namespace

bool UpgradeMenu::FirstStepBuilt() {
    return StepsOfFirstUpgrade(*csNurlaRun::Instance->houses.at(0)) > 0;
}

void UpgradeMenu::Describe(Schema& schema) {
    IMenu::Describe(schema);
    FIELD(upgradeUI);
    FIELD(Back);
    FIELD(HouseName);
    FIELD(Highscore);
    FIELD(Multiplier);
    FIELD(HighscoreBox);
    FIELD(UnlockedPopup);
    FIELD(_Mask);
    FIELD(HomeMask);
    FIELD(bottomPanel);
    FIELD(Celebration);
    OPERATION(BackButtonOnClick);
    OPERATION(CoinsOnClick);
    OPERATION(GemsOnClick);
}

void UpgradeMenu::BeforeFirstFrame() {
    Back->onClick.Add(this, &UpgradeMenu::BackButtonOnClick);
    m_BottomLift.Attach(bottomPanel);
}

void UpgradeMenu::Show() {
    ShowRunner(false);
    if (MainMenu().CharacterSelectGlow && MainMenu().CharacterSelectGlow->IsActive()) {
        MainMenu().CharacterSelectGlow->SetActive(false);
        // Remembered so that Hide switches the glow back on only if it was on before.
        wasShowingGlow = true;
    }
    SwitchIfSet(Celebration, false);
    IMenu::Show();
    const ZubboRunHouses& house = *csNurlaRun::Instance->currentHouse;
    // The list makes as many rows as this count says, so it is set first.
    upgradeUI->noUpgrades = house.upgrades.size();
    upgradeUI->Show();
    HouseName->text = house.houseName;
    UpdateCoinGem();
    Highscore->text = Numbers::Grouped(GameData::BestScore);
    Multiplier->text = Numbers::Grouped(GameData::ScoreMultiplier());
    // Read once per showing, so a step bought during this visit does not stop NotePurchaseAttempt
    // from logging until the screen is shown again.
    FirstBuild = Preferences::GetInt("FirstBuild");
    CheckTutorial();
}

void UpgradeMenu::Hide() {
    // The block undoes what Show and the routines did, so a Hide while the screen is not up must
    // not run it and bring the runner back.
    if (IsPanelShowing()) {
        m_Rise.Stop();
        // A stopped routine never reaches its own last lines, so the flag and the hidden graphics
        // are reset here.
        changingMultiplier = false;
        m_HideUI.Stop();
        ShowUIAgain();
        HighscoreBox->Play("New State");
        ShowRunner(true);
        if (std::exchange(wasShowingGlow, false)) MainMenu().CharacterSelectGlow->SetActive(true);
    }
    IMenu::Hide();
}

void UpgradeMenu::OnUpdate() {
    if (!Panel->IsActiveInScene()) return;
    IMenu::OnUpdate();
    m_BottomLift.Update(kGapAboveBanner);
    Back->Object().SetActive(FirstStepBuilt() && !changingMultiplier);
}

void UpgradeMenu::UpdateCoinGem() {
    CurrencyBars().UpdateTopBar(TopBarPosition::HouseBuilding);
}

void UpgradeMenu::CheckTutorial() {
    if (Menus::UsesFirstOnboarding()) CheckGuidedTutorial();
    if (Menus::UsesSecondOnboarding()) CheckShortTutorial();
}

void UpgradeMenu::CheckGuidedTutorial() {
    const bool due = InHouseTutorial() && !FirstStepBuilt();
    _Mask->SetActive(due);
    CurrencyBars().SetButtonsActive(!due, TopBarPosition::HouseBuilding, true);
}

void UpgradeMenu::CheckShortTutorial() {
    const int deaths = PlayerData::TimesDied();
    const int steps = StepsOfFirstUpgrade(*csNurlaRun::Instance->houses.at(0));
    _Mask->SetActive(deaths == 1 && steps == 0);
    // After one death, no steps light _Mask, one step lights HomeMask once the rise is over, and
    // two or more light neither.
    HomeMask->SetActive(deaths == 1 && steps == 1 && !changingMultiplier);
}

void UpgradeMenu::NotePurchaseAttempt() {
    SwitchIfSet(MainMenu().BuildFingerTapping, false);
    if (FirstBuild != 0) return;
    if (Menus::UsesSecondOnboarding() && PlayerData::TimesDied() == 1)
        Analytics::LogEvent("menu_tutorials_1", "step", "Upgrade");
    if (Menus::UsesFirstOnboarding() && InHouseTutorial()) Analytics::LogEvent("menu_tutorials", "step", "Upgrade");
}

void UpgradeMenu::ShowMultiplierRise() {
    HighscoreBox->Play(MultiplierRise::kAnimatorState);
    // A second step within two seconds replaces the first announcement. The text is read when the
    // wait ends, so it can go from 5 straight to 7.
    m_Rise.Stop();
    m_Rise = StartRoutine(IncreaseMultiplierAfterTime());
}

Routine UpgradeMenu::IncreaseMultiplierAfterTime() {
    changingMultiplier = true;
    co_await GameData::waitFor2Seconds;
    GameAudioController::PlayHighScore();
    Multiplier->text = Numbers::Grouped(GameData::ScoreMultiplier());
    MultiplierRise::LogLevelUp();
    RestartIfSet(Celebration);
    // Cleared before CheckTutorial, because the short tutorial keeps HomeMask off while it is set.
    changingMultiplier = false;
    CheckTutorial();
}

void UpgradeMenu::HideUIForBuild() {
    m_HideUI.Stop();
    m_HideUI = StartRoutine(HideUITimer());
}

Routine UpgradeMenu::HideUITimer() {
    for (SceneObject* root : {upgradeUI->holder->Parent(), NMenuManager::Manager->HouseUnlock.Get()}) {
        if (!root) continue;
        for (ui::Graphic* graphic : root->GetAllInChildren<ui::Graphic>()) {
            // Graphics already off are not listed, so they stay off afterwards. When a second
            // build restarts the routine, those hidden by the first are still in the list and come
            // back with the second's timer.
            if (graphic->IsEnabled()) m_HiddenGraphics.push_back(graphic);
            graphic->SetEnabled(false);
        }
    }
    co_await GameData::waitFor3Seconds;
    ShowUIAgain();
}

void UpgradeMenu::ShowUIAgain() {
    // The list is emptied as it is taken, so a second call does nothing.
    for (Component* graphic : std::exchange(m_HiddenGraphics, {})) {
        if (graphic) graphic->SetEnabled(true);
    }
}

void UpgradeMenu::CoinsOnClick() {
    NMenuManager::Manager->PopMenu(false);
    NMenuManager::Manager->m_MenuShop->Show();
}

void UpgradeMenu::BackButtonOnClick() {
    // _Mask bars the way back before any overlay is tried; without it, an open overlay uses up the
    // press and the screen stays.
    if (!Panel->IsActiveInScene() || _Mask->IsActive() || Overlays::CloseAny()) return;
    if (UnlockedPopup && UnlockedPopup->IsActiveInScene()) return;
    if (InHouseTutorial()) Analytics::LogEvent("menu_tutorials", "step", "Close");
    HomeMask->SetActive(false);
    GameAudioController::PlayMenuBack();
    SaveLoadJSON::Save();
    NMenuManager::Manager->PopMenu();
}
