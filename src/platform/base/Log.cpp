#include "platform/base/Log.h"

#include <cstdio>
#include <iterator>
#include <vector>

namespace Log {
namespace {

std::vector<const Listener::Callback*> listeners;

const char* Prefix(Level level) {
    switch (level) {
        case Level::Warning: return "warning: ";
        case Level::Error: return "error: ";
        default: return "";
    }
}

}  // namespace

void Write(Level level, std::string_view text) {
    std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
    for (const Listener::Callback* listener : listeners) (*listener)(level, text);
}

void WriteFormatted(Level level, fmt::string_view format, fmt::format_args arguments) {
    thread_local fmt::memory_buffer line;
    thread_local bool writing = false;
    // A listener that logs in turn gets a line of its own.
    if (writing) return Write(level, fmt::vformat(format, arguments));
    line.clear();
    fmt::vformat_to(std::back_inserter(line), format, arguments);
    struct Writing {
        Writing() { writing = true; }
        ~Writing() { writing = false; }
    } const guard;
    Write(level, {line.data(), line.size()});
}

Listener::Listener(Callback callback) : m_Callback(std::move(callback)) {
    listeners.push_back(&m_Callback);
}

Listener::~Listener() {
    std::erase(listeners, &m_Callback);
}

}  // namespace Log
