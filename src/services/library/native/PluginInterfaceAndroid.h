#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/device/JavaBridge.h"
#include "services/PluginInterface.h"

/// Calls Java methods by class and method name. `Result` is void or one of the kinds of JavaValue.
class PluginInterfaceAndroid : public PluginInterface {
public:
    /// On the object that the class's static method "instance" gives; throws std::runtime_error when it gives none.
    template <class Result = void>
    Result CallNativeCode(std::string_view className, std::string_view method, const JavaArguments& arguments = {}) {
        const auto object = CallStaticNativeCode<std::shared_ptr<JavaObject>>(className, "instance");
        if (!object) throw std::runtime_error("There is no instance of the Java class " + std::string(className));
        return Converted<Result>(object->Call(method, arguments));
    }

    template <class Result = void>
    Result CallStaticNativeCode(std::string_view className, std::string_view method,
                                const JavaArguments& arguments = {}) {
        return Converted<Result>(JavaBridge::Class(className)->Call(method, arguments));
    }

private:
    template <class Result>
    static Result Converted([[maybe_unused]] const JavaValue& value) {
        if constexpr (!std::is_void_v<Result>) return JavaCast<Result>(value);
    }
};
