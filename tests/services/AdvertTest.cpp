/*
 * Runs the advert services against a local provider whose behaviour the tests choose, and checks
 * what the player gets and sees. For a video, the provider is told how to behave, the helper is
 * asked to show it, and dialogs and balances are read once nothing is pending. Interstitials are
 * reached by crashing in a run, and banners are shown and hidden directly. A chosen behaviour
 * stays with the provider until it is set again, so tests that need another outcome set it first.
 */
#include "ServicesTest.h"
#include "core/GameData.h"
#include "core/Inventory.h"
#include "platform/config/RemoteConfig.h"
#include "platform/net/Network.h"
#include "services/adverts/FPSBannerChecker.h"
#include "services/rewards/VideoRewardHelper.h"

namespace {

using testing::StartsWith;

class Videos : public ServicesTest {
protected:
    void SetUp() override {
        // Set before the launch; the 250 returns in the dialog and the balance of the basic coin
        // reward.
        RemoteConfig::Override("FreeCoinsVideoAmount", "250");
        Launch();
        WaitForAdverts();
    }

    static VideoRewardHelper& Helper() { return *VideoRewardHelper::Instance(); }

    // Sets the behaviour on every call, so an outcome from an earlier call does not linger. The
    // extra half second gives the loading screen time to close. A failed ASSERT leaves this
    // function but not the test that called it.
    void Watch(RewardType reward, Behaviour behaviour = Behaviour::Fill) {
        Provider().SetBehaviour(AdvertKind::Rewarded, behaviour);
        Helper().WatchVideo(reward);
        ASSERT_TRUE(StepUntil([] { return !Helper().IsVideoPending(); }));
        Wait(0.5f);
        EXPECT_FALSE(Helper().videoLoadingScreen->IsActive());
    }
};

TEST_F(Videos, EachRewardIsPaidOnceWhenWatchedAndOtherwiseNot) {
    struct Offer {
        RewardType reward;
        Goods goods;
        int amount;
        const char* dialog;
    };
    for (const Offer& offer : {
             Offer{RewardType::basicCoins, Goods::Coins, 250, "You've earned 250 Coins!"},
             Offer{RewardType::basicGem, Goods::Gems, 1, "You earned 1 Gem(s)! \n Would you like"},
             Offer{RewardType::doubleCoins, Goods::Coins, 37, "You earned 37 Coins(s)!"},
             Offer{RewardType::DeathCoins, Goods::Coins, 500, "You've earned 500 Coins!"},
             Offer{RewardType::hoverboardFree, Goods::Hoverboards, 3, "You've earned 3 Hoverboards!"},
             Offer{RewardType::ScoreBoost, Goods::ScoreBoosts, 1, "You've earned 1 Score Boost!"},
             Offer{RewardType::SuperBoost, Goods::SuperBoosts, 1, "You've earned 1 Super Boost!"},
         }) {
        SCOPED_TRACE(offer.dialog);
        // The reward for doubling pays as many coins as the run collected, which is where the 37
        // in the table comes from.
        GameData::CoinsCollectedOnRun = 37;
        const int before = Inventory::Balance(offer.goods);
        // Leaving early, failing to play and having nothing to play all end in the same message
        // and pay nothing.
        for (const Behaviour outcome : {Behaviour::Skip, Behaviour::Fail, Behaviour::NoFill}) {
            Watch(offer.reward, outcome);
            EXPECT_EQ(TakeDialog(), "No Video Available");
        }
        Network::SetReachability(NetworkReachability::NotReachable);
        Watch(offer.reward);
        EXPECT_EQ(TakeDialog(), "No Internet Connection");
        // Has to be restored before the last viewing, which would otherwise end in the same
        // message about the connection.
        Network::SetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
        EXPECT_EQ(Inventory::Balance(offer.goods), before);

        Watch(offer.reward);
        // Compares the beginning because the gem message goes on after the text in the table. The
        // empty second answer shows that one dialog was raised, not two.
        EXPECT_THAT(TakeDialog(), StartsWith(offer.dialog));
        EXPECT_EQ(TakeDialog(), "");
        EXPECT_EQ(Inventory::Balance(offer.goods), before + offer.amount);
    }
}

TEST_F(Videos, ARewardReportedAfterTheCloseIsStillPaidAndHoldsInterstitialsOff) {
    const int before = PlayerData::Coins();
    Watch(RewardType::basicCoins, Behaviour::LateReward);
    EXPECT_EQ(PlayerData::Coins(), before + 250);
    // Watch waits half a second after the video, so a counter started over by the reward is still
    // below 1, far from the 60 at which an interstitial may show.
    EXPECT_LT(Helper().TimeBeforeInterstitialShows, 1);
    EXPECT_EQ(Helper().IntersitialShowThreshold, 60);
}

TEST_F(Videos, RewardsWithNothingBehindThemAreNoError) {
    for (const RewardType reward : {RewardType::basicBounus, RewardType::DailyGems, RewardType::none}) Watch(reward);
    EXPECT_TRUE(Ads().Rewarded().IsReady());
}

TEST_F(Videos, AFailedLoadIsTriedAgainOnceASecond) {
    Provider().SetBehaviour(AdvertKind::Rewarded, Behaviour::NoFill);
    const int before = RequestCount(AdvertKind::Rewarded);
    Ads().Rewarded().Load();
    Wait(4.5f);
    // One request at once and one more after 1, 2, 3 and 4 seconds make five within 4.5 seconds.
    // The next falls at 5 and finds the provider filling again.
    EXPECT_EQ(RequestCount(AdvertKind::Rewarded), before + 5);
    Provider().SetBehaviour(AdvertKind::Rewarded, Behaviour::Fill);
    Wait(1);
    EXPECT_TRUE(Ads().Rewarded().IsReady());
}

TEST_F(Videos, TheBannerMakesWayAndComesBack) {
    Ads().Banner().Show(AdvertPosition::Bottom);
    Helper().WatchVideo(RewardType::basicCoins);
    EXPECT_EQ(Provider().VisibleBanner(), std::nullopt);
    Wait(6);
    EXPECT_EQ(Provider().VisibleBanner(), AdvertPosition::Bottom);
}

enum class Ending { Watched, BackKey, Failed };

class Interstitial : public Videos, public testing::WithParamInterface<Ending> {};

// Whether the advert is watched, closed with the back key or fails to show, the results must open
// once and the run be counted once. A failed one never covers the screen.
TEST_P(Interstitial, LeadsToTheResultsOnceAndIsReplaced) {
    if (GetParam() == Ending::Failed) Provider().SetBehaviour(AdvertKind::Interstitial, Behaviour::Fail);
    const int runsBefore = PlayerData::SavedNumberOfRuns();
    RunAndCrash();
    Tap("Skip");
    EXPECT_EQ(Provider().CoversScreen(), GetParam() != Ending::Failed);
    if (GetParam() == Ending::BackKey) PressBack();
    Wait(8);

    EXPECT_EQ(PlayerData::SavedNumberOfRuns(), runsBefore + 1);
    EXPECT_EQ(GameData::GameState, GameState::Death);
    EXPECT_THAT(Menus().MenuStack, testing::SizeIs(2));
    // The first advert and the one loaded to take its place.
    EXPECT_EQ(RequestCount(AdvertKind::Interstitial), 2);
}

INSTANTIATE_TEST_SUITE_P(, Interstitial, testing::Values(Ending::Watched, Ending::BackKey, Ending::Failed));

using Banner = ServicesTest;

TEST_F(Banner, CanBeHiddenWhileTheOtherAdvertsAreStillBeingCreated) {
    Launch();
    // Waits for the banner alone and not for all adverts, so that showing and hiding it happens
    // while the others may still be on their way.
    ASSERT_TRUE(StepUntil([] { return Ads().Banner().bannerLoaded; }));
    Ads().Banner().Show(AdvertPosition::Top);
    EXPECT_EQ(Provider().VisibleBanner(), AdvertPosition::Top);
    Ads().Banner().Hide();
    EXPECT_EQ(Provider().VisibleBanner(), std::nullopt);
}

TEST_F(Banner, IsSwitchedOffBelow24FramesASecond) {
    // Feeds frames of one fixed length until the checker has a result. At 24 frames a second each
    // lasts 1/24 of a second, and that rate still keeps the banners.
    const auto measure = [&](float framesPerSecond) {
        const FPSBannerChecker& checker = Scene::Create().Add<FPSBannerChecker>();
        while (checker.lastFrameRate == 0) {
            engine->Update(1 / framesPerSecond);
            engine->EndFrame();
        }
        return PlayerData::ShouldShowBannerAds();
    };
    EXPECT_TRUE(measure(24));
    EXPECT_FALSE(measure(23.9f));
    EXPECT_FALSE(measure(21));
    // Two measurements were too low, but the switch to hidden is reported once.
    EXPECT_EQ(EventCount("LowFPSBannersHidden"), 1);
}

}  // namespace
