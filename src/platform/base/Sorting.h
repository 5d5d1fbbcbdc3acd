#pragma once

#include <algorithm>
#include <span>
#include <utility>
#include <vector>

// The standard library's stable sort and partition take a buffer from the heap on each call. These give the same
// order, which a stable sort or partition fixes whatever the method, with a buffer that the caller keeps, so that
// what is sorted every frame allocates nothing once the buffer has grown.

/// Orders by `less`, keeping equals in the order that they had.
template <class T, class Less>
void StableSort(std::span<T> items, std::vector<T>& buffer, Less less) {
    const std::size_t count = items.size();
    buffer.resize(count);
    std::span<T> from = items;
    std::span<T> to(buffer.data(), count);
    for (std::size_t width = 1; width < count; width *= 2) {
        for (std::size_t start = 0; start < count; start += 2 * width) {
            const std::size_t middle = std::min(start + width, count);
            const std::size_t end = std::min(start + 2 * width, count);
            std::merge(from.begin() + start, from.begin() + middle, from.begin() + middle, from.begin() + end,
                       to.begin() + start, less);
        }
        std::swap(from, to);
    }
    if (from.data() != items.data()) std::ranges::copy(from, items.begin());
}

/// Puts what meets the condition first, each part in the order that it had; gives where the second part starts.
template <class T, class Condition>
typename std::span<T>::iterator StablePartition(std::span<T> items, std::vector<T>& buffer, Condition condition) {
    buffer.clear();
    auto kept = items.begin();
    for (T& item : items) {
        if (!condition(item)) {
            buffer.push_back(std::move(item));
        } else if (&*kept != &item) {
            *kept++ = std::move(item);
        } else {
            ++kept;
        }
    }
    std::ranges::move(buffer, kept);
    return kept;
}
