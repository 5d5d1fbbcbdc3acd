#pragma once

#include <functional>
#include <vector>

#include "menus/IMenu.h"
#include "metagame/characters/CharacterData.h"

class AdvancedScrollView;
class Animator;
class HoverboardData;
class KelvoCharaceBikeManager;

/// The screen on which the player looks at, buys and equips characters and hoverboards: two tabs, each a snapping list
/// whose centred entry is shown as a live model.
class MenuCharacterSelect : public IMenu {
public:
    enum class currencyType { Coins, CharacterTokens, PremiumCurrency };

    struct CharacterSelectCharacterData {
        void Describe(Schema& schema);
        bool isCharacterOwned(int cid) const;

        int CharacterId = 0;
    };

    struct CharacterSelectBikeData {
        void Describe(Schema& schema);
        bool isBikeOwned(int cid) const;

        int BikeId = 0;
    };

    /// The characters' list begins with the five of the houses, last first, and then goes on in id order.
    static int CharacterAtPosition(int position);
    static int PositionOfCharacter(int id);

    /// Tells the player when the answer is no.
    static bool CanAfford(currencyType currency, float price);
    /// Against coins or character tokens; a negative price is one in tokens.
    static bool CanAffordNoPopups(bool coinNotGem, float price);
    /// Pays for a locked character, unlocks it and grants its multiplier bonus; or tells the player why not.
    static bool BuyCharacter(CharacterData& character, int costume);
    /// Makes an owned character the selection, with its power-up levels, and flushes the store.
    static void EquipCharacter(const CharacterData& character, int costume);

    void Describe(Schema& schema) override;
    void Show() override;
    void OnBackButtonPressed() override;

    void BackButtonOnClick();
    void CharactersOnClick();
    void BikesOnClick();
    void AwardsOnClick();
    void ToggleStats();
    void UpdateCoinsAndGems();
    /// Between two runs the lower row offers only to run again.
    void ShowInbetweenRunLower();
    void HideInbetweenRunLower();
    /// Leaves this screen, or the missions screen that shares its tabs, for the next run.
    void RunFromCharSelect();

    void MakeCharacter(int id);
    void MakeBike(int id);
    void SetUpUpgrades(int id);
    /// Shows the name, and the price or state, of a character or a board.
    void SetEquipText(int id, bool FromCharacter);

    void EquipButtonPress() { EquipOnPress(false); }
    /// Equips the entry that is shown, buying it first if it is locked.
    void EquipOnPress(bool fromDoubleClick);
    void WatchVideoPress();
    /// Refreshes `isCharacterAffordable`.
    void CanAffordAnyCharacter();
    /// Announces the bonus of a character that has just been bought.
    Routine MultiplierChange();

    // The entries that are shown, which need not be the equipped ones.
    int prevCharSelected = -1, prevBikeSelected = -1;
    int prevCharacterCostumeSelected = -1, prevBikeCostumeSelected = -1;
    bool bikesSelected = false;
    bool statsShowing = false;
    bool isCharacterAffordable = false;
    int characterRewardID = 0;  ///< The shown character's place among those that videos unlock.
    bool m_Animating = false;   ///< Never set: leaving the screen has no animation to wait for.
    Ref<SceneObject> bikeOrCharacter;

    Ref<KelvoCharaceBikeManager> CharacterBikeManager;
    std::vector<CharacterSelectCharacterData> CharacterDataArray;
    std::vector<CharacterSelectBikeData> BikeDataArray;
    /// By id: the marks of the equipped entry and of the locked ones.
    std::vector<Ref<SceneObject>> CharacterTicks, HoverboardTicks, CharacterLocks, HoverboardLocks;
    Ref<AdvancedScrollView> CharacterScroll, BikeScroll;

    Ref<ui::Button> ScrollLeft, ScrollRight, ScrollLeftHoverboard, ScrollRightHoverboard;
    Ref<ui::Button> BackButton, Characters, Characters2, Bikes, Bikes2, Awards, showStats;
    Ref<ui::Button> EquipButton, EquipButtonHoverboard, WatchVideoEquipButton;
    Ref<ui::Text> SelectedName, SelectedDescription, MultiplierText, watchVideoCharacterText;
    Ref<ui::Text> HoverboardName, HoverboardDescription;
    /// The price or state of the shown entry. A label keeps its text where a state does not concern it; the
    /// second of a pair follows the first.
    Ref<ui::Text> PriceOrEquipped, PriceOrEquipped2, EquipText, EquipText2, EquipTextHoverboard;
    Ref<ui::Text> PriceOrEquippedHoverboard;  ///< The price of the last locked board shown.
    Ref<ui::Text> CurMultiplier, HighScoreText;
    Ref<SceneObject> CoinIcon, PremiumCurrencyIcon, IAPCurrencyIcon;  ///< Coins, character tokens, keys.
    Ref<SceneObject> HBCoinIcon, HBPremiumCurrencyIcon;               ///< Coins, keys.
    Ref<SceneObject> CharactersBackground, HoverboardObject;          ///< The two tabs' pages.
    Ref<SceneObject> CharacterHolder, CharacterBikeHolder;            ///< Where their models stand.
    Ref<SceneObject> EquippedTick, HoverboardEquippedTick, LowerButtons, InbetweenRunLowerButtons, powerPanel;
    Ref<SceneObject> CharacterExhibit;  ///< Steps aside for the stat panel.
    Ref<SceneObject> Celebration;       ///< Switched on anew by every purchase.
    TexturePtr charBlueBttn, charPinkBttn, boardBlueBttn, boardPinkBttn;
    Ref<Animator> MultiplierScoreDropdown;
    /// In the order of a character's power-up slots.
    std::vector<CharacterData::StatRow> StatRows;

private:
    void BeforeFirstFrame() override;
    void EveryFrame() override;

    /// Runs `finishAction` at once.
    Routine AnimatedHide(std::function<void()> finishAction);
    void SelectTab(bool boards);
    void FollowCharacterList();
    void FollowBoardList();
    void KeepModelMoving();
    void DestroyModel();
    void SetCharacterText(CharacterData& character);
    void SetBoardText(HoverboardData& board);
    /// Shows the video button if videos unlock the character.
    bool OfferVideo(const CharacterData& character);
    void EquipShownCharacter();
    void EquipShownBoard();
};
