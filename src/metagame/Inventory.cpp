/*
 * Keeps balances through a table that pairs each kind of goods with its working copy and its saved
 * record. Paying and earning both go through the one function that changes a balance, so the two
 * copies are written together and the limits hold for both.
 */
#include "metagame/Inventory.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <string_view>

#include "core/GameData.h"
#include "core/PlayerData.h"
#include "platform/analytics/Analytics.h"

namespace {

// How one kind of goods is read, set in the working copy and written to the saved record.
struct Account {
    int (*held)();
    void (*setHeld)(int);
    void (*store)(int);
    std::string_view earnedAs;  ///< Empty for what is no currency.
};

// By `Goods`.
constexpr std::array<Account, 8> kAccounts{{
    {GameData::CoinsToSpend, GameData::SetCoinsToSpend, PlayerData::SetCoins, "coins"},
    {GameData::GemsToSpend, GameData::SetGemsToSpend, PlayerData::SetGems, "gems"},
    {[] { return GameData::CurrencyThree; }, [](int keys) { GameData::CurrencyThree = keys; },
     PlayerData::SetCurrencyThree, "keys"},
    {[] { return GameData::CharacterTokens; }, [](int tokens) { GameData::CharacterTokens = tokens; },
     PlayerData::SetCharacterTokens, "character_tokens"},
    {GameData::HelmetQuantity, GameData::SetHelmetQuantity, PlayerData::SetHelmet, {}},
    {GameData::SuperBoostQuantity, GameData::SetSuperBoostQuantity, PlayerData::SetSuperBoost, {}},
    {GameData::ScoreBoostQuantity, GameData::SetScoreBoostQuantity, PlayerData::SetScoreBoost, {}},
    {GameData::DeathRocketQuantity, GameData::SetDeathRocketQuantity, PlayerData::SetDeathRocket, {}},
}};

// The enum value is the index, so the table must keep the order of `Goods`, with an entry for
// each.
const Account& AccountOf(Goods goods) {
    return kAccounts[static_cast<int>(goods)];
}

}  // namespace

int Inventory::Balance(Goods goods) {
    return AccountOf(goods).held();
}

bool Inventory::Covers(Goods goods, int price) {
    return price <= Balance(goods);
}

// The sum is taken in 64 bits, so it cannot overflow before it is clamped to between zero and the
// largest int.
void Inventory::Add(Goods goods, int amount) {
    const int balance =
        std::clamp<std::int64_t>(std::int64_t{Balance(goods)} + amount, 0, std::numeric_limits<int>::max());
    AccountOf(goods).setHeld(balance);
    AccountOf(goods).store(balance);
}

// Does not ask whether the balance suffices: paying 50 out of 30 leaves 0. `Covers` is the test to
// make beforehand.
void Inventory::Pay(Goods goods, int price) {
    Add(goods, -price);
}

void Inventory::Earn(Goods goods, int amount) {
    Add(goods, amount);
    const std::string_view currency = AccountOf(goods).earnedAs;
    if (!currency.empty()) Analytics::Earn(currency, amount);
}
