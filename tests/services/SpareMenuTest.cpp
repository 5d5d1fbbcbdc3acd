/*
 * Opens menus by pushing them straight onto the menu stack, then works them with taps and the back
 * key. The checks are on the stack's size, on which panels still show and on the player's gems. A
 * stack of one is the state with every opened menu closed again.
 */
#include "ServicesTest.h"
#include "services/library/menus/MenuFacebookPopup.h"
#include "services/library/menus/MenuFreeCoinGem.h"
#include "services/library/menus/MenuFreeGemsInfoPanel.h"
#include "services/library/menus/MenuGetJar.h"

namespace {

using testing::Contains;
using testing::SizeIs;

class SpareMenus : public ServicesTest {
protected:
    template <class Menu>
    static Menu& Open() {
        // The menu is looked up in the scene, not made, and the result is dereferenced unchecked:
        // a Menu type must be one that the launched game contains.
        Menus().PushMenu(Scene::FindComponent<Menu>());
        return *Scene::FindComponent<Menu>();
    }
};

TEST_F(SpareMenus, TheGemGiftIsGivenOnceAndItsButtonAlwaysCloses) {
    Launch();
    const int before = PlayerData::Gems();
    // Both visits expect the same total, before + 5: the second tap closes the panel but adds
    // nothing.
    for (int visit = 0; visit < 2; ++visit) {
        Open<MenuFreeGemsInfoPanel>();
        Wait(1);
        Tap("TakeGems");
        EXPECT_THAT(Menus().MenuStack, SizeIs(1));
        EXPECT_EQ(PlayerData::Gems(), before + 5);
    }
}

TEST_F(SpareMenus, TheBackKeyClosesAVideoOfferBeforeTheFreeStuffScreen) {
    PlayerData::SetFacebookLiked(1);
    Launch();
    const MenuFreeCoinGem& screen = Open<MenuFreeCoinGem>();
    Wait(1);
    EXPECT_FALSE(screen.FacebookHolder->IsActive());
    EXPECT_TRUE(screen.TwitterHolder->IsActive());
    Tap("CoinsVideo");
    EXPECT_TRUE(MessageBox::IsShowingDialog());
    PressBack();
    EXPECT_TRUE(screen.IsPanelShowing());
    PressBack();
    EXPECT_FALSE(screen.IsPanelShowing());
}

TEST_F(SpareMenus, ABackPressDuringAnAnimationIsIgnored) {
    PlayerData::SetCoins(1234567);
    Launch();
    Open<MenuGetJar>();
    Wait(1);
    EXPECT_THAT(ui::VisibleTexts(), Contains("1,234,567"));
    const IMenu& popup = Open<MenuFacebookPopupMainMenu>();
    // Pressed with no wait after the push, so the popup is still opening; a second later it must
    // still be there.
    PressBack();
    Wait(1);
    EXPECT_TRUE(popup.IsPanelShowing());

    // The stack starts at three. In each round the first press closes the top menu and the second
    // falls into the closing animation, so only one menu goes: 3 to 2, then 2 to 1.
    for (const std::size_t menusLeft : {2, 1}) {
        PressBack();
        PressBack();
        Wait(1);
        EXPECT_THAT(Menus().MenuStack, SizeIs(menusLeft));
    }
}

}  // namespace
