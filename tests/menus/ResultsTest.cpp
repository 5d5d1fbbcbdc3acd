/*
 * Finishes runs with a chosen score and coin count and checks what the results screen records,
 * offers and awards. FinishRun goes straight to that screen, while the test of the resurrection
 * prompt kills the runner instead. A test that needs several runs goes back through the Home
 * button between them. Rules about affording and earning are set up by writing levels, tokens and
 * totals directly.
 */
#include "MenusTest.h"
#include "menus/hud/MenuResurrection.h"
#include "metagame/characters/CharacterData.h"
#include "metagame/chests/ChestManager.h"
#include "platform/audio/AudioDevice.h"
#include "platform/config/RemoteConfig.h"
#include "run/props/KelvoCharaceBikeManager.h"
#include "run/props/KelvoCharacterAssetData.h"

namespace {

class ResultsTest : public MenusTest {
protected:
    void FinishRun(float score, int coins) {
        StartRun();
        // Written once the run has started, so that starting it can't wipe them.
        GameData::ScoreThisRun = score;
        GameData::CoinsCollectedOnRun = coins;
        Runner().SendToDeathMenu();
    }
};

TEST_F(ResultsTest, ARunIsCountedOnceAndLeavingStopsItsTally) {
    Launch();
    FinishRun(12345, 67);
    Wait(0.6f);
    Manager().DisplayStats();
    // The tally is under way at 0.6 s when the statistics cover it. An unchanged clip count after
    // 4 more seconds shows that it no longer ticks out of sight.
    const std::size_t sounds = AudioDevice::Current().StartedClips().size();
    Wait(4);
    EXPECT_EQ(AudioDevice::Current().StartedClips().size(), sounds);

    Manager().PopMenu();
    Wait(4);
    EXPECT_TRUE(Reads("12,345") && Reads("67") && Reads("NEW\nBEST!"));
    // The screen was shown twice for one run, yet the 10 earlier deaths grow by one and the event
    // is logged once.
    EXPECT_EQ(PlayerData::TimesDied(), 11);
    EXPECT_EQ(PlayerData::TotalScore(), 12345);
    EXPECT_EQ(TimesLogged("run_finished"), 1);

    Tap("Home");
    FinishRun(5, 0);
    EXPECT_EQ(PlayerData::TimesDied(), 12);
}

TEST_F(ResultsTest, APowerupAtItsTopLevelIsUnaffordable) {
    Launch();
    for (auto& powerup : KelvoCharaceBikeManager::Instance->SelectedCharacterData().powerups) {
        // A level equal to the number of prices has no next price to look up.
        powerup.currentLevel = powerup.Prices.size();
    }
    // Far more than enough, so a shortage of tokens can't be what hides the panel.
    GameData::MagnetTokensToSpend = 1'000'000;
    FinishRun(1, 1);
    EXPECT_FALSE(Results().HousePanel->IsActive());
    EXPECT_TRUE(Results().DeathCoinsPanel->IsActive());
}

TEST_F(ResultsTest, EachRunOffersTheHintThatSuitsIt) {
    Launch();
    auto& magnet = KelvoCharaceBikeManager::Instance->SelectedCharacterData().powerups.front();
    magnet.currentLevel = 0;
    // The sequence switches the hint both ways, so a panel left over from the run before would be
    // caught. Tokens equal to the first price are enough to build.
    for (const bool canBuild : {true, false, true}) {
        GameData::MagnetTokensToSpend = canBuild ? magnet.Prices.front() : 0;
        FinishRun(1, 1);
        EXPECT_EQ(Results().HousePanel->IsActive(), canBuild);
        EXPECT_EQ(Results().DeathCoinsPanel->IsActive(), !canBuild);
        Tap("Home");
    }
}

TEST_F(ResultsTest, ThePromotionGivesOneChestADay) {
    RemoteConfig::Override("free_chest_promo", "3");
    Launch();
    FinishRun(1, 1);
    // A second showing gives the promotion another chance to pay out, which the count of one event
    // rules out.
    Results().Show();
    Wait(0.5f);
    Tap("Okay");
    while (MessageBox::IsShowingDialog()) MessageBox::instance->OkayOnClick();
    EXPECT_EQ(ChestManager::instance->CurrentOpeningChest, ChestManager::instance->PremiumChest);
    EXPECT_EQ(TimesLogged("promo_chest_recieved"), 1);
}

TEST_F(ResultsTest, ThePromptWaitsOutADialogAndThenEndsTheRun) {
    Launch();
    StartRun();
    MessageBox::Show("", "in the way");
    Runner().KillPlayer(false, nullptr, true);
    // With the dialog in the way the prompt must not time out; once it is dismissed, the same 10 s
    // are enough to end the run.
    Wait(10);
    EXPECT_EQ(Manager().TopMenu(), Manager().m_MenuResurrection);
    Tap("Okay");
    Wait(10);
    EXPECT_EQ(Manager().TopMenu(), &Results());
    // The results take the prompt's place on the stack rather than lie on top of it.
    EXPECT_EQ(Manager().MenuStack.size(), 2u);
}

TEST_F(ResultsTest, ThePreviewLoadsTheRunnersEitherSideOfIt) {
    Launch();
    KelvoCharaceBikeManager& registry = *Results().CharacterBikeManager;
    const int last = static_cast<int>(registry.characters.size()) - 1;
    // The last case needs index 3 to exist. With four or more characters, three loaded ones also
    // differ from simply loading the whole list.
    ASSERT_GE(last, 3);
    // Neighbours wrap round: the first has the last before it, and the last has the first after
    // it.
    for (const auto& [id, before, after] : {std::tuple{0, last, 1}, {last, last - 1, 0}, {2, 1, 3}}) {
        // Unloads what the previous case loaded, so the count of 3 is the chosen one and its two
        // neighbours.
        registry.ClearCharacters();
        Results().MakeCharacter(id);
        EXPECT_TRUE(registry.GetCharacter(before)->IsLoaded()) << id;
        EXPECT_TRUE(registry.GetCharacter(after)->IsLoaded()) << id;
        EXPECT_EQ(std::ranges::count_if(registry.characters, &KelvoCharacterAssetData::IsLoaded), 3) << id;
    }
}

TEST_F(ResultsTest, EveryFiftiethEnemyEarnsAChest) {
    Launch();
    FinishRun(1, 1);
    PlayerData::SetTotalChavsHit(48);
    GameData::ChavsHit = 1;
    // The routine adds the run's one hit at each pass, taking the total from 48 to 49, 50 and 51.
    // The chest comes at 50, and 51 adds no second one.
    for (const std::size_t chests : {0, 1, 1}) {
        Results().StartRoutine(Results().ProcessNewEnemyHits());
        Step(2);
        EXPECT_EQ(ChestManager::instance->curChests.size(), chests);
    }
}

}  // namespace
