#pragma once

#include <set>
#include <string>

#include "platform/base/Log.h"

/// The faults of the content that this launch has reported.
inline std::set<std::string> reportedContentFaults;

/// For faults of the content, which would otherwise be reported each time that their tile comes round.
inline void LogErrorOnce(const std::string& message) {
    if (reportedContentFaults.insert(message).second) Log::Error(message);
}
