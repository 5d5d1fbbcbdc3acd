/*
 * Finds operations by name on a scene object and calls them. `Invoke` goes through `Send` for each
 * bound call, and `Send` and `Accepts` share one lookup, so what is accepted is also what can be
 * called.
 */
#include "platform/scene/Action.h"

#include "platform/scene/Schema.h"

namespace {

// The first component that declares the name wins. `SetActive` is the fallback on every object,
// unless a component declares its own.
Schema::Call FindOperation(SceneObject& target, std::string_view operation) {
    for (const auto& component : target.Components()) {
        if (Schema::Call call = Schema::OperationOf(*component, operation)) return call;
    }
    if (operation != "SetActive") return nullptr;
    return [&target](std::string_view argument) {
        bool active = false;
        ParseValue(argument, active);
        target.SetActive(active);
    };
}

}  // namespace

void Action::Invoke() const {
    Invoke({});
}

void Action::Invoke(std::string_view value) const {
    // A copy, because an operation may rebind this action.
    for (const Call& call : std::vector(calls)) {
        if (call.target) Send(*call.target, call.operation, call.argument.empty() ? value : call.argument);
    }
}

bool Action::Accepts(SceneObject& target, std::string_view operation) {
    return FindOperation(target, operation) != nullptr;
}

bool Action::Send(SceneObject& target, std::string_view operation, std::string_view argument) {
    const Schema::Call call = FindOperation(target, operation);
    if (call) call(argument);
    return call != nullptr;
}

void FieldTraits<Action>::Copy(Action& to, const Action& from, const CopyMap& copies) {
    to = from;
    // `to = from` left the targets pointing at the originals; this passes each through `copies`.
    for (Action::Call& call : to.calls) FieldTraits<Ref<SceneObject>>::Copy(call.target, call.target, copies);
}
