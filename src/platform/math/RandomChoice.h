#pragma once

#include <ranges>

#include "platform/math/Random.h"

/// One of the items, each as likely as the others. Throws `std::out_of_range` when there are none.
template <class List>
const auto& AnyOf(const List& items) {
    return items.at(Random::Range(0, static_cast<int>(items.size())));
}

/// The same, or `fallback` when there are none.
template <class List>
std::ranges::range_value_t<List> AnyOr(const List& items, std::ranges::range_value_t<List> fallback) {
    return items.empty() ? fallback : AnyOf(items);
}
