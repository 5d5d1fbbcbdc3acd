#pragma once

#include <vector>

#include "platform/scene/Component.h"

/// Base of a component class that keeps a list of its instances that are active and enabled.
template <class T>
class LiveList : public Component {
public:
    /// In the order in which they were enabled.
    static const std::vector<T*>& Live() { return s_Live; }

protected:
    // Ready before the components that use it.
    LiveList() { SetOrder(kPlatformOrder); }

    void WhenEnabled() override { s_Live.push_back(static_cast<T*>(this)); }
    void WhenDisabled() override { std::erase(s_Live, static_cast<T*>(this)); }

private:
    static inline std::vector<T*> s_Live;
};
