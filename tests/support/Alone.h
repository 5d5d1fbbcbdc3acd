#pragma once

#include <chrono>
#include <filesystem>
#include <iterator>
#include <thread>

/// Waits, up to the time given, until the process runs on its one thread; false if it never does. A child forked
/// while another thread holds a lock, or owes a result, would wait for it forever.
inline bool WaitUntilAlone(std::chrono::milliseconds longest = std::chrono::seconds(20)) {
    const auto until = std::chrono::steady_clock::now() + longest;
    const auto threads = [] {
        return std::distance(std::filesystem::directory_iterator("/proc/self/task"),
                             std::filesystem::directory_iterator());
    };
    while (threads() > 1) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}
