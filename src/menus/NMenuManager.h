#pragma once

#include <vector>

#include "menus/IMenuManager.h"

class DWConsentForm;
class HoverboardPopup;
class IMenu;
class MenuBoost;
class MenuCardCharacterUnlock;
class MenuCharacterSelect;
class MenuChests;
class MenuDailyTask;
class MenuDeath;
class MenuEvents;
class MenuFreeCoinGem;
class MenuFreeGift;
class MenuHighScore;
class MenuLeaderboard;
class MenuMain;
class MenuMain2;
class MenuMissions;
class MenuMissionsComplete;
class MenuOptions;
class MenuPause;
class MenuPlay;
class MenuResurrection;
class MenuShop;
class MenuStats;
class MenuWheelSpin;
class TopBarManager;
class UpgradeMenu;
enum class PlayerState : int;

namespace Morvanix {
class MorvanixMoreGamesManager;
}

/// Keeps the stack of menus, starts and ends runs, and passes the run's news on to the HUD.
///
/// Only the top menu is ticked and given the back key. That happens after every other component's update, so a screen
/// outside the stack that takes the key itself (`Input::TakeBackKey`) always comes first.
class NMenuManager : public IMenuManager {
public:
    enum class PurchaseResult { HAS_ENOUGH_GOLD, HAS_ENOUGH_GEMS, NO_CURRENCY };

    // What `DisplayShopMenu` is asked for.
    static constexpr int neither = 0;
    static constexpr int gem = 1;
    static constexpr int coin = 2;

    static inline Ref<NMenuManager> Manager;

    NMenuManager();
    void Describe(Schema& schema) override;

    // The stack. Pushing the menu that is already on top does nothing.

    /// Hides the top menu and shows this one.
    void PushMenu(IMenu* menu);
    /// Leaves the top menu visible beneath this one.
    void PushMenuNoHide(IMenu* menu);
    /// The menu stays unseen until a pop uncovers it.
    void PushDontShowMenu(IMenu* menu);
    /// Shows a menu, with or without music as it wishes, and leaves the stack alone.
    void ShowMenu(IMenu* menu);
    void PopMenu() override;
    /// Ends the program when there is no next menu to show.
    void PopMenu(bool showNextMenu);
    /// Hides nothing: the caller hides its own panel.
    void ClearToMainMenu();
    /// Shows a shop or character screen that lies just beneath the top again.
    void CheckShop();
    /// None when the stack is empty.
    IMenu* TopMenu() const;
    /// Closes the shop, however it was opened: back to the pause menu during a run, else to the main menu.
    void LeaveShop();
    /// Closes the first that is open of the hoverboard popup, the settings and the dialog; false when none is.
    bool CloseOverlay();

    // Screens

    void DisplayMainMenu() override;
    void DisplayPlayMenu() override;
    /// Ignored during the resurrection prompt and the resume countdown.
    void DisplayPauseMenu() override;
    void OpenResurrectionMenu();
    void DisplayLevelEndMenu() override;
    void ShowDeathMenu() { DisplayLevelEndMenu(); }
    void DisplayCharacterSelect() override;
    void DisplayMissionsMenu() override;
    void DisplayDailyTaskMenu() override;
    void DisplayStats();
    void DisplayLeaderboards();
    void DisplayUpgrades();
    void DisplayEventsMenu();
    void DisplayMoreGames();
    void DisplayMenuWheelSpin() override;
    void DisplayMenuCardCharacterUnlock(TokenType unlockedCharacterType) override;
    // These three replace the top menu; with `gotMysteryBox` the new one waits unseen.
    void DisplayMissionCompleteMenu(bool gotMysteryBox) override;
    void DisplayMenuHighScore(bool gotMysteryBox) override;
    void OnDeathMenuShow(bool gotMysteryBox);
    /// `coin` and `gem` offer a video for that currency; anything else opens the shop.
    void DisplayShopMenu(int coinOrGem, const std::string& screenFrom = {},
                         std::function<void()> coinUpdate = {}) override;
    /// Offers a video for a mystery card.
    void DisplayFreeCoinsGemsMenu() override;
    // These two pairs work outside the stack.
    void DisplaySettingsMenu() override;
    void HideSettingsMenu();
    void DisplayConsentForm();
    void HideConsentForm();
    void DisplayMoreCoinsMenu() override {}
    void AlertToMoreCoinsScreen() { DisplayMoreCoinsMenu(); }
    void DisplayFriendsMenu() override {}

