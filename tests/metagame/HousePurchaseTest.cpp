// Purchases that write both the preference store and the house file, through every fault of the storage layer.

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>

#include "MetagameTest.h"
#include "core/HouseJournal.h"
#include "menus/home/MenuMain2.h"
#include "metagame/houses/UpgradeMenu.h"
#include "metagame/houses/UpgradeUI.h"
#include "metagame/houses/UpgradeUIItem.h"
#include "platform/storage/FaultPoints.h"
#include "run/csNurlaRun.h"
#include "support/Alone.h"
#include "support/FullDisk.h"
#include "track/houses/ZubboRunHouses.h"

namespace {

using FaultPoints::Fault;

// Large enough for the 100-coin step to leave 900, so what was paid can be read back as kCoins
// minus the balance.
constexpr int kCoins = 1000;
constexpr int kKeys = 100;

/// What a restart finds: what was paid, what was built or unlocked, and the multiplier that building grants.
using Outcome = std::array<int, 3>;
// Serves twice: as the state that must hold before the purchase, and as the state that a refused
// purchase must come back to after the restart.
constexpr Outcome kNothing{0, 0, 0};

// Looks the run up through Instance on each call, so it can be used again after Restart. at()
// throws on a bad index instead of reading past the list.
ZubboRunHouses& House(int index) {
    return *csNurlaRun::Instance->houses.at(index);
}

UpgradeUIItem& FirstRow() {
    return *NMenuManager::Manager->m_UpgradeMenu->upgradeUI->upgradesList.at(0);
}

int Multiplier() {
    return PlayerData::GetIntSecure("CurrentMultiplier");
}

// One way of buying, given as plain function pointers. Captureless lambdas fit them, and the
// struct can then be copied as a test parameter. Nothing may be kept between the steps, because
// found runs again after the restart, on newly loaded state.
struct Purchase {
    const char* name;
    /// Up to the moment before the purchase.
    void (*prepare)();
    // Only the last click, the one that pays. It runs with the fault armed, so anything that
    // merely leads up to the purchase belongs in prepare, where it cannot use up the armed point.
    void (*buy)();
    Outcome (*found)();
    Outcome bought;
};

const Purchase kPurchases[] = {
    {"StepForCoins",
     [] { NMenuManager::Manager->DisplayUpgrades(); },
     [] { FirstRow().PurchaseOnClick(); },
     [] {
         return Outcome{kCoins - PlayerData::Coins(), House(0).upgrades[0].upgradeStep, Multiplier()};
     },
     {100, 1, 1}},
    {"StepForAVideo",
     [] {
         // The flag must be set before the menu is displayed. The click made here only brings up
         // the question; the purchase itself is the Yes that buy answers, so it costs 0 coins and
         // still builds step 1.
         House(0).upgrades[0].upgradeCosts[0].advert = true;
         NMenuManager::Manager->DisplayUpgrades();
         FirstRow().PurchaseOnClick();
     },
     [] { MessageBox::instance->YesOnClick(); },
     [] {
         return Outcome{kCoins - PlayerData::Coins(), House(0).upgrades[0].upgradeStep, Multiplier()};
     },
     {0, 1, 1}},
    {"HouseForKeys",
     [] {
         // UnlockCurrentHouse takes no argument and works on the current house, so the second
         // house is selected first, by number and by pointer.
         csNurlaRun::Instance->houseID = 1;
         csNurlaRun::Instance->currentHouse = csNurlaRun::Instance->houses.at(1);
     },
     [] { NMenuManager::Manager->m_MenuMain2->UnlockCurrentHouse(); },
     [] {
         // The bool becomes 0 or 1 in the outcome. An unlocked house costs 15 keys and adds
         // nothing to the multiplier, as no step of it is built.
         return Outcome{kKeys - PlayerData::CurrencyThree(), House(1).isUnlocked, Multiplier()};
     },
     {15, 1, 0}},
};

struct Injection {
    const char* name;
    std::string_view point;  ///< None for the full disk, where every write fails.
    Fault fault;
    // How many passes of the point go by unharmed before the fault strikes: 0 hits the first one,
    // 1 the second. A negative number arms nothing.
    int skip;
    /// The purchase is refused, or ended before it was saved.
    bool refused;
    /// How large a file may grow while buying, in bytes; none when 0.
    rlim_t room = 0;
};

/// Room for the house file (7 KB) and for a transaction of the store that touches a page or two, but not more.
constexpr rlim_t kLittleRoom = 8 * 1024;

// The first flush of the store decides. If it fails or the process ends there, the purchase is
// refused; once it has passed, the purchase stands, whatever happens to later flushes or to the
// house file. So FlushFails with skip 0 expects nothing bought, while the same fault with skip 1
// expects the full outcome. FullDisk and LittleRoom are refused because the payment itself does
// not get saved.
const Injection kInjections[] = {
    {"Untouched", {}, Fault::Fail, -1, false},
    {"FlushFails", FaultPoints::kStoreFlush, Fault::Fail, 0, true},
    {"FlushesAfterThePaymentFail", FaultPoints::kStoreFlush, Fault::Fail, 1, false},
    {"EndsAtTheFlush", FaultPoints::kStoreFlush, Fault::End, 0, true},
    {"EndsAtTheNextFlush", FaultPoints::kStoreFlush, Fault::End, 1, false},
    {"HouseFileWriteFails", FaultPoints::kFileWrite, Fault::Fail, 0, false},
    {"EndsAtTheHouseFileWrite", FaultPoints::kFileWrite, Fault::End, 0, false},
    {"HouseFileRenameFails", FaultPoints::kFileRename, Fault::Fail, 0, false},
    {"EndsAtTheHouseFileRename", FaultPoints::kFileRename, Fault::End, 0, false},
    {"FolderSyncFails", FaultPoints::kFolderSync, Fault::Fail, 0, false},
    {"EndsAtTheFolderSync", FaultPoints::kFolderSync, Fault::End, 0, false},
    {"FullDisk", {}, Fault::Fail, 0, true},
    {"LittleRoom", {}, Fault::Fail, -1, true, kLittleRoom},
};

// GoogleTest finds this by argument-dependent lookup and uses it to name the parameter in its
// messages; without it, a struct is printed as raw bytes.
void PrintTo(const Purchase& purchase, std::ostream* out) {
    *out << purchase.name;
}

void PrintTo(const Injection& injection, std::ostream* out) {
    *out << injection.name;
}

void Arm(const Injection& injection) {
    if (injection.skip < 0) return;
    // No point but a skip of 0 means the full disk: the store and the files fail together.
    // Untouched and LittleRoom have no point either, but their skip of -1 has already returned
    // above.
    if (injection.point.empty()) {
        FaultPoints::Arm(FaultPoints::kStoreFlush, Fault::Fail);
        FaultPoints::Arm(FaultPoints::kFileWrite, Fault::Fail);
        return;
    }
    // Faults of the file layer are tied to the house file by name, so a write of some other file
    // is not the one that is hit.
    const bool inStore = injection.point == FaultPoints::kStoreFlush;
    FaultPoints::Arm(injection.point, injection.fault, injection.skip, inStore ? "" : "HouseData.json");
}

class HousePurchaseTest : public MetagameTest, public testing::WithParamInterface<std::tuple<Purchase, Injection>> {
protected:
    // The base constructor has launched the game by now, so these amounts go into the running
    // inventory.
    HousePurchaseTest() {
        Hold(Goods::Coins, kCoins);
        Hold(Goods::Keys, kKeys);
    }

