#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

class JavaObject;

/// An argument or a result of a call to the phone's Java side; monostate is "nothing".
using JavaValue = std::variant<std::monostate, bool, int, double, std::string, std::shared_ptr<JavaObject>>;
using JavaArguments = std::vector<JavaValue>;

/// The value as a T, or T's zero when it is something else.
template <class T>
T JavaCast(const JavaValue& value) {
    const T* held = std::get_if<T>(&value);
    return held ? *held : T{};
}

/// A handle of a Java object, or of a class for its static members. This base answers nothing to everything.
class JavaObject {
public:
    virtual ~JavaObject() = default;
    virtual JavaValue Call(std::string_view /*method*/, const JavaArguments& /*arguments*/ = {}) { return {}; }
    virtual JavaValue Field(std::string_view /*name*/) { return {}; }
};

/// Reaches Java classes by name. A desktop has none, so every class is inert unless a port installs a loader.
class JavaBridge {
public:
    using Loader = std::function<std::shared_ptr<JavaObject>(std::string_view className)>;

    /// Never null.
    static std::shared_ptr<JavaObject> Class(std::string_view className);
    static void SetLoader(Loader loader);
};
