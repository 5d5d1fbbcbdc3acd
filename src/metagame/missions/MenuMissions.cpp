/*
 * Runs the awards page on top of the mission tabs it inherits. Show refreshes the awards, draws
 * their rows and settles finished missions; OnUpdate then compares the rows with what they were
 * last drawn from and redraws those that changed. Navigation goes through NMenuManager, for the
 * daily tasks only after the page has slid away. An active InBetweenLowerButtons is the sole mark
 * of being between two runs. Show and the back button both read it, so the lower row has to be
 * switched before Show.
 */
#include "metagame/missions/MenuMissions.h"

#include "core/GameAudioController.h"
#include "metagame/CurrencyBars.h"
#include "metagame/Overlays.h"
#include "metagame/characters/MenuCharacterSelect.h"
#include "platform/render/Texture.h"
#include "platform/scene/Schema.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/ZRMissionLabel.h"
#include "progression/ZRMissionManager.h"

REGISTER_COMPONENT(MenuMissions);

void MenuMissions::Describe(Schema& schema) {
    MissionScreen::Describe(schema);
    FIELD(BackObject);
    FIELD(MissionsObject);
    FIELD(DailyTaskObject);
    FIELD(AchievementsObject);
    FIELD(LowerButtons);
    FIELD(InBetweenLowerButtons);
    FIELD(bottomPanel);
    FIELD(Notification);
    FIELD(BackButton);
    FIELD(Characters);
    FIELD(Boards);
    FIELD(Awards);
    FIELD(TierOneTrophy);
    FIELD(TierTwoTrophy);
    FIELD(TierThreeTrophy);
    FIELD(TierFourTrophy);
    FIELD(LockedTier);
    FIELD(CoinsReward);
    FIELD(GemsReward);
    FIELD(KeysReward);
    FIELD(MissionLabels);
    OPERATION(DailyTaskButtonOnClick);
    OPERATION(CoinsOnClick);
    OPERATION(GemsOnClick);
    OPERATION(RunFromMissions);
    OPERATION(UpdateAllMissionTabs);
}

void MenuMissions::BeforeFirstFrame() {
    // Has to run while the objects are still where the scene put them, because these positions
    // become the resting places of the slides.
    RecordPlaces({BackObject, MissionsObject, DailyTaskObject, AchievementsObject});
    BackButton->onClick.Add(this, &MenuMissions::BackButtonOnClick);
    Characters->onClick.Add(this, &MenuMissions::CharactersOnClick);
    Boards->onClick.Add(this, &MenuMissions::BoardsOnClick);
    m_BottomLift.Attach(bottomPanel);
}

void MenuMissions::Show() {
    Characters->interactable = Boards->interactable = true;
    Awards->interactable = false;
    ZRMissionManager::Manager->UpdateMissions();
    IMenu::Show();
    CheckUpdates();
    // Does more than redraw: finished missions are settled here and the player's data is saved.
    UpdateAllMissionTabs();
    UpdateCoinGem();
    CurrencyBars().SetButtonsActive(!InBetweenLowerButtons->IsActive(), TopBarPosition::Missions, false);
}

void MenuMissions::OnUpdate() {
    if (!Panel->IsActiveInScene()) return;
    IMenu::OnUpdate();
    m_BottomLift.Update();
    CheckUpdates();
}

void MenuMissions::CheckUpdates() {
    const auto& awards = ZRMissionManager::Manager->Missions;
    // Awards and labels are paired by index, so the shorter list sets the number of rows. Resizing
    // keeps the states of existing rows.
    m_Rows.resize(std::min(awards.size(), MissionLabels.size()));
    bool anyReady = false;
    for (std::size_t i = 0; i < m_Rows.size(); ++i) {
        const ZubboRunMission::ZRTierDetails* tier = awards[i]->OpenTier();
        const RowState state{awards[i]->CurrentTier, tier ? tier->CurrentProgession : 0, tier && tier->ReadyToClaim};
        // The exchange stores the new state and returns the old one. A new row holds tier -1,
        // which no real tier equals, so it is drawn the first time; after that an unchanged row
        // costs one comparison per frame.
        if (std::exchange(m_Rows[i], state) != state) DrawRow(*MissionLabels[i], *awards[i]);
        anyReady |= state.ready;
    }
    Notification->SetActive(anyReady);
}

