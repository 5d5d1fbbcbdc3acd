#pragma once

/// The numbers from `lowest` to `highest`, both included: what a declared value may be. Each reader says what a value
/// outside it leads to.
template <class Number>
struct Range {
    Number lowest{};
    Number highest{};

    constexpr bool Holds(Number value) const { return value >= lowest && value <= highest; }
};
