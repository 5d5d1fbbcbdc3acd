#pragma once

#include <array>
#include <vector>

#include "menus/IMenu.h"
#include "metagame/chests/Chest.h"

/// The chests screen, which takes the main menu's place without entering the menu stack, and the window in which a
/// chest is opened, which can lie over any screen.
class MenuChests : public IMenu {
public:
    /// One reward card of the opening window.
    struct RewardCard {
        void Describe(Schema& schema);

        Ref<SceneObject> Card;
        Ref<ui::Text> Text, Name;
        Ref<ui::Image> Icon;
    };

    void Describe(Schema& schema) override;
    void Show() override;
    void OnBackButtonPressed() override { BackButtonPressed(false); }

    /// Only the button on the screen leaves it while a tutorial overlay shows.
    void BackButtonPressed(bool fromButton);
    void OpenChestsWindow();
    /// Lays out the held chests, and makes the first of them the one to unlock.
    void AssignChestInfo();
    void CheckEarlyUnlockCost();
    /// Starts the first chest's timer, or opens it when it is ready.
    void ButtonOpenChest();
    void OpenChestEarly();
    /// The prices are the remote ones, whatever `cost` says.
    void BuyStandardChest(int cost);
    void BuyPremiumChest(int cost);
    void WatchVideoForChest();
    void AwardFreeChest();
    /// Awards it in the next frame.
    Routine GiveFreeChest();
    void WordHuntBtnClick();
    void StatsBtnClick();

    /// Pays the chest's cards and plays its opening; a standard chest whose timer has not run starts it instead.
    void OpenChest(Chest* chest);
    /// Plays the opening of the first held chest, if it is ready or `force` is set, and pays nothing.
    void OpenChest(bool force);
    void GiveReward(const ChestReward::SubReward& reward, int amount);
    /// The continue button: turns up the next card, or closes the window after the last.
    void CloseChestOpeningWindow();
    /// At any moment: the cards have been paid already.
    void CloseWindow();

    Ref<ui::Button> Back, OpenWindow, statsMenu, wordHuntMenu;
    Ref<ui::Button> OpenNowButton, OpenEarlyNonPopupButton;
    Ref<ui::Button> FreeChestBttn, PaidChestUnlockBtn, KeyChestUnlockBtn;
    Ref<SceneObject> LowerPanel;  ///< The timer and its buttons.
    Ref<SceneObject> EmptyHint;   ///< Stands in for them while no chest is held.
    Ref<SceneObject> mask;        ///< The tutorial overlay on the open button.
    Ref<SceneObject> HomeMask;    ///< The tutorial overlay on the way back.
    Ref<ui::Image> MainChestIcon, FirstChest, SecondChest, ThirdChest, FreeChestBttnImage;
    Ref<ui::Image> UnlockFill;
    Ref<ui::Text> StandardChestAmount, UltimateChestAmount, OpenEarlyAmountText;
    Ref<ui::Text> OpenNowText, OpenEarlyNonPupupText, FreeChestBttnText;

    Ref<SceneObject> ChestOpeningWindow, TapToContinue, ChestSpawnArea, thisSpawn;
    Ref<SceneObject> ChestOpeningFree, ChestOpeningStandard, ChestOpeningUltimate, ChestOpeningTutorial,
        ChestOpeningRateMe;
    Ref<ui::Button> ClickToContinueButton;
    Ref<ui::Text> ChestTitle;
    std::array<RewardCard, 4> RewardCards;
    std::vector<std::string> RewardNames;  ///< By `SubRewardType`.
    Ref<SceneObject> ThankYouCard;         ///< Turned up by a chest without cards.

    int StandardChestPrice = 0;  ///< Coins.
    int UltimateChestPrice = 0;  ///< Keys.
    int EarlyUnlockCost = 0;     ///< Keys.
    int rewardNumber = 0;        ///< Cards turned up beyond the first.

private:
    void BeforeFirstFrame() override;
    void EveryFrame() override;

    static bool InChestTutorial();

    void Open();
    void ReadPrices();
    void Refresh();
    void RefreshButtons();
    void RefreshFreeChestButton();
    void RefreshUnlock();

    void PlayOpening(Chest& chest, const std::vector<ChestReward::SubReward>& cards);
    SceneObject* OpeningTemplate(Chest::ChestType kind) const;
    Routine ShowChestRewards();
    Routine WaitAndEnable();
    void ResetWindow();
    void ContinueTutorial();

    Chest::ChestType m_OpenedKind = Chest::ChestType::Free;
    int m_CardCount = 0;
    RoutineHandle m_Reveal;
};
