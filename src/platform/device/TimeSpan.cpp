/*
 * Turns seconds into whole microseconds and spans into text, such as 1.01:01:01 for 90,061
 * seconds.
 */
#include "platform/device/TimeSpan.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

TimeSpan TimeSpan::FromSeconds(double seconds) {
    constexpr double kLongestSeconds = 10'000 * 366 * 86400.0;
    // Clamping lets NaN through, and rounding it to an integer has no defined result.
    if (std::isnan(seconds)) return {};
    return FromMicroseconds(std::llround(std::clamp(seconds, -kLongestSeconds, kLongestSeconds) * kSecond));
}

std::string TimeSpan::ToString() const {
    if (m_Microseconds < 0) return '-' + (-*this).ToString();
    const std::string days = Days() > 0 ? fmt::format("{}.", Days()) : "";
    return fmt::format("{}{:02}:{:02}:{:02}", days, Hours(), Minutes(), Seconds());
}
