#pragma once

#include <fmt/format.h>

#include <functional>
#include <string_view>

/// The debug console: standard error, and whoever listens.
namespace Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view text);

inline void Info(std::string_view text) {
    Write(Level::Info, text);
}
inline void Warning(std::string_view text) {
    Write(Level::Warning, text);
}
inline void Error(std::string_view text) {
    Write(Level::Error, text);
}

/// Formats the line into a buffer of the thread's own, which keeps its room from one line to the next.
void WriteFormatted(Level level, fmt::string_view format, fmt::format_args arguments);

template <class First, class... Rest>
void Info(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
    WriteFormatted(Level::Info, format, fmt::make_format_args(first, rest...));
}
template <class First, class... Rest>
void Warning(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
    WriteFormatted(Level::Warning, format, fmt::make_format_args(first, rest...));
}
template <class First, class... Rest>
void Error(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
    WriteFormatted(Level::Error, format, fmt::make_format_args(first, rest...));
}

/// Hears every line for as long as it exists.
class Listener {
public:
    using Callback = std::function<void(Level, std::string_view)>;

    explicit Listener(Callback callback);
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

private:
    Callback m_Callback;
};

}  // namespace Log
