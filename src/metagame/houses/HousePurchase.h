#pragma once

#include <functional>

#include "core/HouseJournal.h"

/// A purchase that changes the house file as well as the preference store, made so that a restart after any kill or
/// failed write finds the payment with what it bought, or neither: the payment is flushed with a journal row that
/// names the change, then the caller makes the change and writes the house file, which clears the row.
namespace HousePurchase {

/// Flushes what `pay` sets in the preference store together with the change's row. When the flush fails the purchase
/// is refused: what `pay` set in the store is undone, `refund` undoes what it changed outside it, the player is told,
/// and the answer is false.
bool Commit(const HouseJournal::Change& change, const std::function<void()>& pay, const std::function<void()>& refund);

}  // namespace HousePurchase
