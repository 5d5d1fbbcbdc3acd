#pragma once

#include <deque>

#include "menus/IMenu.h"
#include "menus/widgets/ShownNumber.h"

class GamePlayer;
enum class PlayerState : int;
enum class PowerUpType;

/// The HUD: the top of the menu stack while a run is played.
class MenuPlay : public IMenu {
public:
    /// A bar that drains while a timed power-up lasts.
    struct PowerupFill {
        /// Ends every bar of the HUD.
        static void Reset();

        void Describe(Schema& schema);
        /// Starts the bar, or fills it again, for `length` seconds.
        void ShowPowerup(float length, PowerUpType type);
        void Update(PlayerState runnerState);
        void EndPowerup();
        bool Shows(PowerUpType type) const { return Active && currentPowerupType == type; }
        PowerUpType GetPowerupType() const { return currentPowerupType; }

        Ref<ui::Image> PowerupFillImage;
        Ref<SceneObject> Holder;
        /// One icon for each kind.
        Ref<SceneObject> Magnet, DoubleJump, ScoreMutliplier, CoinMultiplier, Helmet;
        bool Active = false;
        PowerUpType currentPowerupType{};
        // Seconds: the power-up's length, and how much of it has passed.
        float baseTime = 0;
        float curTime = 0;

    private:
        void ShowIcons();
    };

    /// One of the two boost buttons offered at the start of a run.
    struct Powerup {
        void Describe(Schema& schema);

        Ref<SceneObject> PowerupButtonObject;
        Ref<ui::Button> PowerupButton;
        Ref<ui::Image> SuperBoost;
    };

    struct Notification {
        std::string Title;
        std::string Description;
        /// For a collected letter: the day's word, and as much of it as has been found.
        std::string WordOfTheDayBlack;
        std::string WordOfTheDayWhite;
    };

    void Describe(Schema& schema) override;

    void Show() override;
    void OnUpdate() override;
    void OnBackButtonPressed() override;

    /// At the start of a run.
    void Reset();
    void UpdateCoinDisplay();
    void UpdateMultiplier();
    void GiveTimedReward();

    // Buttons

    void PauseButtonOnClick();
    void ActivateHoverboard();
    void SuperBoostButtonOnClick();
    void ScoreBoostButtonOnClick();
    /// The boost buttons are on offer.
    bool PowerupsActive() const;
    void ShowPowerups();
    void ShowRocketPowerupButton();
    /// Withdraws the boost buttons and offers the pause and hoverboard buttons.
    void ShowPause();
    void HidePauseButton();
    /// The 3-2-1 that ends a pause.
    Routine WaitForPauseResume();

    // Power-up bars

    /// Does nothing when no bar shows that kind and none is free.
    void ActivatePowerup(PowerUpType type, float length);
    void DeactivatePowerup(PowerUpType type);
    void UpdatePowerups();

    // Notices, which drop down one at a time

    void ShowNotification(const std::string& title, const std::string& description);
    void DisplayLetterNotification();
    /// Refreshes the pause menu's row of letters.
    void PauseShowLetters();

    // The run reports these, but the HUD has no meter or hint for them.
    void UpdateGliderDisplay(PlayerState, float /*secondsLeft*/) {}
    void ShowGliderMeter() {}
    void HideGliderMeter() {}
    void ShowHillTutorial() {}
    void HideHillTutorial() {}
    void TapGlider(PlayerState) {}
    void ShowDeathRocketTilt() {}
    void HideDeathRocketTilt() {}
    void ShowGliderTutorial() { startedShowGlide = true; }
    void HideGliderTutorial() { startedShowGlide = false; }
    bool startedShowGlide = false;

