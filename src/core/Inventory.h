#pragma once

/// What the player can hold a number of.
enum class Goods { Coins, Gems, Keys, CharacterTokens, Hoverboards, SuperBoosts, ScoreBoosts, BonusBlasts };

/// How a caller tells whether a balance covers a price. Each caller names the rule that its screen follows.
enum class Cover {
    /// The balance reaches the price: a price equal to the balance is affordable, and leaves nothing. The shop, the
    /// chests, the houses, the characters, the revives and the menu manager's spend checks.
    Reaching,
    /// The balance exceeds the price, so that at least one is left: the boosts panel and the HUD's boost buttons.
    Exceeding,
};

/// The player's balances, the one road by which any of them changes: every award, payment, use and refund. A change
/// reaches both the working copy in `GameData` and the saved record, but for the run's own uses (`UseInRun`,
/// `LendInRun`), which only the working copy sees until `StoreRunCopies`. None flushes the store, so that a payment and
/// what it bought can be flushed together.
///
/// A currency's balance is read from the saved record, which is loaded before its working copy is (a rank's reward
/// at start-up comes on top of it); a consumable's from the working copy, which leads the record while a run uses it.
/// A negative award or price is refused, with one line in the log, and changes nothing.
namespace Inventory {

int Balance(Goods goods);
/// False for a negative price.
bool Covers(Goods goods, int price, Cover rule = Cover::Reaching);
/// Adds an award, without an analytics event.
void Add(Goods goods, int amount);
/// Adds a reward, and logs the earn event when it is a currency.
void Earn(Goods goods, int amount);
/// Takes the price, down to nothing at the least. Test `Covers` first.
void Pay(Goods goods, int price);
/// Takes the price when the balance covers it by `rule`; false, with nothing changed, when it does not.
bool TryPay(Goods goods, int price, Cover rule = Cover::Reaching);

/// A consumable used in the run: only the run's working copy loses it, through its setter, which counts
/// the use. The end of the run stores it.
void UseInRun(Goods goods, int count = 1);
/// Lends the run's working copy a consumable that it lacks, to be used in the run (the tutorial's hoverboard).
void LendInRun(Goods goods, int count = 1);
/// Stores the run's working copies of the consumables, which `UseInRun` and `LendInRun` changed alone.
void StoreRunCopies();

}  // namespace Inventory
