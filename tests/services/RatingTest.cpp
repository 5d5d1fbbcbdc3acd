/*
 * Plays a launched game up to its first crash, with the player not yet asked to rate, and checks
 * what stands between declining the resurrection and the results screen. SetUp leaves each test at
 * the resurrection prompt and Decline moves on from there. One parameterised body answers the
 * rating prompt in several ways, then plays a second run to see that the results come up without
 * it.
 */
#include "ServicesTest.h"
#include "core/GameData.h"
#include "menus/results/MenuDeath.h"
#include "metagame/characters/MenuCardCharacterUnlock.h"
#include "metagame/chests/MenuChests.h"
#include "platform/config/Settings.h"
#include "platform/device/Device.h"
#include "services/rating/RateMeMenu.h"

namespace {

struct Exit {
    const char* name;
    std::vector<std::string> taps;  ///< "Back" is the back key.
    bool opensStore;
};

// GoogleTest finds this overload through the argument's namespace, and PrintToStringParamName
// makes the test's name from its output. A case's name must therefore be unique and hold only
// letters, digits and underscores.
void PrintTo(const Exit& exit, std::ostream* out) {
    *out << exit.name;
}

class Rating : public ServicesTest {
protected:
    void SetUp() override {
        Provider().SetBehaviour(AdvertKind::Interstitial, Behaviour::NoFill);
        // The base constructor has set this to 1; the 0 undoes it, before Launch, so that the game
        // starts with a player who can still be asked.
        PlayerData::SetAskedToRate(0);
        PlayerData::SetNumTimesPlayed(5);
        Launch();
        RunAndCrash();
    }

    void Decline() {
        Tap("Skip");
        Wait(1);
    }

    static void ExpectResultsOnce() {
        EXPECT_THAT(Menus().MenuStack, testing::SizeIs(2));
        EXPECT_TRUE(Menus().m_MenuDeath->IsPanelShowing());
        EXPECT_FALSE(Scene::FindComponent<RateMeMenu>()->Parent->IsActive());
        EXPECT_FALSE(Menus().m_ChestMenu->ChestOpeningWindow->IsActive());
    }
};

TEST_F(Rating, WaitsForAnotherRunWhenSantaIsRevealed) {
    GameData::UnlockedSanta = true;
    Decline();
    EXPECT_EQ(PlayerData::AskedToRate(), 0);
    // An ASSERT, because the next line indexes the stack and would read past the end of a shorter
    // one.
    ASSERT_THAT(Menus().MenuStack, testing::SizeIs(3));
    EXPECT_EQ(Menus().MenuStack[1], Menus().m_MenuDeath);
    EXPECT_TRUE(Menus().m_MenuCardCharacterUnlock->IsPanelShowing());
}

class RatingPrompt : public Rating, public testing::WithParamInterface<Exit> {};

TEST_P(RatingPrompt, ComesOnceAndTheGameGoesOnAfterIt) {
    Settings::Override("store.server", "https://store.invalid");
    Settings::Override("app.packageId", "own.game");
    Decline();
    for (const std::string& tap : GetParam().taps) tap == "Back" ? PressBack() : Tap(tap);
    // Ten seconds are 600 frames, time for whatever the last tap left on the screen to finish by
    // itself.
    Wait(10);
    ExpectResultsOnce();
    const std::vector<std::string> store{"https://store.invalid/store/apps/details?id=own.game"};
    // The whole list is compared, so a store page opened twice fails as surely as one not opened.
    EXPECT_EQ(Device::OpenedUrls(), GetParam().opensStore ? store : std::vector<std::string>());

    Tap("Play");
    Crash();
    Decline();
    ExpectResultsOnce();
}

INSTANTIATE_TEST_SUITE_P(, RatingPrompt,
                         testing::Values(Exit{"FourStars", {"Star4", "RateConfirm"}, true},
                                         Exit{"ThreeStars", {"Star3", "RateConfirm"}, false},
                                         Exit{"BackKeyDuringThanks", {"Star1", "RateConfirm", "Back"}, false},
                                         Exit{"Yes", {"RateYes"}, true}, Exit{"No", {"RateLater"}, false},
                                         Exit{"Close", {"RateClose"}, false}),
                         testing::PrintToStringParamName());

}  // namespace
