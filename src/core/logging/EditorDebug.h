#pragma once

#include "platform/base/Log.h"

/// The shared library's way to the console: warnings and errors pass, plain messages and assertions are dropped.
/// Each takes a text, or a format and its arguments; a dropped message is still filled in, so that a format which
/// disagrees with its arguments fails wherever it is used.
struct EditorDebug {
    template <class Message, class... Arguments>
    static void LogError(const Message& message, const Arguments&... arguments) {
        ::Log::Error(Filled(message, arguments...));
    }
    template <class Message, class... Arguments>
    static void LogWarning(const Message& message, const Arguments&... arguments) {
        ::Log::Warning(Filled(message, arguments...));
    }
    template <class Message, class... Arguments>
    static void Log(const Message& message, const Arguments&... arguments) {
        static_cast<void>(Filled(message, arguments...));
    }
    template <class Message, class... Arguments>
    static void LogAssertion(const Message& message, const Arguments&... arguments) {
        static_cast<void>(Filled(message, arguments...));
    }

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
