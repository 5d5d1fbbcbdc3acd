/*
 * Presents the results of a run: scores that count up, a preview of the runner, a hint on what to
 * do next and perhaps a free chest. Show() first counts the run, because the locks, the promotion,
 * the hint and the onboarding all read the number of deaths. It then builds the models, starts the
 * tally routine and applies the onboarding. The run's figures come from GameData and lasting ones
 * from PlayerData. Hide() stops the tally and removes the preview, while the per-frame methods
 * keep panels clear of the banner and the runner moving.
 */
#include "menus/results/MenuDeath.h"

#include "core/GameAudioController.h"
#include "core/GameData.h"
#include "core/PlayerData.h"
#include "core/helpers/DWUtility.h"
#include "menus/MenuHelpers.h"
#include "menus/MessageBox.h"
#include "menus/NMenuManager.h"
#include "menus/TopBarManager.h"
#include "metagame/MenuTime.h"
#include "metagame/characters/CharacterData.h"
#include "metagame/chests/Chest.h"
#include "metagame/chests/ChestManager.h"
#include "metagame/chests/MenuChests.h"
#include "metagame/houses/UpgradeGO.h"
#include "platform/analytics/Analytics.h"
#include "platform/animation/Animation.h"
#include "platform/base/Clock.h"
#include "platform/config/RemoteConfig.h"
#include "platform/math/Random.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Schema.h"
#include "platform/storage/Preferences.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/Achievements.h"
#include "progression/DailyTaskManager.h"
#include "progression/ZRMissionManager.h"
#include "run/csNurlaRun.h"
#include "run/props/HelmetControllerFootballer.h"
#include "run/props/KelvoCharaceBikeManager.h"
#include "run/props/KelvoCharacterAssetData.h"
#include "services/promotion/DWAdRenderer.h"
#include "track/houses/ZubboRunHouses.h"

using namespace Menus;

REGISTER_COMPONENT(MenuDeath);

namespace {

constexpr int kPreviewLayer = 5;
constexpr int kRunModelLayer = 9;
constexpr float kRunModelScale = 0.7f;
constexpr float kPreviewDepth = -60;
constexpr float kIdleFadeSeconds = 0.26f;
/// Whole counts a second.
constexpr float kTallyRate = 1.5f;
constexpr float kHighScorePauseSeconds = 0.6f;
/// The award missions whose counters a run can have moved.
constexpr int kAwardsOfARun[] = {4, 6, 7, 9, 10, 11, 12, 13, 14, 15};

void OpenPromoChest(Chest* chest) {
    GameAudioController::PlayStar();
    // Set before the menu opens, so that the chest in question is already known when opening
    // begins.
    ChestManager::instance->CurrentOpeningChest = chest;
    Manager().m_ChestMenu->OpenChest(chest);
}

// Tells whether the run's tokens pay for the next level of at least one powerup. Tokens and
// powerups are paired by position, so this list must keep the order of the character's powerups.
bool CanAffordAPowerup(const CharacterData& character) {
    const int tokens[] = {GameData::MagnetTokensToSpend, GameData::DoubleJumpTokensToSpend,
                          GameData::DoublerTokensToSpend, GameData::BoardTokensToSpend, GameData::BoostTokensToSpend};
    // Stops at the shorter of the two lists, so a character with fewer powerups is fine.
    for (std::size_t slot = 0; slot < std::min(std::size(tokens), character.powerups.size()); ++slot) {
        const auto& powerup = character.powerups[slot];
        // The current level is also the index of the next level's price. With three prices, levels
        // 0 to 2 can be raised and level 3 is the top.
        const bool hasNextLevel = powerup.currentLevel >= 0 && powerup.currentLevel < std::ssize(powerup.Prices);
        if (hasNextLevel && tokens[slot] >= powerup.Prices[powerup.currentLevel]) return true;
    }
    return false;
}

}  // namespace

void MenuDeath::HouseAdParts::Describe(Schema& schema) {
    FIELD(AdHolder);
    FIELD(CloseHolder);
    FIELD(AdRenderer);
}

void MenuDeath::HouseAdParts::ClickAd() const {
    AdRenderer->Click();
}

