#pragma once

#include <functional>
#include <map>

#include "core/Singleton.h"
#include "platform/device/Device.h"

/// Tells its listeners when the screen turns, if auto-rotation allows both portrait and landscape.
class ScreenOrientationHandler : public Singleton<ScreenOrientationHandler> {
public:
    using Listener = std::function<void(ScreenOrientation)>;
    using ListenerId = int;

    static ScreenOrientation screenOrientation() { return Device::Orientation(); }
    // These three do nothing while the game quits.
    static ListenerId AddListener(Listener listener);
    static void RemoveListener(ListenerId id);
    static void RemoveAllListeners();

private:
    void Constructor() override;
    Routine Watch();

    static inline ScreenOrientation lastScreenOrientation = ScreenOrientation::Portrait;
    std::map<ListenerId, Listener> OnScreenOrientationChange;
    ListenerId m_LastId = 0;
};
