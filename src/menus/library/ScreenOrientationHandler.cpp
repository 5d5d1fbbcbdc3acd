/*
 * Polls the device's orientation on a short timer and calls the registered listeners when it
 * differs from the last one seen. The static methods go through the singleton, which survives
 * scene changes and owns the listeners.
 */
#include "menus/library/ScreenOrientationHandler.h"

#include "core/GameData.h"
#include "core/logging/FileLogger.h"
#include "platform/scene/Schema.h"

REGISTER_COMPONENT(ScreenOrientationHandler);

ScreenOrientationHandler::ListenerId ScreenOrientationHandler::AddListener(Listener listener) {
    if (Quitting()) return 0;
    ScreenOrientationHandler& handler = *Instance();
    // Ids start at 1, so the 0 returned while quitting never names a real listener.
    handler.OnScreenOrientationChange[++handler.m_LastId] = std::move(listener);
    return handler.m_LastId;
}

void ScreenOrientationHandler::RemoveListener(ListenerId id) {
    if (!Quitting()) Instance()->OnScreenOrientationChange.erase(id);
}

void ScreenOrientationHandler::RemoveAllListeners() {
    if (!Quitting()) Instance()->OnScreenOrientationChange.clear();
}

void ScreenOrientationHandler::Constructor() {
    Scene::MakePersistent(Object());
    lastScreenOrientation = screenOrientation();
    const Device::AutoRotation& allowed = Device::AllowedRotations();
    // Decided once, at construction: unless both a portrait and a landscape rotation are allowed,
    // no routine runs and listeners are never called.
    if ((allowed.portrait || allowed.portraitUpsideDown) && (allowed.landscapeLeft || allowed.landscapeRight)) {
        StartRoutine(Watch());
    }
}

Routine ScreenOrientationHandler::Watch() {
    while (true) {
        co_await GameData::waitForPoint2Seconds;
        const ScreenOrientation now = screenOrientation();
        // Stores the new orientation and compares the old one in a single step, so a turn is
        // reported once.
        if (std::exchange(lastScreenOrientation, now) == now) continue;
        FileLogger::LogToFile("Screen Orientation changed to: " + std::string(EnumName(now)));
        // A listener may add or remove listeners.
        const auto listeners = OnScreenOrientationChange;
        // Runs over the copy in the order of adding. A listener removed during the round is still
        // called in it, and one added waits for the next turn.
        for (const auto& [id, listener] : listeners) listener(now);
    }
}