void MenuDeath::Describe(Schema& schema) {
    IMenu::Describe(schema);
    FIELD(PlayButton);
    FIELD(HomeButton);
    FIELD(ChestsButton);
    FIELD(BuildButton);
    FIELD(HouseBuildingBtn);
    FIELD(HouseBuildingBannerBttn);
    FIELD(CharacterSelectBtn);
    FIELD(CharacterSelectBtn2);
    FIELD(Free500Coins);
    FIELD(boostBttn);
    FIELD(DoubleCoinButton);
    FIELD(MainMenuBoostBttn);
    FIELD(MainMenuChestBttn);
    FIELD(MainDeathScreen);
    FIELD(MainPanel);
    FIELD(HousePanel);
    FIELD(DeathCoinsPanel);
    FIELD(FacebookPanel);
    FIELD(FacebookPanel2);
    FIELD(MissionsTab);
    FIELD(LocalLeaderboardsTab);
    FIELD(LeaderboardsTab);
    FIELD(DeathMask);
    FIELD(ChestMask);
    FIELD(PlayMask);
    FIELD(HomeOnlyMask);
    FIELD(DeathScreenChestMask);
    FIELD(Extras);
    FIELD(bottomPanel);
    FIELD(bottomPanel2);
    FIELD(bottomPanel3);
    FIELD(navPanel);
    FIELD(CharacterBikeHolder);
    FIELD(MainPanelParent);
    FIELD(ButtonPanel);
    FIELD(ScoreValue);
    FIELD(CoinsValue);
    FIELD(NewBest);
    FIELD(EnemiesFill);
    FIELD(EnemyTaskCompleteAnimator);
    FIELD(CharacterBikeManager);
    FIELD(RunModelHolder);
    FIELD(houseAd);
    // Of these operations CharactersButton_OnClick is the one that BindButtons() connects as well.
    OPERATION(CharactersButton_OnClick);
    OPERATION(ShopButtonOnClick);
    OPERATION(GoToShop);
    OPERATION(ShowDailSpin);
    OPERATION(ThousandCoinsOnClick);
    OPERATION(UpdateTimeTillResetText);
    OPERATION(CoinsOnClick);
    OPERATION(GemsOnClick);
    OPERATION(MainBtnOnClick);
    OPERATION(MissionTabOnClick);
    OPERATION(LeaderboardsTabOnClick);
    OPERATION(LocalLeaderboardsTabOnClick);
    OPERATION(HighscoresBtnOnClick);
    OPERATION(TopRunBtnOnClick);
    OPERATION(AddFriendsMethod);
    OPERATION(HideFacebook);
    OPERATION(ConnectButtonOnClick);
}

void MenuDeath::BeforeFirstFrame() {
    BindButtons();
    // Heights are taken before the first lift, as the base that LiftAboveBanner() adds to. A
    // missing panel stores 0, which keeps the indices in step with LiftedPanels().
    std::ranges::transform(LiftedPanels(), m_RestingHeights.begin(),
                           [](const SceneObject* panel) { return panel ? panel->LocalPosition().y : 0; });
}

void MenuDeath::Show() {
    csNurlaRun& world = *csNurlaRun::Instance;
    world.IsInvincible = false;
    GameAudioController::PlayMainMusic();
    world.ApplyInstantCameraTransform(CutsceneCameraTransform::ZR2_MAINMENU, false);
    SetShown(world.upgradeObjectClone, true);
    GameData::IsScoreBoosting = false;
    GameData::JustRun = false;

    // The flag outlives a Hide(), so coming back to the same results does not count the run again.
    const bool isFirstShowing = !std::exchange(m_RunCounted, true);
    if (isFirstShowing) CountRun();
    Analytics::ScreenView("Death", "MenuDeath");
    MainDeathScreen->SetActive(true);
    SetShown(DoubleCoinButton, true);
    // With no coins collected there is nothing to double, so the button shows but cannot be
    // pressed.
    DoubleCoinButton->interactable = GameData::CoinsCollectedOnRun > 0;
    // Needs the new number of deaths, and has to come before ChooseHint() because both switch the
    // house panel.
    ReleaseOnboardingLocks();
    OfferPromoChest();
    ChooseHint();

    IMenu::Show();
    LiftAboveBanner();
    IncrementAchievements();
    MakeCharacter(GameData::CharacterUsedOnRun);
    MakeRunModel();
    ShowScores();
    // Comes after ChooseHint(), so that during onboarding the house panel ends up hidden whatever
    // the hint chose.
    ApplyOnboarding(isFirstShowing);
    for (const int award : kAwardsOfARun) ZRMissionManager::Manager->UpdateMission(award);
    Manager().topBarManager->UpdateTopBar(TopBarPosition::EndOfRun);
}

