#pragma once

#include <cstddef>
#include <vector>

#include "platform/scene/Component.h"

/// Base of a component class that keeps a list of its instances that are active and enabled. Switching one on or off
/// takes constant time however many there are, so that a scene of many can be emptied in time that grows with them.
template <class T>
class LiveList : public Component {
public:
    /// In the order in which they were enabled.
    static const std::vector<T*>& Live() {
        if (s_Vacant > 0) Compact();
        return s_Live;
    }

protected:
    // Ready before the components that use it.
    LiveList() { SetOrder(kPlatformOrder); }

    void WhenEnabled() override {
        m_Slot = s_Live.size();
        s_Live.push_back(static_cast<T*>(this));
    }
    /// Leaves a hole that the next reading closes, or the next disabling once holes are the greater part.
    void WhenDisabled() override {
        s_Live[m_Slot] = nullptr;
        if (++s_Vacant > s_Live.size() / 2) Compact();
    }

private:
    static void Compact() {
        std::erase(s_Live, nullptr);
        for (std::size_t slot = 0; slot < s_Live.size(); ++slot) static_cast<LiveList*>(s_Live[slot])->m_Slot = slot;
        s_Vacant = 0;
    }

    /// Its place in `s_Live` while it is there.
    std::size_t m_Slot = 0;

    static inline std::vector<T*> s_Live;
    static inline std::size_t s_Vacant = 0;
};
