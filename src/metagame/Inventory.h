#pragma once

/// What the player can hold a number of.
enum class Goods { Coins, Gems, Keys, CharacterTokens, Hoverboards, SuperBoosts, ScoreBoosts, BonusBlasts };

/// The player's balances. Every change reaches both the working copy in `GameData` and the saved record; none flushes
/// the store, so that a payment and what it bought can be flushed together.
namespace Inventory {

int Balance(Goods goods);
bool Covers(Goods goods, int price);
void Add(Goods goods, int amount);
void Pay(Goods goods, int price);
/// Adds a reward, and logs the earn event when it is a currency.
void Earn(Goods goods, int amount);

}  // namespace Inventory