// Removes the preview runner; the run model stays until MakeRunModel() replaces it.
void MenuDeath::Hide() {
    StopTally();
    Scene::Destroy(bikeOrCharacter);
    IMenu::Hide();
}

void MenuDeath::CountRun() {
    Analytics::LogEvent("run_finished", "run_finished", "run_finished");
    PlayerData::SetTimesDied(PlayerData::TimesDied() + 1);
    PlayerData::SetTotalScore(PlayerData::TotalScore() + GameData::ScoreThisRun);
    if (!PlayerData::CompletedTutorial()) PlayerData::SetCompletedTutorial(true);
    // Done for a new run only, so a player who returns to the same results finds the tab they
    // left.
    SelectTab(nullptr);
}

void MenuDeath::IncrementAchievements() {
    // The exchange uses up the flag, so showing the results again does not add the same score
    // twice.
    if (!std::exchange(GameData::ScoreChanged, false)) return;
    Achievements::AddProgressToAchievements(AchievementType::ScorePoints, GameData::ScoreThisRun);
}

void MenuDeath::OfferPromoChest() {
    constexpr std::array kPromos{&MenuDeath::FreeChestPromo, &MenuDeath::StandardChestPromo,
                                 &MenuDeath::UltimateChestPromo};
    const int promo = RemoteConfig::GetInt("free_chest_promo");
    // Settings 1 to 3 choose the free, the standard or the ultimate chest, and any other value
    // means no offer. Players still in onboarding get none either.
    if (promo < 1 || promo > std::ssize(kPromos) || PlayerData::TimesDied() <= ChestTutorialDeath()) return;
    if (DailyTaskManager::Manager->hasClaimedPromoChestToday) return;

    // The claim is checked again on the answer, since the results can be shown, and the offer
    // made, more than once before one is accepted. The exchange lets the first answer through and
    // marks the day as used. The menu may be gone by then, hence the Ref.
    const auto claim = [self = Ref(this), promo, open = kPromos[promo - 1]](MsgBoxResponse) {
        if (!self || std::exchange(DailyTaskManager::Manager->hasClaimedPromoChestToday, true)) return;
        Preferences::SetInt("PromoChestClaimed", 1);
        Analytics::LogEvent("promo_chest_recieved", "chest", promo);
        // Calls the chosen member function on this menu; setting 1 picks entry 0 of the table.
        std::invoke(open, *self);
    };
    MessageBox::Show("ZUBBO LOVES YOU!", "Have a free chest!", MsgBoxType::Okay, claim);
}

void MenuDeath::FreeChestPromo() {
    OpenPromoChest(ChestManager::instance->FreeChest);
}

void MenuDeath::StandardChestPromo() {
    OpenPromoChest(ChestManager::instance->TutorialChest);
}

void MenuDeath::UltimateChestPromo() {
    OpenPromoChest(ChestManager::instance->PremiumChest);
}

void MenuDeath::ChooseHint() {
    const ZubboRunHouses& house = *csNurlaRun::Instance->houses.at(csNurlaRun::Instance->houseID);
    // The hint is left alone once at most one upgrade remains: with 10 upgrades the code goes on
    // while 8 or fewer are complete.
    if (house.upgradesComplete + 1 >= std::ssize(house.upgrades)) return;
    // The hint is this run's: what an earlier run's hid comes back first.
    HousePanel->SetActive(true);
    DeathCoinsPanel->SetActive(true);
    // With nothing affordable the coins panel stays; with something affordable after onboarding
    // the house panel stays. During onboarding an affordable powerup leaves both on at this point.
    if (!CanAffordAPowerup(CharacterBikeManager->SelectedCharacterData())) {
        HousePanel->SetActive(false);
    } else if (PlayerData::TimesDied() > ChestTutorialDeath()) {
        DeathCoinsPanel->SetActive(false);
    }
}

