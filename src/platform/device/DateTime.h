#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/device/TimeSpan.h"

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// What a calendar and a wall clock read, between the years 1 and 9999. It carries no time zone: whether it is local
/// or universal time is the holder's knowledge. The default is the earliest one, 01/01/0001 00:00:00.
class DateTime {
public:
    constexpr DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    /// Local time.
    static DateTime Now();
    static DateTime UtcNow();
    /// The universal time that many seconds and nanoseconds after 1970 began, as the system's clock gives it; a
    /// moment outside the calendar stops at its ends.
    static DateTime FromUnixTime(std::int64_t seconds, std::int64_t nanoseconds = 0);
    static DateTime Today() { return Now().Date(); }
    static DateTime UnixEpoch() { return {1970, 1, 1}; }
    static int DaysInMonth(int year, int month);

    /// Reads "dd/MM/yyyy" with an optional " HH:mm" or " HH:mm:ss". None unless that moment exists.
    static std::optional<DateTime> Parse(std::string_view text);
    /// "dd/MM/yyyy HH:mm:ss", the form in which times are stored.
    std::string ToString() const;
    /// The same text, held in place rather than in a string.
    struct Stored {
        static constexpr std::size_t kLength = 19;
        std::array<char, kLength> text;
        std::string_view View() const { return {text.data(), text.size()}; }
    };
    Stored ToStored() const;
    /// Fills in yyyy, MMM (Jan), MM, dd, HH, mm, ss and zzz (local time's offset, +01:00); the rest is copied.
    std::string ToString(std::string_view pattern) const;

    int Year() const;
    int Month() const;  ///< 1 to 12
    int Day() const;    ///< of the month, from 1
    int DayOfYear() const;
    ::DayOfWeek DayOfWeek() const;
    int Hour() const { return m_SinceYearOne.Hours(); }
    int Minute() const { return m_SinceYearOne.Minutes(); }
    int Second() const { return m_SinceYearOne.Seconds(); }
    int Millisecond() const { return m_SinceYearOne.Milliseconds(); }
    /// The midnight that began this day.
    DateTime Date() const { return *this - TimeOfDay(); }
    TimeSpan TimeOfDay() const;

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
    /// A day that the new month lacks becomes its last.
    DateTime AddMonths(int months) const;

    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;

    /// Stops at the calendar's ends.
    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime other) const { return m_SinceYearOne - other.m_SinceYearOne; }
    auto operator<=>(const DateTime&) const = default;

    /// Replaces the device's clock by one that reads `now`, in a zone without offset, and moves only by Advance.
    /// None gives the device's clock back.
    static void Substitute(std::optional<DateTime> now);
    /// Moves a substituted clock on; does nothing to the device's.
    static void Advance(TimeSpan span);

private:
    TimeSpan m_SinceYearOne;
};