void MenuMissions::DrawRow(ZRMissionLabel& row, ZubboRunMission& award) const {
    const ZubboRunMission::ZRTierDetails* tier = award.OpenTier();
    const bool ready = tier && tier->ReadyToClaim;
    // An award without an open tier, or with a goal of 0, counts as full, which also avoids
    // dividing by zero. Progress 10 of 40 gives 0.25 and "25%"; 50 of 40 is clamped to 1.
    const float share = tier && tier->Goal > 0 ? Clamp01(static_cast<float>(tier->CurrentProgession) / tier->Goal) : 1;
    row.Object().SetActive(award.CanProgress());
    row.MissionName->text = award.MissionName;
    row.MissionText->text = tier ? tier->MissionText : "You've fully completed this award! Good Job!";
    row.MissionProgression->text = Numbers::Fixed(share * 100, 0) + "%";
    row.Progression->fillAmount = share;
    row.Notif->Object().SetActive(ready);
    row.CollectBtn->Object().SetActive(ready);
    DrawTrophies(row, award);

    // The reward's label shares a holder with the picture of its currency.
    SceneObject& reward = *row.MissionReward->Object().Parent();
    reward.SetActive(tier);
    if (!tier) return;
    row.MissionReward->text = std::to_string(tier->RewardAmount);
    // Indexed by the numeric value of MissionReward, so this order must follow that enum: coins,
    // gems, keys.
    const std::array currencies{CoinsReward, GemsReward, KeysReward};
    reward.GetInChildren<ui::Image>()->sprite = currencies[static_cast<int>(tier->MissionReward)];
}

void MenuMissions::DrawTrophies(ZRMissionLabel& row, const ZubboRunMission& award) const {
    const std::array trophies{TierOneTrophy, TierTwoTrophy, TierThreeTrophy, TierFourTrophy};
    const std::array<ui::Image*, trophies.size()> small{row.TierOne, row.TierTwo, row.TierThree, row.TierFour};
    // A finished award may have a CurrentTier past the last trophy; with 4 the clamp keeps the
    // fourth one, index 3.
    row.MainTrophy->sprite = trophies[std::clamp<int>(award.CurrentTier, 0, trophies.size() - 1)];
    for (int tier = 0; tier < std::ssize(small); ++tier) {
        // With CurrentTier 2 the first two show their own trophies and the others the locked
        // picture. An award of three tiers hides the fourth.
        small[tier]->sprite = tier < award.CurrentTier ? trophies[tier] : LockedTier;
        small[tier]->Object().SetActive(tier < std::ssize(award.MissionTiers));
    }
}

void MenuMissions::UpdateCoinGem() {
    CurrencyBars().UpdateTopBar(TopBarPosition::Missions);
}

void MenuMissions::BackButtonOnClick() {
    // The order matters: overlays are only closed while this page is showing, and a press that
    // closes one goes no further. Between runs the button does not leave the page.
    if (!Panel->IsActiveInScene() || Overlays::CloseAny() || InBetweenLowerButtons->IsActive()) return;
    GameAudioController::PlayMenuBack();
    NMenuManager::Manager->DisplayMainMenu();
}

void MenuMissions::CharactersOnClick() {
    NMenuManager::Manager->DisplayCharacterSelect();
}

void MenuMissions::BoardsOnClick() {
    NMenuManager::Manager->DisplayCharacterSelect();
    // Boards are a tab of the character screen, so that screen is opened first and then switched
    // over.
    NMenuManager::Manager->m_MenuCharacterSelect->BikesOnClick();
}

void MenuMissions::DailyTaskButtonOnClick() {
    if (MissionsAnimating) return;
    StartRoutine(AnimatedHide([this] {
        // The slide takes 0.4 seconds, in which the page may have been closed by other means;
        // PopMenu would then act on a menu other than this one.
        if (!Panel->IsActiveInScene()) return;
        NMenuManager::Manager->PopMenu();
        NMenuManager::Manager->DisplayDailyTaskMenu();
    }));
}

void MenuMissions::CoinsOnClick() {
    NMenuManager::Manager->DisplayShopMenu(NMenuManager::coin, "Missions");
}

void MenuMissions::GemsOnClick() {
    NMenuManager::Manager->DisplayShopMenu(NMenuManager::gem, "Missions");
}

void MenuMissions::RunFromMissions() {
    NMenuManager::Manager->m_MenuCharacterSelect->RunFromCharSelect();
}

void MenuMissions::ShowInbetweenRunLower() {
    LowerButtons->SetActive(false);
    InBetweenLowerButtons->SetActive(true);
}

void MenuMissions::HideInbetweenRunLower() {
    LowerButtons->SetActive(true);
    InBetweenLowerButtons->SetActive(false);
}
