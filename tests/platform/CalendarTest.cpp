/*
 * Checks DateTime's parsing, arithmetic, formatting and time zone conversion against fixed dates,
 * chiefly at leap days, at both ends of the calendar and around a clock change.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "platform/device/DateTime.h"

namespace {

TEST(Calendar, ReadsTheDayFirstAndOnlyMomentsThatExist) {
    EXPECT_EQ(DateTime::Parse("02/03/2026 04:05:06"), DateTime(2026, 3, 2, 4, 5, 6));
    EXPECT_EQ(DateTime::Parse("29/2/2028"), DateTime(2028, 2, 29));
    EXPECT_EQ(DateTime::Parse(DateTime().ToString()), DateTime());
    // In turn: no date at all, no leap year, month 13, hour 24, a time without minutes, and year
    // 0.
    for (const char* text : {"", "soon", "29/02/2026", "03/13/2026", "01/01/2026 24:00:00", "01/01/2026 1", "1/1/0"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
}

TEST(Calendar, CountsAcrossMonthsAndYearsAndStopsAtItsEnds) {
    const DateTime eve(2027, 12, 31, 23, 30);
    EXPECT_EQ(eve.DayOfWeek(), DayOfWeek::Friday);
    EXPECT_EQ(eve.AddHours(1).ToString("yyyy-MMM-dd HH-mm-ss"), "2028-Jan-01 00-30-00");
    // February has no 31st, so the day drops to the month's last, the 29th in 2028.
    EXPECT_EQ(eve.AddMonths(2), DateTime(2028, 2, 29, 23, 30));
    // Midnight on 31 December less 23:30 on 2 January is minus 2 days, 23 hours and 30 minutes.
    EXPECT_EQ((eve.Date() - eve.AddDays(2)).ToString(), "-2.23:30:00");
    EXPECT_EQ(eve.AddDays(-1e30), DateTime());
    EXPECT_EQ(eve.AddDays(1e30).ToString(), "31/12/9999 23:59:59");
}

TEST(Calendar, ReadsTheSystemClockToTheCalendarsLastSecond) {
    // In nanoseconds of 64 bits, the clock would have run out in 2262.
    const DateTime last = DateTime::FromUnixTime(253'402'300'799, 999'999'999);
    EXPECT_EQ(last.ToString(), "31/12/9999 23:59:59");
    EXPECT_EQ(last.Millisecond(), 999);
    // 9.3 thousand million seconds exceed what 64 bits of nanoseconds hold, about 9.22; the 5'000
    // nanoseconds must survive as 5e-6 seconds.
    EXPECT_EQ(DateTime::FromUnixTime(9'300'000'000, 5'000), DateTime(2264, 9, 14, 21, 20).AddSeconds(5e-6));
    EXPECT_EQ(DateTime::FromUnixTime(INT64_MAX, 999'999'999), last);
    EXPECT_EQ(DateTime::FromUnixTime(INT64_MIN), DateTime());
    EXPECT_EQ(DateTime::FromUnixTime(-1), DateTime(1969, 12, 31, 23, 59, 59));
}

TEST(Calendar, ConvertsBetweenLocalAndUniversalTimeAroundAClockChange) {
    // Five hours behind universal time, and four from the second Sunday of March, here the 8th.
    // The C library takes the variable up at tzset.
    setenv("TZ", "EST5EDT,M3.2.0,M11.1.0", true);
    tzset();
    EXPECT_EQ(DateTime(2026, 3, 8, 1, 30).ToUniversalTime(), DateTime(2026, 3, 8, 6, 30));
    // From 1:30 to 3:30 on the clock's face is one hour, as 2:00 jumps to 3:00.
    EXPECT_EQ(DateTime(2026, 3, 8, 3, 30).ToUniversalTime(), DateTime(2026, 3, 8, 7, 30));
    EXPECT_EQ(DateTime(2026, 7, 1, 2).ToLocalTime().ToString("dd HH zzz"), "30 22 -04:00");
    unsetenv("TZ");
    tzset();
}

}  // namespace
