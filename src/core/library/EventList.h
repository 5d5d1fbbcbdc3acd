#pragma once

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "core/library/Events.h"

/// A list whose five capitalised operations raise OnChangeEvent; those of the vector do not.
template <class T>
class EventList : public std::vector<T> {
public:
    void Add(T item) { AddRange({std::move(item)}); }
    void AddRange(const std::vector<T>& items) {
        this->insert(this->end(), items.begin(), items.end());
        OnChangeEvent.Invoke();
    }
    /// The first equal item. Raises the event even when there is none.
    void Remove(const T& item) {
        const auto found = std::find(this->begin(), this->end(), item);
        RemoveRange(found - this->begin(), found == this->end() ? 0 : 1);
    }
    void RemoveAt(std::size_t index) { RemoveRange(index, 1); }
    void RemoveRange(std::size_t index, std::size_t count) {
        if (index > this->size() || count > this->size() - index) throw std::out_of_range("EventList::RemoveRange");
        this->erase(this->begin() + index, this->begin() + index + count);
        OnChangeEvent.Invoke();
    }

    DWEvent<> OnChangeEvent;
};
