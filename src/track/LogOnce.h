#pragma once

#include <set>
#include <string>

#include "platform/base/Log.h"

/// For faults of the content, which would otherwise be reported each time that their tile comes round.
inline void LogErrorOnce(const std::string& message) {
    static std::set<std::string> reported;
    if (reported.insert(message).second) Log::Error(message);
}
