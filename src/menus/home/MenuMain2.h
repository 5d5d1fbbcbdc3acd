#pragma once

#include "menus/IMenu.h"

class HouseHolderUI;
class MVAdRewards;

/// The main menu, at the bottom of the stack. Each showing decides anew which buttons a new player may use yet.
class MenuMain2 : public IMenu {
public:
    MenuMain2();
    void Describe(Schema& schema) override;

    void Show() override;
    void Hide() override;
    void OnUpdate() override;
    void OnBackButtonPressed() override;
    void StartCameraTransition() override;

    void TapToPlayOnClick();
    void DailyButtonOnClick();
    void CharactersButtonOnClick();
    void MissionsButtonOnClick();
    void MissionPageOnClick();
    void SettingsButtonOnClick();
    void StatsPageOnClick();
    void LeaderboardsOnClick();
    void MoreGamesOnClick();
    /// Opens house building.
    void ShopButtonOnClick();
    void WatchVideoBttnClick();
    void FreeStuffOnClick();
    /// Opens the wheel.
    void MysteryCardOnClick();
    void MonthlyPopupOnClick();
    void BoardsOnClick();
    void ShowHoverboardsPopup();
    void ShowSalePopup();
    void EventsOnClick();
    void ChangeAnimation(const std::string& name);
    void OnQuitButtonPressed();

    // The house carousel

    void HouseLeftOnClick() { StepCarousel(-1, "HouseLeft"); }
    void HouseRightOnClick() { StepCarousel(1, "HouseRight"); }
    void CloseHouseComingSoonPopup() { HouseLeftOnClick(); }
    void SetHouseArrows();
    /// Buys the locked house in view with keys.
    void UnlockCurrentHouse();
    void ShowHouseUnlocked(const std::string& name, TexturePtr picture);
    /// Starts a run from the newly unlocked house, as its character.
    void GoToHouse();

    Ref<ui::Button> TapToPlay, Daily, Characters, CharacterPopup, BoardsButton, MissionButton, LeaderboardPageButton,
        WatchVideoBttn, eventsButton, SpinWheelButton, ChestsButton, houseLeftButton, houseRightButton,
        HouseUnlockEarlyBttn;
    /// The house-building button.
    Ref<ui::Button> Shop;
    Ref<ui::Image> WatchVideoRewardIcon, NewUnlockHouseShowcase;
    TexturePtr Gems, Chest;
    Ref<ui::Text> HighscoreTextBack, NewUnlockHouseName, HouseLockedPrice;

    Ref<SceneObject> HoverboardPanel, SalePopup, SettingsObject;
    Ref<SceneObject> houseHolder, HouseUnlockParent, HouseLockedHolder, HouseComingSoonPopup;
    /// Onboarding highlights: of the building button, the chests button and the character button.
    Ref<SceneObject> Mask, ChestMask, PowerupMask;
    Ref<SceneObject> FirstTimeFinger, BuildFingerTapping, CharacterSelectGlow, mvAdRewardShimmer;
    Ref<SceneObject> CharacterSelectNotification, BuildingNotification, SpinNotification, CalenderNotification;
    /// The lesser buttons, which appear only once the onboarding leaves the player free.
    std::vector<Ref<SceneObject>> Extras;
    Ref<MVAdRewards> mvAdRewards;

    int timesShown = 0;
    /// The runner's model was built since the menu was last hidden.
    bool createdCharacter = false;
    bool hasOpenedCharSelect = false;
    int IsFirstCharUpgrade = 0;
    Vec3 origSettingePos;
    Vec3 UpOffset{0, 5, 1};

private:
    static constexpr const char* kLastHouseKey = "LastSelectedHouse";

    void BeforeFirstFrame() override;
    void WhenQuitting() override;

    void PrepareEvent();
    void ShowWatchVideoOffer();
    void ShowNotifications();
    void UnlockNextHouseOnceBuilt();
    void AskToQuit();

    void ApplyOnboarding();
    void SetAllButtons(bool clickable);
    void ShowExtras(bool shown);
    void ApplyFirstStartGate();
    void ApplyTutorialGate();
    void ApplySecondTutorialGate();

    void MoveToSavedHouse();
    void ViewSlot(int slot);
    void StepCarousel(int slots, const char* buttonName);
    HouseHolderUI& Strip() const;
};
