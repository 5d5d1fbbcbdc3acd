#pragma once

#include <string>

/// How the device's native side calls into the game: an operation that a component declares, by the name of its
/// object, with one text.
class NativeMessages {
public:
    /// Queues a message for the next frame. Any thread may call it.
    static void Send(std::string objectName, std::string operation, std::string text);
    /// Delivers the queue. A message that nothing receives is logged as a warning, without its text.
    static void Deliver();
    static void Reset();
};
