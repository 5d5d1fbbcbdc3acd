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
    constexpr TimeSpan(int hours, int minutes, int seconds)
        : microseconds_(hours * kHour + minutes * kMinute + seconds * kSecond) {}

    static constexpr TimeSpan FromMicroseconds(std::int64_t microseconds) {
        TimeSpan span;
        span.microseconds_ = microseconds;
        return span;
    }
    /// Amounts beyond ten thousand years are cut to that.
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
    static TimeSpan FromDays(double days) { return FromSeconds(days * 86400); }

    /// The parts, as a clock shows them; all have the span's sign.
    constexpr int Days() const { return static_cast<int>(microseconds_ / kDay); }
    constexpr int Hours() const { return static_cast<int>(microseconds_ / kHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(microseconds_ / kMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(microseconds_ / kSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(microseconds_ / 1000 % 1000); }

    constexpr double TotalDays() const { return static_cast<double>(microseconds_) / kDay; }
    constexpr double TotalHours() const { return static_cast<double>(microseconds_) / kHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(microseconds_) / kMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(microseconds_) / kSecond; }
    constexpr std::int64_t TotalMicroseconds() const { return microseconds_; }

    /// "[-][days.]hh:mm:ss"
    std::string ToString() const;

    constexpr TimeSpan operator+(TimeSpan other) const { return FromMicroseconds(microseconds_ + other.microseconds_); }
    constexpr TimeSpan operator-(TimeSpan other) const { return FromMicroseconds(microseconds_ - other.microseconds_); }
    constexpr TimeSpan operator-() const { return FromMicroseconds(-microseconds_); }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    std::int64_t microseconds_ = 0;
};
