#pragma once

/// Pays the player: each raises the spendable balance, stores it and refreshes the currency bars.
namespace Wallet {

void AddCoins(int amount);
void AddGems(int amount);
void AddKeys(int amount);

}  // namespace Wallet