    /// Buys in a child process, which the armed point ends at once.
    void BuyAndEnd(const Purchase& purchase, const Injection& injection) {
        // The coins and keys must be on disk before the fork, since the child is killed and the
        // restart reads only what was saved.
        PlayerData::SaveAll();
        // fork copies only the calling thread. A lock held by another thread at that moment would
        // stay locked in the child for good, and the purchase could hang there.
        ASSERT_TRUE(WaitUntilAlone()) << "work on another thread never ended";
        const pid_t child = fork();
        if (child == 0) {
            // Armed after the fork, so the point exists in the child's memory alone and the parent
            // has nothing to disarm.
            Arm(injection);
            purchase.buy();
            // Reached only when the point did not end the process. _exit skips the exit handlers
            // and buffered output copied from the parent, and its normal status makes the check
            // below fail.
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the point was never reached";
    }

    /// Buys with the point armed, and gives the title of the dialog that follows. The game then quits with a disk
    /// that takes writes again, so whatever a refused purchase left in memory would be saved.
    std::string BuyAndFail(const Purchase& purchase, const Injection& injection) {
        Arm(injection);
        std::optional<FullDisk> disk;
        // The limit covers the purchase alone. It is lifted before the dialog is taken, so the
        // frame that shows the dialog can write again.
        if (injection.room) disk.emplace(injection.room);
        purchase.buy();
        disk.reset();
        std::string title = TakeDialog();
        FaultPoints::DisarmAll();
        // Which of these two errors is logged, if any, depends on the injection, so the results
        // are not checked.
        TookError("Cannot save the preferences");
        TookError("Cannot write");
        return title;
    }
};

TEST_P(HousePurchaseTest, ARestartFindsThePaymentWithWhatItBoughtOrNeither) {
    const auto& [purchase, injection] = GetParam();
    purchase.prepare();
    Step();
    // Without this check, a step or a payment left over from the preparation could pass for the
    // result of the purchase.
    ASSERT_EQ(purchase.found(), kNothing);

    if (injection.fault == Fault::End) {
        BuyAndEnd(purchase, injection);
    } else {
        // An empty title is checked too: a fault that strikes after the payment was saved must not
        // tell the player that the purchase failed.
        EXPECT_EQ(BuyAndFail(purchase, injection), injection.refused ? "NOT SAVED!" : "");
    }
    Restart();
    Launch();
    EXPECT_EQ(purchase.found(), injection.refused ? kNothing : purchase.bought);
    // Whichever way the purchase ended, the launch must have settled the journal and removed its
    // entry, or it would be applied again at a later start.
    EXPECT_FALSE(Preferences::HasKey(HouseJournal::key));
}

// Three purchases with thirteen injections make 39 tests, each with a game of its own.
INSTANTIATE_TEST_SUITE_P(Each, HousePurchaseTest,
                         testing::Combine(testing::ValuesIn(kPurchases), testing::ValuesIn(kInjections)),
                         [](const auto& info) {
                             // Joins the two names, as in StepForCoinsFlushFails. GoogleTest
                             // accepts only letters, digits and underscores here, and the results
                             // must be unique.
                             return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
                         });

using HousePurchaseDialogTest = MetagameTest;

TEST_F(HousePurchaseDialogTest, ARefusedPurchaseIsToldOnceAndAgainOnlyAfterASaveHasSucceeded) {
    Hold(Goods::Coins, kCoins);
    NMenuManager::Manager->DisplayUpgrades();
    FaultPoints::Arm(FaultPoints::kStoreFlush, Fault::Fail);
    const auto tryToBuy = [this] {
        FirstRow().PurchaseOnClick();
        return TakeDialog();
    };
    EXPECT_EQ(tryToBuy(), "NOT SAVED!");
    // The second refusal in a row is silent, but it must still give the coins and the step back,
    // as the next two checks show.
    EXPECT_EQ(tryToBuy(), "");
    EXPECT_EQ(PlayerData::Coins(), kCoins);
    EXPECT_EQ(House(0).upgrades[0].upgradeStep, 0);

    FaultPoints::DisarmAll();
    Preferences::SetInt("Progress", 1);
    // This successful save is what makes the next refusal worth telling again.
    ASSERT_TRUE(Preferences::Flush());
    FaultPoints::Arm(FaultPoints::kStoreFlush, Fault::Fail);
    EXPECT_EQ(tryToBuy(), "NOT SAVED!");
    FaultPoints::DisarmAll();
    EXPECT_TRUE(TookError("Cannot save the preferences"));

    // With the fault gone the same row sells, which shows that the three refusals left nothing
    // behind that blocks it: 1000 coins become 900 and the step becomes 1.
    EXPECT_EQ(tryToBuy(), "");
    EXPECT_EQ(PlayerData::Coins(), kCoins - 100);
    EXPECT_EQ(House(0).upgrades[0].upgradeStep, 1);
}

TEST_F(HousePurchaseDialogTest, PurchasesThatTheHouseFileMissedAreAllBuiltAtTheNextStart) {
    Hold(Goods::Coins, kCoins);
    Hold(Goods::Keys, kKeys);
    // Only the house file fails; the store still takes both payments. Two purchases are made
    // before the restart, so a journal that kept just the latest one would lose the step of the
    // first house.
    FaultPoints::Arm(FaultPoints::kFileWrite, Fault::Fail, 0, "HouseData.json");
    NMenuManager::Manager->DisplayUpgrades();
    FirstRow().PurchaseOnClick();
    csNurlaRun::Instance->currentHouse = csNurlaRun::Instance->houses.at(1);
    NMenuManager::Manager->m_MenuMain2->UnlockCurrentHouse();
    EXPECT_TRUE(TookError("Cannot write"));
    FaultPoints::DisarmAll();
    Restart();
    Launch();
    EXPECT_EQ(House(0).upgrades[0].upgradeStep, 1);
    EXPECT_TRUE(House(1).isUnlocked);
    EXPECT_EQ(PlayerData::Coins(), kCoins - 100);
    EXPECT_EQ(PlayerData::CurrencyThree(), kKeys - 15);
    EXPECT_TRUE(Logged("was paid for but missing from the house file"));
}

}  // namespace
