#pragma once

#include <functional>
#include <vector>

/// Calls its listeners in the order in which they were added.
template <class... Arguments>
class DWEvent {
public:
    void AddListener(std::function<void(Arguments...)> listener) { m_Listeners.push_back(std::move(listener)); }
    void Invoke(Arguments... arguments) const {
        // A copy, because a listener may add another.
        for (const auto& listener : std::vector(m_Listeners)) listener(arguments...);
    }

private:
    std::vector<std::function<void(Arguments...)>> m_Listeners;
};

using FloatEvent = DWEvent<float>;
using DoubleEvent = DWEvent<double>;
