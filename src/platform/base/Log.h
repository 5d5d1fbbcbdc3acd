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

template <class First, class... Rest>
void Info(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
    Info(fmt::vformat(format, fmt::make_format_args(first, rest...)));
}
template <class First, class... Rest>
void Warning(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
    Warning(fmt::vformat(format, fmt::make_format_args(first, rest...)));
}
template <class First, class... Rest>
void Error(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
    Error(fmt::vformat(format, fmt::make_format_args(first, rest...)));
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
