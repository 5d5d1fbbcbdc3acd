#pragma once

#include <fmt/format.h>

#include <any>
#include <functional>
#include <vector>

#include "platform/scene/Action.h"

namespace ui {

/// The calls that the scene file bound, then the listeners in the order in which they were added.
template <class... Value>
class Event {
public:
    void Add(std::function<void(Value...)> listener) { m_Listeners.push_back({std::move(listener), nullptr, {}}); }

    /// A component's method, which is not called once the component is gone.
    template <class Owner, class Method>
    void Add(Owner* owner, Method method) {
        auto call = [alive = Ref<Owner>(owner), method](Value... value) {
            if (alive) std::invoke(method, *alive, value...);
        };
        m_Listeners.push_back({call, owner, method});
    }

    template <class Owner, class Method>
    void Remove(Owner* owner, Method method) {
        std::erase_if(m_Listeners, [&](const Listener& listener) {
            const auto* added = std::any_cast<Method>(&listener.method);
            return listener.owner == owner && added && *added == method;
        });
    }

    /// Removes the listeners, but not what the scene file bound.
    void Clear() { m_Listeners.clear(); }

    /// Listeners may add and remove listeners; that counts from the next time.
    void Invoke(Value... value) const {
        const std::vector<Listener> listeners = m_Listeners;
        bound.Invoke(fmt::format("{}", value)...);
        for (const Listener& listener : listeners) listener.call(value...);
    }

    Action bound;

private:
    struct Listener {
        std::function<void(Value...)> call;
        const void* owner;
        std::any method;
    };

    std::vector<Listener> m_Listeners;
};

}  // namespace ui