    TopBarManager* GetTopBar() const { return topBarManager; }
    MenuPlay* GetMenuPlay() const { return m_MenuPlay; }
    MenuMain2* GetMainMenu2() const { return m_MenuMain2; }
    MenuCharacterSelect* GetCharacterSelect() const { return m_MenuCharacterSelect; }
    MenuDailyTask* GetDailyTaskMenu() const { return m_MenuDailyTask; }
    UpgradeMenu* GetUpgradeMenu() const { return m_UpgradeMenu; }
    MenuResurrection* GetResMenu() const { return m_MenuResurrection; }

    // The run

    void PlayGame();
    /// The caller arranges the screens.
    void RestartGame();
    void EndGame();
    void ResetPlay();
    void ResumeGame();
    void SetPlayResumeCountdown();
    void OnResurrectionUsed();
    /// Fade a white sheet over the run and away again, to cover the swap of the track at a revive.
    void OpenResurrectionWhiteBack();
    void CloseResurrectionWhiteBack();
    void PlayCameraSmoke();

    // Passed on to the HUD

    void UpdateCoinDisplay();
    void UpdateMultiplier();
    void UpdateGliderDisplay(PlayerState state, float secondsLeft);
    void ShowGliderDisplay();
    void HideGliderMeter();
    void ShowTapGlider();
    void HideTapGlider();
    void ShowTiltGlider();
    void HiderTiltGlider();
    void TapGlider(PlayerState state);
    void ShowDeathRocketTilt();
    void HideDeathRocketTilt();
    void OnDeathOccurred();
    void OnHideStartingConsumables();
    void SendNotification(const std::string& title, const std::string& message);
    void SendLetterNotification();

    // Balances and saved values

    /// These two pay at once if they can. The caller logs the purchase and refreshes the currency bar.
    PurchaseResult CanSpendAmountAndPurchase(int moneyVal);
    PurchaseResult CanSpendGemAmountAndPurchase(int gemVal);
    void LoadGameData();
    void SaveGameData();

    /// Bottom first.
    std::vector<Ref<IMenu>> MenuStack;

    Ref<MenuMain2> m_MenuMain2;
    Ref<MenuPlay> m_MenuPlay;
    Ref<MenuPause> m_MenuPause;
    Ref<MenuResurrection> m_MenuResurrection;
    Ref<MenuDeath> m_MenuDeath;
    Ref<MenuHighScore> m_MenuHighScore;
    Ref<MenuMissionsComplete> m_MissionComplete;
    Ref<MenuMissions> m_MenuMissions;
    Ref<MenuDailyTask> m_MenuDailyTask;
    Ref<MenuCharacterSelect> m_MenuCharacterSelect;
    Ref<MenuCardCharacterUnlock> m_MenuCardCharacterUnlock;
    Ref<MenuShop> m_MenuShop;
    Ref<MenuBoost> m_MenuBoosts;
    Ref<MenuWheelSpin> m_MenuWheelSpin;
    Ref<MenuChests> m_ChestMenu;
    Ref<MenuFreeGift> m_FreeGift;
    Ref<UpgradeMenu> m_UpgradeMenu;
    Ref<MenuStats> m_StatsMenu;
    Ref<MenuLeaderboard> m_Leaderboard;
    Ref<MenuEvents> m_EventsMenu;
    Ref<MenuOptions> m_MenuSettings;
    Ref<DWConsentForm> m_ConsentForm;
    Ref<Morvanix::MorvanixMoreGamesManager> m_MoreGames;
    Ref<::HoverboardPopup> HoverboardPopup;
    /// The manager never shows these two.
    Ref<MenuMain> m_MenuMain;
    Ref<MenuFreeCoinGem> m_MenuFreeCoinGem;

    Ref<TopBarManager> topBarManager;
    /// The house-unlocked popup, which the building screen holds back while a step is being built.
    Ref<SceneObject> HouseUnlock;
    Ref<SceneObject> CameraSmoke;
    Ref<SceneObject> ResurrectionWhiteBack;

private:
    void WhenCreated() override;
    void BeforeFirstFrame() override;
    void AfterEveryFrame() override;

    void ReplaceTop(IMenu* menu, bool unseen);
    Routine FadeWhiteBack(float opacity);

    RoutineHandle m_WhiteFade;
};
