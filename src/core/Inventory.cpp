/*
 * Changes the player's balances through one table that pairs, for each of Goods, the working copy
 * in GameData with the saved record in PlayerData. Awards and payments start from Balance, clamp
 * the result and write both copies. Uses and loans in a run write the working copy alone, until
 * StoreRunCopies saves the consumables. Because the writes go through GameData's setters, a lower
 * coin or consumable count is reported there as spending or use.
 */
#include "core/Inventory.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

#include "core/GameData.h"
#include "core/PlayerData.h"
#include "platform/analytics/Analytics.h"
#include "platform/base/EnumNames.h"
#include "platform/base/Log.h"

namespace {

struct Account {
    int (*held)();
    void (*setHeld)(int);
    int (*stored)();
    void (*store)(int);
    std::string_view earnedAs;  ///< Empty for what is no currency.
    /// A consumable, whose working copy is the run's own and leads the saved record during a run.
    bool usedInRuns;
};

// By `Goods`. Each setter below is the only call of its kind in the game: scripts/check-balances keeps it so.
constexpr auto kAccounts = std::to_array<Account>({
    {GameData::CoinsToSpend, GameData::SetCoinsToSpend, PlayerData::Coins, PlayerData::SetCoins, "coins", false},
    {GameData::GemsToSpend, GameData::SetGemsToSpend, PlayerData::Gems, PlayerData::SetGems, "gems", false},
    {[] { return GameData::CurrencyThree; }, [](int keys) { GameData::CurrencyThree = keys; },
     PlayerData::CurrencyThree, PlayerData::SetCurrencyThree, "keys", false},
    {[] { return GameData::CharacterTokens; }, [](int tokens) { GameData::CharacterTokens = tokens; },
     PlayerData::CharacterTokens, PlayerData::SetCharacterTokens, "character_tokens", false},
    {GameData::HelmetQuantity, GameData::SetHelmetQuantity, PlayerData::Helmet, PlayerData::SetHelmet, {}, true},
    {GameData::SuperBoostQuantity,
     GameData::SetSuperBoostQuantity,
     PlayerData::SuperBoost,
     PlayerData::SetSuperBoost,
     {},
     true},
    {GameData::ScoreBoostQuantity,
     GameData::SetScoreBoostQuantity,
     PlayerData::ScoreBoost,
     PlayerData::SetScoreBoost,
     {},
     true},
    {GameData::DeathRocketQuantity,
     GameData::SetDeathRocketQuantity,
     PlayerData::DeathRocket,
     PlayerData::SetDeathRocket,
     {},
     true},
});
// Only the number of rows is checked: two rows in the wrong order would still compile, and each
// would then move the other's balance.
static_assert(kAccounts.size() == EnumCount<Goods>(), "one row for each of Goods, in its order");

const Account& AccountOf(Goods goods) {
    return kAccounts[static_cast<int>(goods)];
}

/// True, after saying so, for an amount below zero.
bool Refused(std::string_view what, Goods goods, int amount) {
    if (amount >= 0) return false;
    Log::Error("Inventory: refused a negative {} of {} {}", what, amount, EnumName(goods));
    return true;
}

void Set(Goods goods, std::int64_t balance) {
    // Callers add and subtract in 64 bits, so the result can't overflow before this clamp. A price
    // of 8 against a balance of 5 leaves 0.
    const auto kept = static_cast<int>(std::clamp<std::int64_t>(balance, 0, PlayerData::LargestCount));
    AccountOf(goods).setHeld(kept);
    AccountOf(goods).store(kept);
}

void SetInRun(Goods goods, std::int64_t count) {
    AccountOf(goods).setHeld(static_cast<int>(std::clamp<std::int64_t>(count, 0, PlayerData::LargestCount)));
}

}  // namespace

int Inventory::Balance(Goods goods) {
    const Account& account = AccountOf(goods);
    return account.usedInRuns ? account.held() : account.stored();
}

bool Inventory::Covers(Goods goods, int price, Cover rule) {
    if (Refused("price", goods, price)) return false;
    // A price of 5 against a balance of 5 passes Reaching and fails Exceeding.
    return rule == Cover::Exceeding ? Balance(goods) > price : Balance(goods) >= price;
}

void Inventory::Add(Goods goods, int amount) {
    if (Refused("award", goods, amount)) return;
    // For a consumable this also saves the uses so far: with 5 saved and 3 left in the run, adding
    // 1 writes 4 to both copies.
    Set(goods, std::int64_t{Balance(goods)} + amount);
}

void Inventory::Earn(Goods goods, int amount) {
    // Tested here as well as in Add, or a refused award of a currency would still log its earn
    // event.
    if (Refused("award", goods, amount)) return;
    Add(goods, amount);
    const std::string_view currency = AccountOf(goods).earnedAs;
    if (!currency.empty()) Analytics::Earn(currency, amount);
}

void Inventory::Pay(Goods goods, int price) {
    if (Refused("price", goods, price)) return;
    Set(goods, std::int64_t{Balance(goods)} - price);
}

bool Inventory::TryPay(Goods goods, int price, Cover rule) {
    if (!Covers(goods, price, rule)) return false;
    Pay(goods, price);
    return true;
}

void Inventory::UseInRun(Goods goods, int count) {
    if (Refused("use", goods, count)) return;
    // The setter counts one use however large `count` is, and none when nothing is held, since 0
    // clamped to 0 is no drop.
    SetInRun(goods, std::int64_t{AccountOf(goods).held()} - count);
}

void Inventory::LendInRun(Goods goods, int count) {
    if (Refused("loan", goods, count)) return;
    SetInRun(goods, std::int64_t{AccountOf(goods).held()} + count);
}

void Inventory::StoreRunCopies() {
    for (const Account& account : kAccounts) {
        // Must come before the next GameData::LoadSavedData, which would otherwise bring back the
        // older saved counts. Currencies are skipped, since Balance reads theirs from the saved
        // record.
        if (account.usedInRuns) account.store(account.held());
    }
}
