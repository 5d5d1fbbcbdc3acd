/*
 * Holds a length of time as one signed count of microseconds, on which arithmetic and comparison
 * work directly. The factories that take fractions all pass through FromSeconds and so share its
 * rounding and limits; FromMicroseconds and the operators do no range check.
 */
#pragma once

#include <compare>
#include <cstdint>
#include <string>

/// A signed length of time, to the microsecond.
class TimeSpan {
public:
    static constexpr std::int64_t kSecond = 1'000'000;
    static constexpr std::int64_t kMinute = 60 * kSecond;
    static constexpr std::int64_t kHour = 60 * kMinute;
    static constexpr std::int64_t kDay = 24 * kHour;

    constexpr TimeSpan() = default;
    // The parts need not be in clock range: 0, 90, 0 is the same span as 1, 30, 0. The constants
    // are 64 bits wide, so the products are too.
    constexpr TimeSpan(int hours, int minutes, int seconds)
        : m_Microseconds(hours * kHour + minutes * kMinute + seconds * kSecond) {}

    static constexpr TimeSpan FromMicroseconds(std::int64_t microseconds) {
        TimeSpan span;
        span.m_Microseconds = microseconds;
        return span;
    }
    /// Amounts beyond ten thousand years are cut to that.
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
    static TimeSpan FromDays(double days) { return FromSeconds(days * 86400); }

    /// The parts, as a clock shows them; all have the span's sign.
    constexpr int Days() const { return static_cast<int>(m_Microseconds / kDay); }
    // Division cuts towards zero, so minus 90 minutes reads as -1 hours and -30 minutes.
    constexpr int Hours() const { return static_cast<int>(m_Microseconds / kHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(m_Microseconds / kMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(m_Microseconds / kSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(m_Microseconds / 1000 % 1000); }

    // The whole span in one unit, fraction included: 90 minutes are 1.5 here, while Hours gives 1.
    constexpr double TotalDays() const { return static_cast<double>(m_Microseconds) / kDay; }
    constexpr double TotalHours() const { return static_cast<double>(m_Microseconds) / kHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(m_Microseconds) / kMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(m_Microseconds) / kSecond; }
    constexpr std::int64_t TotalMicroseconds() const { return m_Microseconds; }

    /// "[-][days.]hh:mm:ss"
    std::string ToString() const;

    constexpr TimeSpan operator+(TimeSpan other) const {
        return FromMicroseconds(m_Microseconds + other.m_Microseconds);
    }
    constexpr TimeSpan operator-(TimeSpan other) const {
        return FromMicroseconds(m_Microseconds - other.m_Microseconds);
    }
    constexpr TimeSpan operator-() const { return FromMicroseconds(-m_Microseconds); }
    // Compares the count alone, and brings equality with it.
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    std::int64_t m_Microseconds = 0;
};
