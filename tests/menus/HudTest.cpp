/*
 * Puts the in-run HUD of a launched game into chosen states and checks what it shows, charges or
 * stops. Tests write straight into shared state such as GameData, the letter hunt and the runner's
 * cell, then call a HUD method or let time pass with Wait. Launch has to come first, because the
 * accessors inherited from MenusTest dereference the managers. Where a moving run would disturb a
 * check, StandStill starts it and then pauses it.
 */
#include "MenusTest.h"
#include "core/AudioManager.h"
#include "core/GameAudioController.h"
#include "menus/hud/MenuPause.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Clock.h"
#include "platform/ui/Image.h"
#include "platform/ui/Rect.h"
#include "progression/DailyTaskManager.h"
#include "track/level/DWTile.h"
#include "track/stCell.h"

namespace {

class HudTest : public MenusTest {
protected:
    // Counts by active holder, not by fill, so a bar that ran out but stayed on screen would still
    // be counted.
    static int BarsShown() {
        return std::ranges::count_if(Hud().PowerupFills, [](const auto& bar) { return bar.Holder->IsActive(); });
    }

    /// The letters of a row that are drawn in full.
    static std::string BrightLetters(SceneObject& row) {
        std::string letters;
        // Hidden and dimmed letters are both skipped, so ROCKET with two letters found reads as
        // "RO".
        for (SceneObject* letter : row.Children()) {
            if (letter->IsActive() && ui::Rect::Of(*letter).opacity == 1)
                letters += letter->GetInChildren<ui::Text>()->text;
        }
        return letters;
    }

