#pragma once

#include "platform/base/Log.h"

/// The shared library's way to the console: warnings and errors pass, plain messages and assertions are dropped.
/// Each takes a text, or a format and its arguments.
struct EditorDebug {
    template <class Message, class... Arguments>
    static void LogError(const Message& message, const Arguments&... arguments) {
        ::Log::Error(Filled(message, arguments...));
    }
    template <class Message, class... Arguments>
    static void LogWarning(const Message& message, const Arguments&... arguments) {
        ::Log::Warning(Filled(message, arguments...));
    }
    static void Log(const auto&...) {}
    static void LogAssertion(const auto&...) {}

private:
    template <class Message, class... Arguments>
    static std::string Filled(const Message& message, const Arguments&... arguments) {
        if constexpr (sizeof...(Arguments) == 0) {
            return fmt::format("{}", message);
        } else {
            return fmt::vformat(message, fmt::make_format_args(arguments...));
        }
    }
};