void MenuDeath::MakeCharacter(int id) {
    // Show() may run again without a Hide() in between, so the old preview goes first.
    Scene::Destroy(bikeOrCharacter);
    bikeOrCharacter = &SpawnModel(CharacterBikeManager->GetCharacter(id), CharacterBikeHolder);
    bikeOrCharacter->SetLocalScale(Vec3(1));
    if (auto* animation = bikeOrCharacter->Get<Animation>()) {
        animation->Play(fmt::format("Idle_Inter{}", Random::Range(1, 5)));
    }
    // The runners either side are the likeliest to be asked for next.
    const int count = static_cast<int>(CharacterBikeManager->characters.size());
    // Neighbours wrap round at both ends: of five runners, number 0 has 4 and 1, and number 4 has
    // 3 and 0.
    for (const int neighbour : {id > 0 ? id - 1 : count - 1, id + 1 < count ? id + 1 : 0}) {
        KelvoCharacterAssetData* record = CharacterBikeManager->GetCharacter(neighbour);
        // Loaded ahead of need; a record that is missing or already loaded is passed over.
        if (record && !record->IsLoaded()) record->Load();
    }
    for (MeshRenderer* mesh : bikeOrCharacter->GetAllInChildren<MeshRenderer>()) {
        // Just the meshes with joints, that is the skinned ones, move to the preview layer; rigid
        // parts keep theirs.
        if (!mesh->joints.empty()) mesh->Object().SetLayer(kPreviewLayer);
    }
}

void MenuDeath::MakeRunModel() {
    Scene::Destroy(m_PlayerObject);
    CharacterBikeManager->ClearCharacters();
    m_PlayerObject = &SpawnModel(CharacterBikeManager->GetCharacter(GameData::CharacterUsedOnRun), RunModelHolder);
    // The board becomes a child of the runner, so the scale set on the runner below applies to
    // both.
    m_PlayerBikeObject = &SpawnModel(CharacterBikeManager->GetHoverboard(GameData::BikeUsedOnRun), m_PlayerObject);
    if (auto* helmet = m_PlayerObject->Get<HelmetControllerFootballer>())
        SetShown(helmet->OptionalItemToDisable, false);
    MoveToLayer(*m_PlayerObject, kRunModelLayer);
    m_PlayerObject->SetLocalScale(Vec3(kRunModelScale));
}

void MenuDeath::AfterEveryFrame() {
    Animation* animation = IsOnScreen(bikeOrCharacter) ? bikeOrCharacter->Get<Animation>() : nullptr;
    // The first idle is picked at random in MakeCharacter(). Whenever a clip runs out, this fades
    // into a fixed one, so the runner never freezes while on screen.
    if (animation && !animation->IsPlaying()) animation->CrossFade("Idle_Inter2", kIdleFadeSeconds);
}

void MenuDeath::ShowScores() {
    // Two tallies must not write to the same labels, so a running one is stopped before the texts
    // are set.
    StopTally();
    const bool isTallied = GameData::HasSeenDeathScreenThisRun;
    // Once the tally has been seen, the final figures appear at once; otherwise the labels start
    // from 0. The score can have a fraction, which is cut off here just as the tally's cast does
    // it.
    ScoreValue->text = Numbers::Grouped(isTallied ? std::trunc(GameData::ScoreThisRun) : 0);
    CoinsValue->text = Numbers::Grouped(isTallied ? GameData::CoinsCollectedOnRun : 0);
    SetShown(NewBest, isTallied && GameData::HitHighscore);
    if (!isTallied) m_Tally = StartRoutine(TallyScores());
}

// Stopping the routine skips the call at its end that silences the counting sound, so that is done
// here. Nothing happens if no tally is running.
void MenuDeath::StopTally() {
    if (!m_Tally.IsRunning()) return;
    m_Tally.Stop();
    GameAudioController::StopScoreTally();
}

