#pragma once

#include <vector>

#include "platform/scene/Component.h"

/// Base of a component `T` that can be asked to open without a reference to it, even before it exists.
template <class T>
class GameObjectActivator : public Component {
public:
    /// Opens every live instance. Unless `showNow`, a request that finds none waits for the next to be created.
    static void Activate(bool showNow = false) {
        if (!showNow) activate = true;
        std::erase(OnOpenInvoke, nullptr);
        for (GameObjectActivator* instance : std::vector(OnOpenInvoke)) {
            if (instance) instance->Open();
        }
    }

    /// An override must call this one, which marks the request as served.
    virtual void Open() { activate = false; }

protected:
    void WhenCreated() override {
        OnOpenInvoke.push_back(this);
        if (activate) Open();
    }

private:
    static inline bool activate = false;
    static inline std::vector<Ref<GameObjectActivator>> OnOpenInvoke;
};

template <class T>
class PopUpActivator : public GameObjectActivator<T> {};
