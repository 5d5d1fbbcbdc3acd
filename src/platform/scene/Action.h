#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Ref.h"

class SceneObject;

/// Calls to named operations, bound in a scene file: `onClick="#shop:Buy(3); Close"`.
struct Action {
    struct Call {
        Ref<SceneObject> target;
        std::string operation;
        std::string argument;
    };

    /// Makes the calls in order, passing over those whose target is gone.
    void Invoke() const;
    /// The same, with `value` for each call that has no argument of its own.
    void Invoke(std::string_view value) const;

    /// Whether a component of the object declares the operation.
    static bool Accepts(SceneObject& target, std::string_view operation);
    /// Calls the operation on the first component of the object that declares it; false when none does.
    static bool Send(SceneObject& target, std::string_view operation, std::string_view argument = {});

    std::vector<Call> calls;
};
