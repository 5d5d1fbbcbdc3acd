/*
 * A steady clock measures the span, so setting the system time meanwhile does not distort it.
 */
#pragma once

#include <chrono>
#include <string>

#include "platform/base/Log.h"

/// Logs the real time between its creation and Stop().
class DWStopWatchProfiler {
public:
    explicit DWStopWatchProfiler(std::string name) : m_Name(std::move(name)) {}

    // The start is left as it is, so a second call logs the whole time since creation again.
    void Stop() const {
        const std::chrono::duration<float, std::milli> elapsed = std::chrono::steady_clock::now() - m_Start;
        Log::Info("Profiler Stopping [{}]: {} ms", m_Name, elapsed.count());
    }

private:
    std::string m_Name;
    std::chrono::steady_clock::time_point m_Start = std::chrono::steady_clock::now();
};
