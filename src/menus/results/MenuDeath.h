#pragma once

#include <array>
#include <functional>
#include <optional>

#include "menus/IMenu.h"
#include "platform/device/DateTime.h"

class DWAdRenderer;
class KelvoCharaceBikeManager;

namespace Morvanix {
class Leaderboards;
}

/// The results of a run, with its offers and the first steps of the onboarding.
class MenuDeath : public IMenu {
public:
    struct HouseAdParts {
        void Describe(Schema& schema);
        void ClickAd() const;

        Ref<SceneObject> AdHolder, CloseHolder;
        Ref<DWAdRenderer> AdRenderer;
    };

    /// When the thousand-coins offer comes back; none before it has been taken.
    static inline std::optional<DateTime> VideoResetTime;

    void Describe(Schema& schema) override;

    void Show() override;
    void Hide() override;
    void OnUpdate() override;
    void OnBackButtonPressed() override { HomeButtonOnClick(false); }

    /// A new run has begun, whose results are still to be counted.
    void Reset() { m_RunCounted = false; }
    void MakeCharacter(int id);
    void IncrementAchievements();
    void FreeChestPromo();
    void StandardChestPromo();
    void UltimateChestPromo();
    /// Adds the run's knocked-down enemies to the total; each fifty earn a chest.
    Routine ProcessNewEnemyHits();
    Routine AnimatedHide(std::function<void()> finishAction);

    // Ways on

    void PlayButtonOnClick();
    /// `ButtonClicked` is false for the back key and the other buttons that pass through the main menu.
    void HomeButtonOnClick(bool ButtonClicked);
    /// Opens the chests.
    void UnlockButtonOnClick();
    void BoostsBttnClicked();
    void BuildButtonOnClick();
    void CharactersButton_OnClick();
    void ShopButtonOnClick();
    void GoToShop();
    void ShowDailSpin();

    // Videos

    void FreeCoins();
    /// The free coins were paid, and are not offered again.
    void CoinsRewarded();
    void DoubleCoinsOnClick();
    void ThousandCoinsOnClick();
    void UpdateTimeTillResetText();
    void CoinsOnClick();
    void GemsOnClick();

    // Tabs

    void MainBtnOnClick();
    void MissionTabOnClick();
    void LeaderboardsTabOnClick();
    void LocalLeaderboardsTabOnClick();
    void HighscoresBtnOnClick();
    void TopRunBtnOnClick();
    void AddFriendsMethod();
    void HideFacebook();
    void ConnectButtonOnClick();

    Ref<ui::Button> PlayButton, HomeButton, ChestsButton, BuildButton, HouseBuildingBtn, HouseBuildingBannerBttn,
        CharacterSelectBtn, CharacterSelectBtn2, Free500Coins, boostBttn, DoubleCoinButton;
    /// Buttons of the main menu, which this screen presses for the player.
    Ref<ui::Button> MainMenuBoostBttn, MainMenuChestBttn;
    Ref<SceneObject> MainDeathScreen, MainPanel, HousePanel, DeathCoinsPanel, FacebookPanel, FacebookPanel2;
    Ref<SceneObject> MissionsTab, LocalLeaderboardsTab, LeaderboardsTab;
    /// Onboarding highlights. The first two lie on the main menu, where the player is sent next.
    Ref<SceneObject> DeathMask, ChestMask, PlayMask, HomeOnlyMask, DeathScreenChestMask;
    /// Buttons that appear only once the onboarding is over.
    std::vector<Ref<SceneObject>> Extras;
    /// Lifted clear of an advert banner.
    Ref<SceneObject> bottomPanel, bottomPanel2, bottomPanel3, navPanel;
    Ref<SceneObject> CharacterBikeHolder, MainPanelParent, ButtonPanel;
    Ref<ui::Text> ScoreValue, CoinsValue;
    /// Shown once the tally has reached a new best score.
    Ref<SceneObject> NewBest;
    Ref<ui::Image> EnemiesFill;
    Ref<Animator> EnemyTaskCompleteAnimator;
    Ref<KelvoCharaceBikeManager> CharacterBikeManager;
    /// Where the run's character and board are kept; only `bikeOrCharacter` is on show.
    Ref<SceneObject> RunModelHolder;
    HouseAdParts houseAd;

    Ref<SceneObject> bikeOrCharacter, m_PlayerObject, m_PlayerBikeObject;
    /// The stored "FirstDeath": the onboarding has sent the player home.
    int firstDeath = 0;
    bool canClickThousand = true;
    int Main_Panel_Y_Offset = 30;
    int Button_Panel_Y_Offset = -30;

private:
    void BeforeFirstFrame() override;
    void AfterEveryFrame() override;

    void BindButtons();
    void CountRun();
    void OfferPromoChest();
    void ChooseHint();
    void MakeRunModel();
    void ShowScores();
    Routine TallyScores();
    Routine CountUp(int total, Ref<ui::Text> label, int snapWithin);
    void StopTally();
    void LiftAboveBanner();
    /// None is the summary.
    void SelectTab(const SceneObject* chosen);
    Morvanix::Leaderboards& TurnToLeaderboards(const char* buttonName);

    void ReleaseOnboardingLocks();
    void ApplyOnboarding(bool isFirstShowing);
    // The two variants of the onboarding. Each says whether this is its first step.
    bool GuideFirstRuns();
    bool GuideToChest();
    void GuideAfterEnemyHits();
    void AwardEnemyChest();

    std::array<SceneObject*, 4> LiftedPanels() const { return {bottomPanel, bottomPanel2, bottomPanel3, navPanel}; }

    std::array<float, 4> m_RestingHeights{};
    RoutineHandle m_Tally;
    bool m_RunCounted = false;
    bool m_LockedByOnboarding = false;
    bool m_FreeCoinsPaid = false;
};
