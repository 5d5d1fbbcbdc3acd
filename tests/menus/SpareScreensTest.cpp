// The screens that nothing in the game opens.

#include "MenusTest.h"
#include "core/AudioManager.h"
#include "menus/library/MenuMain.h"
#include "menus/library/MenuWhatsNew.h"
#include "menus/results/MenuHighScore.h"
#include "platform/audio/AudioSource.h"

namespace {

class SpareScreensTest : public MenusTest {
protected:
    template <class Screen>
    Screen& Add(std::string_view file) {
        // The screen gets a canvas of its own, because the game doesn't open it. The file must
        // hold a component of the requested type, as the search result is dereferenced unchecked.
        SceneObject& canvas =
            Spawn(fmt::format(R"(<object><Canvas sortOrder="1"/><include file="{}"/></object>)", file));
        Wait(0.5f);
        return *canvas.GetInChildren<Screen>();
    }
};

TEST_F(SpareScreensTest, TheHighScoreShowsOneModelBringsTheMusicBackAndLeadsToTheResults) {
    Launch();
    StartRun();
    Runner().SendToDeathMenu();
    MenuHighScore& screen = *Manager().m_MenuHighScore;
    Manager().DisplayMenuHighScore(false);
    // Shows the screen a second time; the single child below proves that the first model was not
    // left beside the new one.
    screen.Show();
    Wait(3);
    EXPECT_EQ(screen.CharacterHolder->Children().size(), 1u);
    EXPECT_NEAR(screen.m_PlayerObject->LocalScale().x, 1.002f, 0.002f);
    // After 3 s the music is about halfway back. Leaving by Continue must bring it to full volume
    // at once instead of stopping the fade there.
    EXPECT_NEAR(AudioManager::CameraSource()->volume, 0.5f, 0.03f);

    Tap("Continue");
    Step(2);
    EXPECT_EQ(Manager().TopMenu(), &Results());
    EXPECT_EQ(AudioManager::CameraSource()->volume, 1);
}

TEST_F(SpareScreensTest, WhatsNewGivesWayToADialog) {
    Launch();
    MenuWhatsNew& screen = Add<MenuWhatsNew>("Screens/WhatsNew.xml");
    MessageBox::Show("", "on top");
    Step();
    // With a dialog on top, back closes the dialog and leaves the screen open, which is why Great
    // can still be tapped.
    screen.OnBackBttnPressed();
    EXPECT_FALSE(MessageBox::IsShowingDialog());
    Tap("Great");
    EXPECT_FALSE(screen.WhatsNewPanel->IsActive());
}

TEST_F(SpareScreensTest, TheFirstChoiceRunsAsTheChosenOneAndIsNeverShownAgain) {
    Launch();
    MenuMain& screen = Add<MenuMain>("Screens/FirstChoice.xml");
    Manager().PushMenu(&screen);
    Wait(5);
    // At 5 s the screen is still loading; the choice can be tapped 2 s later.
    EXPECT_TRUE(Reads("LOADING..."));
    Wait(2);
    Tap("Girl");
    Step(3);
    EXPECT_EQ(Manager().TopMenu(), &Hud());
    EXPECT_EQ(GameData::CharacterUsedOnRun, 1);
    EXPECT_EQ(GameData::BikeUsedOnRun, 2);
    // Choosing the girl also empties the pointer to the boy's object.
    EXPECT_FALSE(screen.m_BoyObject);

    // The choice has been made, so this push over the HUD ends at the main menu instead of the
    // screen.
    Manager().PushMenu(&screen);
    EXPECT_EQ(Manager().TopMenu(), Manager().m_MenuMain2);

    // Over the main menu itself, the main menu comes back into view.
    Manager().EndGame();
    Manager().ClearToMainMenu();
    Manager().PushMenu(&screen);
    EXPECT_EQ(Manager().TopMenu(), Manager().m_MenuMain2);
    EXPECT_TRUE(Manager().m_MenuMain2->IsPanelShowing());
}

}  // namespace
