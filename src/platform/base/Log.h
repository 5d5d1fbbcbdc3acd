#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

/// The debug console: standard error, and whoever listens. A line never waits for standard error: one that cannot be
/// written at once (a pipe that nobody reads is full) is dropped and counted, and the count is said with the next line
/// that can be written, or at the end. What a line carries from outside is quoted where it holds control characters
/// (a newline, an escape), so that it can neither start a line of its own nor drive the terminal.
namespace Log {

enum class Level { Info, Warning, Error };

/// `text` is quoted whole.
void Write(Level level, std::string_view text);
/// A line of the program's own on standard error alone, "PROGRAM: TEXT", as the log's lines are written.
void Say(std::string_view text);

/// `text` with each control character written as an escape ("\n", "\x1b", "\u009b").
std::string Quoted(std::string_view text);
bool NeedsQuoting(std::string_view text);

/// Text that a formatted line carries, and quotes.
struct Carried {
    std::string_view text;
};

/// Text is carried quoted; anything else as it is.
template <class T>
decltype(auto) Carry(const T& value) {
    if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return Carried{value};
    } else {
        return (value);
    }
}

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
    WriteFormatted(Level::Info, format, fmt::make_format_args(Carry(first), Carry(rest)...));
}
template <class First, class... Rest>
void Warning(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
    WriteFormatted(Level::Warning, format, fmt::make_format_args(Carry(first), Carry(rest)...));
}
template <class First, class... Rest>
void Error(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
    WriteFormatted(Level::Error, format, fmt::make_format_args(Carry(first), Carry(rest)...));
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

template <>
struct fmt::formatter<Log::Carried> : fmt::formatter<std::string_view> {
    template <class Context>
    auto format(const Log::Carried& carried, Context& context) const {
        if (!Log::NeedsQuoting(carried.text)) return fmt::formatter<std::string_view>::format(carried.text, context);
        return fmt::formatter<std::string_view>::format(Log::Quoted(carried.text), context);
    }
};
