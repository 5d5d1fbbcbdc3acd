#include "platform/base/Log.h"

#include <cstdio>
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

Listener::Listener(Callback callback) : m_Callback(std::move(callback)) {
    listeners.push_back(&m_Callback);
}

Listener::~Listener() {
    std::erase(listeners, &m_Callback);
}

}  // namespace Log