// Counts up the score, then the distance, then the coins, one after the other, with the record's
// fanfare after the score if there is one.
Routine MenuDeath::TallyScores() {
    // Read now: doubling the coins during the tally empties the run's count.
    const int coins = GameData::CoinsCollectedOnRun;
    co_await GameData::waitForPoint4Seconds;
    co_await CountUp(static_cast<int>(GameData::ScoreThisRun), ScoreValue, 1);
    if (GameData::HitHighscore) {
        SetShown(NewBest, true);
        GameAudioController::PlayHighScore();
        for (float waited = 0; waited < kHighScorePauseSeconds; waited += UnpausedDelta()) {
            co_await GameData::waitForEndOfFrame;
        }
    } else {
        GameAudioController::PlayScoreTallyEnd();
    }
    // The distance has no label here: its count is heard and takes its time, but changes no text.
    co_await CountUp(GameData::DistanceThisRun, nullptr, 0);
    GameAudioController::PlayScoreTallyEnd();
    co_await CountUp(coins, CoinsValue, 0);
    GameAudioController::PlayScoreTallyEnd();
    // Set at the very end, so a tally cut short by Hide() starts over at the next showing.
    GameData::HasSeenDeathScreenThisRun = true;
}

/// Jumps to the total from `snapWithin` short of it. The label is optional.
Routine MenuDeath::CountUp(int total, Ref<ui::Text> label, int snapWithin) {
    GameAudioController::StopScoreTally();
    GameAudioController::PlayScoreTally();
    // The wider type keeps a step past a total near the limit of int from overflowing. A total of
    // 0 skips the loop and leaves the label as it was.
    for (std::int64_t shown = 0; shown < total;) {
        // The step is a share of the total: 3000 at 60 frames a second moves by about 75 a frame,
        // so large totals take about two thirds of a second whatever their size. A total of 20
        // would give half a count, cut to 0, so the minimum of 1 keeps the loop moving.
        shown += std::max(1, static_cast<int>(total * Clock::DeltaTime() * kTallyRate));
        // Also catches overshoot: 105 of 100 is set back to 100, which ends the loop after this
        // frame.
        if (shown >= total - snapWithin) shown = total;
        if (label) label->text = Numbers::Grouped(shown);
        co_await GameData::waitForEndOfFrame;
    }
    GameAudioController::StopScoreTally();
}

void MenuDeath::OnUpdate() {
    IMenu::OnUpdate();
    if (IsPanelShowing()) {
        // Repeated at each update because the banner can appear or vanish while the results are
        // open.
        LiftAboveBanner();
    } else if (!IsBannerShowing()) {
        // With the panel closed, the holder goes back to its resting place once no banner is
        // showing.
        CharacterBikeHolder->SetLocalPosition({0, 0, kPreviewDepth});
    }
}

void MenuDeath::LiftAboveBanner() {
    const float lift = IsBannerShowing() ? csNurlaRun::PaddedBannerHeight() : 0;
    const std::array panels = LiftedPanels();
    for (std::size_t i = 0; i < panels.size(); ++i) {
        // Always counted from the resting height, so repeated calls do not add up: a panel resting
        // at 10 with a lift of 90 stays at 100, and returns to 10 when the banner goes.
        if (panels[i]) SetLocalHeight(*panels[i], m_RestingHeights[i] + lift);
    }
    // The preview rises along with the coins panel; with that panel off it stays at height 0.
    CharacterBikeHolder->SetLocalPosition({0, DeathCoinsPanel->IsActive() ? lift : 0, kPreviewDepth});
}

// Slides the main panel and the buttons to their offsets, waits as long as the tweens take and
// then runs the action, which may be empty. Each panel ends at a horizontal position of 0 and
// keeps its depth.
Routine MenuDeath::AnimatedHide(std::function<void()> finishAction) {
    const auto slide = [](SceneObject* panel, int height) {
        DWUtility::TweenPositionEaseInOut(panel, TWEEN_POSITION_TIME, Vec3(0, height, panel->LocalPosition().z));
    };
    slide(MainPanelParent, Main_Panel_Y_Offset);
    slide(ButtonPanel, Button_Panel_Y_Offset);
    co_await WaitSeconds(TWEEN_POSITION_TIME);
    if (finishAction) finishAction();
}