    /// `ChavsText` counts chest cards; its parent has the clip "Pulse".
    Ref<ui::Text> ScoreText, CoinText, ChavsText, ScoreMultiplierText, NumberOfBoardsText, ResumeCountdownLabel;
    /// Shown only in a test run of the editor.
    Ref<ui::Text> CurrentTile;
    Ref<ui::Button> PauseButton, HoverboardBtn;
    Ref<SceneObject> eventToken, portalAnim;
    Ref<ui::Text> tokenText;
    /// The banner that announces a new chest, and the held chests on it.
    Ref<Animator> NewChestCollected;
    Ref<ui::Image> Chest1, Chest2, Chest3;
    /// Moved down, clear of an advert banner.
    Ref<SceneObject> bottomPanel;

    /// The super boost and the score boost.
    Powerup Powerup1, Powerup2;
    Ref<ui::Text> SuperBoostBttnText, ScoreBoostBttnText, ScoreBoostAmount;
    Ref<ui::Image> SuperBoostBttnImage, ScoreBoostBttnImage;
    std::vector<PowerupFill> PowerupFills;

    // The keys, and the countdown to the next reward for time played.
    Ref<ui::Text> keysScore, timerText, rewardAmount;
    Ref<ui::Image> timerBar, keySprite;
    Ref<SceneObject> stopwatchSprite;
    Ref<Animator> keyRewardAnim;
    Color keyFlash;

    Ref<SceneObject> tutorial, TutorialLeftArrow, TutorialRightArrow, TutorialDownArrow, TutorialUpArrow, FingerTap;
    Ref<ui::Text> tutorialText;
    /// The closing praise is given only while this is positive.
    float endTutorialTime = 2;

    Ref<SceneObject> NotificationObject;
    Ref<ui::Text> NotificationTitle, NotificationDescription;
    /// The box's local positions when down and when up.
    Vec3 NotificationDropDownPos{-25, 410, 0.2f};
    Vec3 OrigNotificationPos{-25, 570, 0.2f};
    std::deque<Notification> notificationQueue;
    bool currentlyShowingNotification = false;

    /// Rows for the day's word, in the notice box and on the pause menu. Found letters stand out on the front one.
    Ref<SceneObject> WoDBack, WoDFront, PauseWoDBack, PauseWoDFront;
    Ref<SceneObject> LetterPrefab;
    Color WoDBackColour, WoDFrontColour;

    Ref<GamePlayer> m_PlayerObject;

private:
    /// Copies of `LetterPrefab` that spell a word.
    using LetterRow = std::vector<Ref<SceneObject>>;

    void BeforeFirstFrame() override;
    void WhenFocused(bool focused) override;
    void WhenPaused(bool paused) override;

    bool IsRunnerOnScreen() const;
    void SlowDownAfterEarlyDeaths();
    void ShowBoostsOrPause();
    /// The boost buttons' captions: "USE" for one in stock, else the price, marked when it cannot be paid.
    void ShowBoostCaptions();
    void UpdateRewardTimer();
    Routine ShowBanner();
    Routine HidePowerupButtons();

    void UpdateTutorial();
    void PromptForTile(const std::string& tileName, bool secondVariant);
    void PromptForHoverboard(bool secondVariant);
    void PromptForSection();
    void PraiseAtTutorialEnd();
    void ShowPrompt(const SceneObject* arrow);
    void ClearPrompt();

    void ClearNotifications();
    void Queue(Notification notification);
    Routine DropDownNotification();
    void FillNotificationBox(const Notification& notification);
    void Spell(LetterRow& row, SceneObject& parent, const std::string& word, std::size_t found, Color foundColour,
               Color missingColour);
    /// Makes a row's letters, hidden, before the run, so that spelling a word in the run copies no objects.
    void MakeLetters(LetterRow& row, SceneObject& parent);

    ShownNumber m_ShownScore, m_ShownRewardSeconds, m_ShownCoins, m_ShownCards, m_ShownMultiplier;
    LetterRow m_LettersBack, m_LettersFront, m_PauseLetters;
    RoutineHandle m_DropDown, m_BannerWatch, m_BoostWithdrawal;
};
