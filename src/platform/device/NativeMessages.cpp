/*
 * Carries messages from any thread to the scene: Send appends under a lock, and Deliver takes the
 * whole queue and works through it.
 */
#include "platform/device/NativeMessages.h"

#include <mutex>
#include <utility>
#include <vector>

#include "platform/base/Log.h"
#include "platform/scene/Action.h"
#include "platform/scene/Scene.h"

namespace {

struct Message {
    std::string objectName;
    std::string operation;
    std::string text;
};

std::mutex queueMutex;
std::vector<Message> queue;

std::vector<Message> TakeQueue() {
    const std::scoped_lock lock(queueMutex);
    return std::exchange(queue, {});
}

}  // namespace

void NativeMessages::Send(std::string objectName, std::string operation, std::string text) {
    const std::scoped_lock lock(queueMutex);
    queue.push_back({std::move(objectName), std::move(operation), std::move(text)});
}

void NativeMessages::Deliver() {
    // The lock is already released here, so a receiver may itself call Send; its message waits for
    // the next Deliver instead of deadlocking or lengthening this loop.
    for (const Message& message : TakeQueue()) {
        SceneObject* receiver = Scene::FindObject(message.objectName);
        if (receiver && Action::Send(*receiver, message.operation, message.text)) continue;
        Log::Warning("Nothing receives the native message {} to {}", message.operation, message.objectName);
    }
}

void NativeMessages::Reset() {
    TakeQueue();
}
