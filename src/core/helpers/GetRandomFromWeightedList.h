#pragma once

#include <vector>

#include "platform/math/Random.h"

/// An entry of a reward table.
class WeightedInterface {
public:
    virtual ~WeightedInterface() = default;
    /// Its weight against the other entries'.
    virtual float Chance() const = 0;
    virtual void SetChance(float chance) = 0;
};

/// Weighted choice among items that have a `Chance()`, or among pointers to such items.
class GetRandomFromWeightedList {
public:
    template <class Item>
    static float GetTotalWeight(const std::vector<Item>& items) {
        float total = 0;
        for (const Item& item : items) total += ChanceOf(item);
        return total;
    }

    /// The first item when the draw falls on none. Throws `std::out_of_range` for an empty list.
    template <class Item>
    static const Item& GetRandomItem(const std::vector<Item>& items) {
        float point = Random::Range(0.f, GetTotalWeight(items));
        for (const Item& item : items) {
            if (point < ChanceOf(item)) return item;
            point -= ChanceOf(item);
        }
        return items.at(0);
    }

private:
    template <class Item>
    static float ChanceOf(const Item& item) {
        if constexpr (requires { item->Chance(); }) {
            return item->Chance();
        } else {
            return item.Chance();
        }
    }
};
