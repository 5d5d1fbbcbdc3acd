#pragma once

#include <utility>
#include <vector>

/// An empty vector lent from spares of its type, and given back with its room when it goes out of scope: for the
/// lists that a frame builds and drops, which so reuse the room of those dropped before. Calls within calls each borrow
/// a vector of their own. Each thread has its own spares.
template <class T>
class Scratch {
public:
    Scratch() {
        std::vector<std::vector<T>>& spares = Spares();
        if (spares.empty()) return;
        m_Items = std::move(spares.back());
        spares.pop_back();
    }
    ~Scratch() {
        m_Items.clear();
        Spares().push_back(std::move(m_Items));
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    std::vector<T>& operator*() { return m_Items; }
    std::vector<T>* operator->() { return &m_Items; }

private:
    static std::vector<std::vector<T>>& Spares() {
        thread_local std::vector<std::vector<T>> spares;
        return spares;
    }

    std::vector<T> m_Items;
};
