#pragma once

/// The lasting rise of the score multiplier that a bought character or a house step brings. It is granted with the
/// payment, so nothing can lose it; the screens announce it two seconds later, when their animation gets there.
namespace MultiplierRise {

inline constexpr const char* kAnimatorState = "MultiplierIncrease";

/// Does not flush the store.
void Grant(int amount);
void LogLevelUp();

}  // namespace MultiplierRise
