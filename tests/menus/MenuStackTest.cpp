/*
 * Checks how the menu manager stacks its screens, and the duties that hang on it: quitting, taking
 * payment, answering requests for absent screens and keeping a stored mute. The suite uses
 * MenusTest under an alias, which gives it a name of its own without a new fixture. Values that
 * start-up has to honour are stored before Launch.
 */
#include "MenusTest.h"
#include "core/AudioManager.h"
#include "menus/home/MenuEvents.h"
#include "menus/home/MenuStats.h"
#include "platform/audio/AudioSource.h"
#include "platform/shell/Application.h"

namespace {

using MenuStackTest = MenusTest;

TEST_F(MenuStackTest, EachKindOfPushShowsAndHidesWhatItSays) {
    Launch();
    MenuMain2& home = *Manager().m_MenuMain2;
    MenuStats& stats = *Manager().m_StatsMenu;
    MenuEvents& events = *Manager().m_EventsMenu;
    Manager().DisplayMainMenu();
    EXPECT_EQ(home.timesShown, 1);

    // Goes onto the stack unseen, with the home screen left in view. It first appears when the
    // menu above it is popped, because a pop shows the new top.
    Manager().PushDontShowMenu(&stats);
    EXPECT_TRUE(home.IsPanelShowing());
    EXPECT_FALSE(stats.IsPanelShowing());
    Manager().PushMenu(&events);
    Manager().PopMenu();
    EXPECT_TRUE(stats.IsPanelShowing());
    EXPECT_FALSE(events.IsPanelShowing());

    Manager().PushMenuNoHide(&events);
    EXPECT_TRUE(stats.IsPanelShowing());
    Manager().ClearToMainMenu();
    EXPECT_EQ(Manager().MenuStack.size(), 1u);
    // One showing at the start and one from clearing the stack; the pushes and the pop in between
    // add none.
    EXPECT_EQ(home.timesShown, 2);
}

TEST_F(MenuStackTest, PoppingTheLastMenuSavesAndQuits) {
    Launch();
    PlayerData::SetCoins(777);
    Manager().PopMenu();
    EXPECT_TRUE(Application::IsQuitting());
    // Destroys the running game first, so the 777 read after Restart has to be what outlived it.
    engine.reset();
    Restart();
    EXPECT_EQ(PlayerData::Coins(), 777);
}

TEST_F(MenuStackTest, APriceIsPaidInFullOrNotAtAll) {
    using enum NMenuManager::PurchaseResult;
    PlayerData::SetGems(3);
    Launch();
    // The refusals come first: had either taken a part, the exact prices of 200 coins and 3 gems
    // could no longer be paid. A price equal to the balance is accepted and leaves zero, both in
    // the stored balances and in those of the run.
    EXPECT_EQ(Manager().CanSpendAmountAndPurchase(201), NO_CURRENCY);
    EXPECT_EQ(Manager().CanSpendGemAmountAndPurchase(4), NO_CURRENCY);
    EXPECT_EQ(Manager().CanSpendAmountAndPurchase(200), HAS_ENOUGH_GOLD);
    EXPECT_EQ(Manager().CanSpendGemAmountAndPurchase(3), HAS_ENOUGH_GEMS);
    EXPECT_THAT((std::array{PlayerData::Coins(), GameData::CoinsToSpend(), PlayerData::Gems(), GameData::gemsToSpend}),
                testing::Each(0));
}

TEST_F(MenuStackTest, OnlyTheMysteryCardMayBeAskedForInVain) {
    Launch();
    Manager().DisplayMenuMysteryCard(true);
    EXPECT_TRUE(Logged("DisplayMenuMysteryCard Not Implemented"));
    EXPECT_THROW(Manager().DisplayGetJarMenu(), std::logic_error);
}

TEST_F(MenuStackTest, TheSettingsLeaveAStoredMusicMuteInForce) {
    PlayerData::SetBoolSecure(AudioManager::MUSIC_MUTED, true);
    Launch();
    EXPECT_EQ(AudioManager::CameraSource()->volume, 0);
}

}  // namespace