    /// Holds the run still, with the HUD on top.
    void StandStill() {
        StartRun();
        GameData::GameState = GameState::Pause;
    }
};

TEST_F(HudTest, EachPowerupHasOneBarThatEndsWithItOrWithTheRun) {
    Launch();
    StartRun();
    Hud().ActivatePowerup(PowerUpType::Magnet, 1);
    Hud().ActivatePowerup(PowerUpType::Helmet, 9);
    Hud().ActivatePowerup(PowerUpType::DoubleJump, 0.2f);
    Wait(0.5f);
    // Renews the 1 s magnet for 2 s at the half-second mark. A second later 1 of its 2 s is left,
    // hence the fill of 0.5, while the 0.2 s double jump has run out and left magnet and helmet.
    Hud().ActivatePowerup(PowerUpType::Magnet, 2);
    Wait(1);
    EXPECT_EQ(BarsShown(), 2);
    EXPECT_NEAR(Hud().PowerupFills[0].PowerupFillImage->fillAmount, 0.5f, 0.02f);

    Hud().DeactivatePowerup(PowerUpType::Helmet);
    EXPECT_EQ(BarsShown(), 1);
    Hud().ActivatePowerup(PowerUpType::CoinMultiplier, 9);
    MenuPlay::PowerupFill::Reset();
    EXPECT_EQ(BarsShown(), 0);
}

TEST_F(HudTest, NoticesTakeTurnsAndEachShowsItsOwnContent) {
    Launch();
    StandStill();
    DailyTaskManager& hunt = *DailyTaskManager::Manager;
    Hud().ShowNotification("Old", "dropped when the HUD is shown again");
    // Lets the old notice get under way before Show, which must drop it; otherwise it would push
    // back the schedule below.
    Wait(3);
    Hud().Show();

    hunt.m_CurrentWord = "rocket";
    hunt.m_WordLetterIndex = 2;
    Hud().ShowNotification("Mission Complete", "Jump twice");
    Hud().DisplayLetterNotification();
    Hud().PauseShowLetters();
    // The word changes while the first letter notice still waits its turn, so that notice must
    // keep the word and count it was asked for with.
    hunt.m_CurrentWord = "hat";
    hunt.m_WordLetterIndex = 3;
    Hud().DisplayLetterNotification();

    // Counted from Show, the mission text is still down at 5.9 s and gone at 7, when ROCKET is up;
    // HAT follows at 13.8, and nothing is left at 20.6.
    Wait(5.9f);
    EXPECT_TRUE(Reads("Jump twice"));
    EXPECT_EQ(Hud().NotificationObject->LocalPosition(), Hud().NotificationDropDownPos);
    Wait(1.1f);
    EXPECT_FALSE(Reads("Jump twice"));
    EXPECT_TRUE(Hud().WoDFront->IsActiveInScene());
    EXPECT_EQ(BrightLetters(*Hud().WoDFront), "RO");
    Wait(6.8f);
    EXPECT_EQ(BrightLetters(*Hud().WoDFront), "HAT");
    Wait(6.8f);
    EXPECT_FALSE(Hud().NotificationObject->IsActive());
}

TEST_F(HudTest, ABoostNeedsMoreThanItsPriceAndIsChargedToBothBalances) {
    PlayerData::SetCoins(1000);
    Launch();
    StandStill();
    Hud().ScoreBoostButtonOnClick();
    EXPECT_EQ(Hud().ScoreMultiplierText->text, "x31");
    // With 500 of the 1000 coins spent, the super boost is refused and neither balance moves.
    Hud().SuperBoostButtonOnClick();
    EXPECT_FALSE(GameData::IsSuperBoosting);
    EXPECT_EQ(PlayerData::Coins(), 500);
    EXPECT_EQ(GameData::CoinsToSpend(), 500);

    // Ends the first boost by hand so that the stock of 2 can be tried. Two clicks use up one,
    // because the second comes while a boost is already running.
    GameData::IsScoreBoosting = false;
    GameData::SetScoreBoostQuantity(2);
    Hud().ScoreBoostButtonOnClick();
    Hud().ScoreBoostButtonOnClick();
    EXPECT_EQ(GameData::ScoreBoostQuantity(), 1);
    EXPECT_EQ(PlayerData::ScoreBoost(), 0) << "a boost used from stock changes only the run's count";
    Runner().KillPlayer(true, nullptr, false);  // leaving the run from the pause menu
    EXPECT_EQ(PlayerData::ScoreBoost(), 1) << "which the end of the run stores";
}

TEST_F(HudTest, GivingUpFromThePauseMenuLeavesNoSoundWaitingToResume) {
    Launch();
    StartRun();
    AudioManager& audio = *AudioManager::Manager;
    audio.PlaySoundLooping(GameAudioController::Instance->MenuBongoTry);
    Manager().DisplayPauseMenu();
    Manager().m_MenuPause->MainMenuButtonOnClick();
    // Would restart a sound that leaving the run had merely paused, such as the loop started
    // above.
    audio.ResumeAll();
    EXPECT_TRUE(std::ranges::none_of(audio.Object().GetAllInChildren<AudioSource>(true), &AudioSource::IsPlaying));
}

TEST_F(HudTest, EarlyDeathsSlowTheGameDownToALimit) {
    Launch();
    StandStill();
    Runner().timesDiedEarly = 7;
    // Nine showings, so a slowdown that kept building up would fall below 0.802. Six early deaths
    // give exactly normal speed, which puts the threshold between 6 and 7.
    for (int shows = 0; shows < 9; ++shows) Hud().Show();
    EXPECT_NEAR(Clock::TimeScale(), 0.802f, 1e-4f);
    Runner().timesDiedEarly = 6;
    Hud().Show();
    EXPECT_EQ(Clock::TimeScale(), 1);
}

TEST_F(HudTest, TheTutorialPromptFollowsTileAndProgress) {
    struct Moment {
        int variant;
        const char* tile;
        float progress;
        const char* prompt;
    };
    // A progress of 0.12 on the swipe-right tile prompts in the first variant and not in the
    // second; for the double tap it is the other way round.
    const Moment moments[] = {
        {0, "Tutorial Slow D Swipe Right", 0.12f, "Swipe Right!"},
        {0, "Tutorial Slow D Swipe Right", 0.3f, ""},
        {0, "Tutorial Slow D Swipe Right", 0.4f, "Swipe Up To Jump!"},
        {0, "Tutorial Slow C Swipe Left", 0.3f, "Swipe Left!"},
        {0, "Tutorial Slow C Swipe Left", 0.6f, "Swipe Left!"},
        {0, "Tutorial Slow G Jumping", 0.4f, ""},  // The runner is not in the right lane.
        {1, "Tutorial2 Slow D Swipe Right", 0.12f, ""},
        {1, "Tutorial2 Slow B Sliding", 0.4f, "Swipe Down To Slide!"},
        {1, "Tutorial2 Slow H DoubleTap", 0.5f, "Tap Here For A Hoverboard!"},
        {0, "Tutorial Slow H DoubleTap", 0.5f, ""},
    };
    Launch();
    StandStill();
    // The cell and this pointer share one tile, so renaming it in the loop changes what the HUD
    // reads.
    const auto tile = GameData::PlayerCurrentCell->TileDefinition = std::make_shared<DWTile>();
    for (const Moment& moment : moments) {
        csNurlaRun::Instance->TUTORIAL_SELECTION = moment.variant;
        tile->Name = moment.tile;
        GameData::PlayerTimer = moment.progress;
        // Called directly rather than through Step, so no frame can move the timer away from the
        // value just set.
        Hud().OnUpdate();
        EXPECT_EQ(Hud().tutorialText->text, moment.prompt) << moment.tile << " at " << moment.progress;
    }

    GameData::PlayerCurrentCell->TileDefinition = nullptr;
    Hud().OnUpdate();
    EXPECT_FALSE(Hud().tutorial->IsActive());
    // Nor is a cell without a tile a lesson that the back key must leave alone.
    GameData::GameState = GameState::Playing;
    Hud().OnBackButtonPressed();
    EXPECT_TRUE(Manager().m_MenuPause->IsPanelShowing());
}

}  // namespace
