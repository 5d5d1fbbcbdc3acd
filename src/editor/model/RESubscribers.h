#pragma once

#include <memory>
#include <vector>

/// Keeps a listener subscribed for as long as it is held.
using RESubscription = std::shared_ptr<const void>;

/// The listeners of one object, in the order in which they subscribed. A copy of the object starts without any.
template <class Listener>
class RESubscribers {
public:
    RESubscribers() = default;
    RESubscribers(const RESubscribers&) {}
    RESubscribers& operator=(const RESubscribers&) = delete;

    [[nodiscard]] RESubscription Add(Listener& listener) {
        if (m_Entries.size() == m_Entries.capacity()) {
            std::erase_if(m_Entries, [](const auto& entry) { return entry.expired(); });
        }
        auto subscription = std::make_shared<Listener*>(&listener);
        m_Entries.push_back(subscription);
        return subscription;
    }

    void Clear() { m_Entries.clear(); }

    /// A handler may subscribe and unsubscribe anyone; newcomers are called from the next time on.
    template <class Handler, class... Argument>
    void Raise(Handler handler, const Argument&... argument) const {
        for (const auto& entry : std::vector(m_Entries)) {
            if (const auto listener = entry.lock()) ((*listener)->*handler)(argument...);
        }
    }

private:
    std::vector<std::weak_ptr<Listener*>> m_Entries;
};
