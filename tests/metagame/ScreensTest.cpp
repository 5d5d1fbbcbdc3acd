/*
 * Drives the shop, missions, daily word and house menus of the real game as a player would, and
 * compares what they show with what is stored. Menus and dialogs change as frames pass, so the
 * tests step or wait between an action and its check. Most tests set progress directly and then
 * let the screen react to it.
 */
#include "MetagameTest.h"
#include "core/SaveLoadJSON.h"
#include "menus/results/MenuDeath.h"
#include "metagame/daily/MenuDailyTask.h"
#include "metagame/daily/RewardDay.h"
#include "metagame/houses/UpgradeMenu.h"
#include "metagame/houses/UpgradeUI.h"
#include "metagame/houses/UpgradeUIItem.h"
#include "metagame/missions/MenuMissions.h"
#include "metagame/missions/MenuMissionsComplete.h"
#include "metagame/shop/MenuShop.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "progression/DailyTaskManager.h"
#include "progression/Mission.h"
#include "progression/ZRMissionLabel.h"
#include "run/csNurlaRun.h"
#include "track/houses/ZubboRunHouses.h"

namespace {

using ScreensTest = MetagameTest;

TEST_F(ScreensTest, TheShopStopsAtTheTopLevelAndChargesNothingForWhatItCannotGive) {
    GameData::MagnetLevel = 6;
    Hold(Goods::Coins, 200000);
    Menus().DisplayShopMenu(NMenuManager::neither);
    using enum ShopItemType;
    // The first Magnet goes from level 6 to 7 and takes 75000 of the 200000 coins. The second
    // finds the top level, and the other items cannot be given, so 125000 must remain.
    for (const ShopItemType item : {Magnet, Magnet, MysteryCard, Boost, CoinDoubler})
        Menus().m_MenuShop->PurchaseItem(item);
    EXPECT_EQ(PlayerData::Magnet(), 7);
    EXPECT_EQ(PlayerData::Coins(), 125000);
    EXPECT_SHOWN("Max");
}

TEST_F(ScreensTest, AnAwardsRowFollowsItsCounterAndStopsAtAHundredPerCent) {
    Menus().DisplayMissionsMenu();
    const ZRMissionLabel& chests = *Menus().m_MenuMissions->MissionLabels[0];
    EXPECT_EQ(chests.MissionProgression->text, "0%");
    // Far beyond the goal, to show that the percentage is capped. The menu is already open, so the
    // row has to follow the counter by itself.
    PlayerData::SetChestsOpened(100000);
    Step(3);
    EXPECT_EQ(chests.MissionProgression->text, "100%");
    EXPECT_TRUE(chests.CollectBtn->Object().IsActive());
}

TEST_F(ScreensTest, TheMissionCompleteScreenSettlesAndLeadsToTheResults) {
    Mission& finished = Mission::OneStarMissions[Mission::CurrentMissionB];
    finished.SetProgress(finished.Goal());
    Menus().PlayGame();
    Step(5);
    GameData::GameState = GameState::Death;
    Menus().DisplayMissionCompleteMenu(false);
    MenuMissionsComplete& screen = *Menus().m_MissionComplete;
    // Pressed while the screen is still settling, so it must have no effect: one second later the
    // same screen is on top and still shows the finished mission.
    screen.OnBackButtonPressed();
    Wait(1);
    EXPECT_EQ(Menus().TopMenu(), &screen);
    EXPECT_EQ(screen.MissionTabs[1].currentMission, &finished);

    Wait(2);
    EXPECT_EQ(Mission::StarsInRank, 1);
    // CurrentMissionB is read again here, because settling puts a new mission in the slot and the
    // index used at the start may no longer be right.
    EXPECT_SHOWN(Mission::GenerateDescriptionFromMission(Mission::OneStarMissions[Mission::CurrentMissionB]));
    screen.OnBackButtonPressed();
    Wait(0.5f);
    EXPECT_EQ(Menus().TopMenu(), Menus().m_MenuDeath.Get());
}

TEST_F(ScreensTest, ADaysRewardIsPaidAndAnnouncedOnce) {
    DailyTaskManager& hunt = *DailyTaskManager::Manager;
    // The length is taken once, before the first letter is awarded, so the loop does not depend on
    // what an award does to the word.
    for (int letters = hunt.m_CurrentWord.size(); letters > 0; --letters) hunt.AwardLetter();
    Menus().DisplayDailyTaskMenu();
    Step(2);
    EXPECT_SHOWN("WORD COMPLETE!");
    hunt.ClaimRewards();
    EXPECT_EQ(TakeDialog(), "REWARD");
    // A second dialog here would mean that the reward was announced twice.
    EXPECT_EQ(TakeDialog(), "");
    EXPECT_EQ(PlayerData::Gems(), 10);
    EXPECT_TRUE(hunt.DaysOnPopup[0]->Claimed);
}

TEST_F(ScreensTest, AFreeHouseStepIsSavedWhenAcceptedAndCostsItsPriceWhenRefused) {
    for (UpgradePaymentType& step : csNurlaRun::Instance->currentHouse->upgrades[0].upgradeCosts) step.advert = true;
    Menus().DisplayUpgrades();
    UpgradeUIItem& row = *Menus().m_UpgradeMenu->upgradeUI->upgradesList[0];
    row.PurchaseOnClick();
    Step();
    MessageBox::instance->YesOnClick();
    // The next step is offered for a video too. Refusing it leaves the step unbuilt and puts its
    // price in coins on the row.
    row.PurchaseOnClick();
    Step();
    MessageBox::instance->NoOnClick();
    EXPECT_EQ(row.priceText->text, "200");

    // Cleared in memory first, so the 1 found after loading can only have come from the saved
    // file.
    csNurlaRun::Instance->currentHouse->upgrades[0].upgradeStep = 0;
    SaveLoadJSON::Load();
    EXPECT_EQ(csNurlaRun::Instance->currentHouse->upgrades[0].upgradeStep, 1);
    EXPECT_EQ(PlayerData::Coins(), 200);
}

TEST_F(ScreensTest, AHouseStepIsLoggedByItsPlaceInTheWholeHouse) {
    // With two steps built, the purchase is the third of the second upgrade. It is logged as
    // number 8, so the five steps of the first upgrade are counted before it.
    csNurlaRun::Instance->currentHouse->upgrades[1].upgradeStep = 2;
    // Exactly the price, so a balance of 0 shows that it was charged once and in full.
    Hold(Goods::Coins, 250);
    Menus().DisplayUpgrades();
    Menus().m_UpgradeMenu->upgradeUI->upgradesList[1]->PurchaseOnClick();
    EXPECT_EQ(PlayerData::Coins(), 0);
    ASSERT_EQ(EventCount("spend_virtual_currency"), 1);
    const Analytics::Event& spend =
        *std::ranges::find(Analytics::History(), "spend_virtual_currency", &Analytics::Event::name);
    // Stops the test here if the count is wrong, as the lines below index the list.
    ASSERT_EQ(spend.parameters.size(), 3u);
    EXPECT_EQ(spend.parameters[0].value.AsText(), "Coins");
    EXPECT_EQ(spend.parameters[1].value.AsText(), "House1Upgrade8");
    EXPECT_EQ(spend.parameters[2].value.AsText(), "250");
}

}  // namespace
