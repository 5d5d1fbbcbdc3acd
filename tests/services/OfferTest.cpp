/*
 * Runs one scenario over a table of places that offer a video. The fixture launches the game and
 * walks the row's way from the main menu, then the test asks for the video under four conditions
 * and compares the row's count before and after. A new place needs just a new row, as long as its
 * buttons can be reached by name.
 */
#include <functional>

#include "ServicesTest.h"
#include "core/GameData.h"
#include "core/Inventory.h"
#include "metagame/chests/ChestManager.h"
#include "platform/net/Network.h"
#include "services/rewards/VideoRewardHelper.h"

namespace {

using Taps = std::vector<std::string>;
using Count = std::function<int()>;

/// One place where a player is offered a video.
struct Offer {
    const char* name;
    Taps way;      ///< From the main menu. "Crash" is a run to its end, and "Scroll" drags a list to its foot.
    Taps request;  ///< What asks for the video, each time.
    Count count;   ///< What the reward raises...
    int gain;      ///< ...and by how much.
};

// The suite takes its test names from this text, so a row's name must be unique and made of
// letters, digits or underscores.
void PrintTo(const Offer& offer, std::ostream* out) {
    *out << offer.name;
}

// Returns a function and not a number, so that the balance is read at the moment of the check and
// not while the table is built.
Count Held(Goods goods) {
    return [goods] { return Inventory::Balance(goods); };
}

Count Stored(const char* key) {
    return [key] { return Preferences::GetInt(key); };
}

// A run's own takings vary, so Take overwrites them with this figure; the DoubleCoins row then
// knows its gain.
constexpr int kRunCoins = 37;
const std::string kShop = "Home Screen CurrencyButton";

// The two TooDear rows rely on the zero coins given in SetUp: pressing a price that cannot be paid
// is what brings up the offer.
const Offer kOffers[] = {
    {"Ladder", {}, {"Prize"}, Held(Goods::Coins), 250},
    {"ChestAtHome", {}, {"FreeChest"}, [] { return ChestManager::instance->FreeChestsOpened; }, 1},
    {"ChestScreen", {"Chests"}, {"FreeChest"}, [] { return ChestManager::instance->FreeChestsOpened; }, 1},
    {"Wheel", {"Wheel"}, {"Spin"}, Held(Goods::Keys), 3},
    {"Character", {"Runners", "Entry2", "Entry4"}, {"WatchVideo"}, Stored("DotVidsWatched"), 1},
    {"BoardPopup", {"BoardsButton"}, {"WatchForBoards"}, Held(Goods::Hoverboards), 3},
    {"GiftOfGems", {"Gifts"}, {"WatchGems"}, Held(Goods::Gems), 1},
    {"GiftOfCoins", {"Gifts"}, {"WatchCoins"}, Held(Goods::Coins), 1000},
    {"GiftOfScoreBoost", {"Gifts"}, {"WatchScoreBoost"}, Held(Goods::ScoreBoosts), 1},
    {"GiftOfSuperBoost", {"Gifts"}, {"WatchSuperBoost"}, Held(Goods::SuperBoosts), 1},
    {"GiftOfBoards", {"Gifts"}, {"WatchHoverboards"}, Held(Goods::Hoverboards), 3},
    {"ShopCoins", {kShop, "Scroll"}, {"FreeCoins", "Watch"}, Held(Goods::Coins), 1000},
    {"ShopGems", {kShop, "Scroll"}, {"FreeGems", "Watch"}, Held(Goods::Gems), 1},
    {"TooDearInTheShop", {kShop}, {"BuyGlider", "Watch"}, Held(Goods::Coins), 1000},
    {"TooDearToBuild", {"Build"}, {"Build1", "Watch"}, Held(Goods::Coins), 1000},
    {"Revive", {"Crash"}, {"Video"}, [] { return PlayerData::Revived() ? 1 : 0; }, 1},
    {"DoubleCoins", {"Crash", "Skip"}, {"DoubleCoins"}, Held(Goods::Coins), kRunCoins},
    {"CoinsAfterARun", {"Crash", "Skip"}, {"FreeCoins"}, Held(Goods::Coins), 500},
};

class Offers : public ServicesTest, public testing::WithParamInterface<Offer> {
protected:
    void SetUp() override {
        // With no interstitial to fill, none can come up between a step of the way and the next.
        Provider().SetBehaviour(AdvertKind::Interstitial, Behaviour::NoFill);
        PlayerData::SetCoins(0);
        Preferences::SetInt("isFirstSpin", 1);  // Its prize is known.
        Launch();
        WaitForAdverts();
        for (const std::string& step : GetParam().way) Take(step);
    }

    void Take(const std::string& step) {
        if (step == "Crash") {
            RunAndCrash();
            // Set after the crash, since the run would otherwise go on changing it.
            GameData::CoinsCollectedOnRun = kRunCoins;
            return;
        }
        step == "Scroll" ? DragUp() : Tap(step);
        // Gives a screen time to open before the next button is looked for.
        Wait(6);
    }

    // Moves the finger from 200 to 800 in steps of 100, with a frame before each move, so that the
    // list sees a drag and not one jump.
    void DragUp() {
        InputFeed::Finger(0, TouchPhase::Began, {100, 200});
        for (float y = 200; y <= 800; y += 100) {
            Step();
            InputFeed::Finger(0, TouchPhase::Moved, {100, y});
        }
        InputFeed::Finger(0, TouchPhase::Ended, {100, 800});
    }

    // The provider's behaviour has to be set before the taps, which may start the video at once.
    // The assertion leaves this helper but not the test that called it.
    void Request(Behaviour behaviour) {
        Provider().SetBehaviour(AdvertKind::Rewarded, behaviour);
        for (const std::string& button : GetParam().request) Tap(button);
        ASSERT_TRUE(StepUntil([] { return !VideoRewardHelper::Instance()->IsVideoPending(); }));
    }

    void ExpectRefusal(Behaviour behaviour, const std::string& why) {
        Request(behaviour);
        Wait(0.5f);
        EXPECT_THAT(ui::VisibleTexts(), testing::Contains(why));
        Tap("Okay");
        // After the one refusal is closed no second dialog may be waiting.
        EXPECT_EQ(TakeDialog(), "");
    }
};

TEST_P(Offers, PaysOnceWhenWatchedAndOtherwiseSaysWhyNot) {
    const Offer& offer = GetParam();
    const int before = offer.count();
    Network::SetReachability(NetworkReachability::NotReachable);
    // The provider would fill here, so the refusal can come from the missing network alone.
    ExpectRefusal(Behaviour::Fill, "No Internet Connection");
    Network::SetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    for (const Behaviour outcome : {Behaviour::Skip, Behaviour::Fail}) ExpectRefusal(outcome, "No Video Available");
    // Three refusals in a row must leave the count untouched before the paying request.
    EXPECT_EQ(offer.count(), before);

    Request(Behaviour::Fill);
    // Leaves time for the payment, and for a second one that would push the count past the gain.
    Wait(8);
    EXPECT_EQ(offer.count(), before + offer.gain);
}

INSTANTIATE_TEST_SUITE_P(, Offers, testing::ValuesIn(kOffers), testing::PrintToStringParamName());

}  // namespace
