/*
 * Keeps a moment as the time since the start of year 1 and works out its calendar fields from that
 * count on each call. Adding a span clamps to the years 1 to 9999. Nothing here marks a moment as
 * local or universal, so the caller must know which it is and convert with ToLocalTime or
 * ToUniversalTime. Now and UtcNow read the system clock unless Substitute has set a time, which
 * also makes local and universal time the same.
 */
#include "platform/device/DateTime.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <ctime>

#include "platform/text/Numbers.h"
#include "platform/text/Strings.h"

namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;
constexpr chrono::sys_days kDayAfterLast = chrono::year(10'000) / 1 / 1;
// The last microsecond of 31 December 9999.
constexpr TimeSpan kLatest = TimeSpan::FromMicroseconds((kDayAfterLast - kFirstDay).count() * TimeSpan::kDay - 1);

std::optional<DateTime> substitute;

chrono::year_month_day Calendar(TimeSpan sinceYearOne) {
    return kFirstDay + chrono::days(sinceYearOne.Days());
}

/// How far local time is ahead of universal time at that universal moment.
TimeSpan ZoneOffset(DateTime universal) {
    // Under a substituted clock the results do not depend on the zone that the machine is in.
    if (substitute) return {};
    const auto seconds = static_cast<std::time_t>((universal - DateTime::UnixEpoch()).TotalSeconds());
    std::tm local{};
    localtime_r(&seconds, &local);
    return TimeSpan::FromSeconds(static_cast<double>(local.tm_gmtoff));
}

std::string OffsetText(TimeSpan offset) {
    // The sign is taken from the whole span, as an offset such as -00:30 has no hours to carry it.
    return fmt::format("{}{:02}:{:02}", offset < TimeSpan() ? '-' : '+', std::abs(offset.Hours()),
                       std::abs(offset.Minutes()));
}

/// The numbers between the separators, -1 standing for anything else: as many as a date has, and one more to tell
/// that there were too many. Held in place, since a clock's text may be read every second.
struct Fields {
    std::array<int, 4> values{};
    std::size_t count = 0;
};

Fields FieldsOf(std::string_view text, char separator) {
    Fields fields;
    while (fields.count < fields.values.size()) {
        const std::size_t end = text.find(separator);
        fields.values[fields.count++] = Numbers::ParseInt(text.substr(0, end)).value_or(-1);
        if (end == text.npos) break;
        text.remove_prefix(end + 1);
    }
    return fields;
}

bool Within(int value, int least, int most) {
    return value >= least && value <= most;
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    // Months and days beyond their range carry over: month 14 of 2023 is February 2024, and day 31
    // of April is 1 May. AddMonths relies on this for the month.
    const chrono::sys_days monthStart = (chrono::year(year) / 1 + chrono::months(month - 1)) / 1;
    *this = AddDays(static_cast<double>((monthStart - kFirstDay).count() + day - 1)) + TimeSpan(hour, minute, second);
}

DateTime DateTime::Now() {
    return UtcNow().ToLocalTime();
}

DateTime DateTime::UtcNow() {
    if (substitute) return *substitute;
    // Apart, since the clock's count of nanoseconds in 64 bits runs out in 2262.
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return FromUnixTime(now.tv_sec, now.tv_nsec);
}

DateTime DateTime::FromUnixTime(std::int64_t seconds, std::int64_t nanoseconds) {
    constexpr std::int64_t kNanosecondsPerMicrosecond = 1000;
    const DateTime epoch = UnixEpoch();
    const std::int64_t sinceYearOne = epoch.m_SinceYearOne.TotalMicroseconds() / TimeSpan::kSecond;
    const std::int64_t latest = kLatest.TotalMicroseconds() / TimeSpan::kSecond;
    // Clamped while still in seconds, since the multiplication into microseconds below could
    // otherwise overflow 64 bits.
    const std::int64_t kept = std::clamp(seconds, -sinceYearOne, latest - sinceYearOne);
    return epoch + TimeSpan::FromMicroseconds(kept * TimeSpan::kSecond + nanoseconds / kNanosecondsPerMicrosecond);
}

int DateTime::DaysInMonth(int year, int month) {
    return static_cast<int>(static_cast<unsigned>((chrono::year(year) / month / chrono::last).day()));
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    text = Strings::Trim(text);
    const std::size_t blank = text.find(' ');
    const Fields dateFields = FieldsOf(text.substr(0, blank), '/');
    Fields timeFields = FieldsOf(blank == text.npos ? "0:0" : text.substr(blank), ':');
    // The seconds may be left out, and the whole time too: "05/03/2024" is 5 March 2024 at
    // midnight.
    if (timeFields.count == 2) timeFields.values[timeFields.count++] = 0;

    const auto& date = dateFields.values;
    const auto& time = timeFields.values;
    // The order matters: DaysInMonth needs a year and a month that have already passed their
    // checks.
    const bool exists = dateFields.count == 3 && timeFields.count == 3 && Within(date[2], 1, 9999) &&
                        Within(date[1], 1, 12) && Within(date[0], 1, DaysInMonth(date[2], date[1])) &&
                        Within(time[0], 0, 23) && Within(time[1], 0, 59) && Within(time[2], 0, 59);
    if (!exists) return std::nullopt;
    return DateTime(date[2], date[1], date[0], time[0], time[1], time[2]);
}

std::string DateTime::ToString() const {
    return std::string(ToStored().View());
}

DateTime::Stored DateTime::ToStored() const {
    // Every field has its full width, as the years run from 1 to 9999.
    Stored stored{};
    // Day, month and year stand in the order that Parse takes; the fraction of a second is
    // dropped.
    fmt::format_to_n(stored.text.data(), stored.text.size(), "{:02}/{:02}/{:04} {:02}:{:02}:{:02}", Day(), Month(),
                     Year(), Hour(), Minute(), Second());
    return stored;
}

std::string DateTime::ToString(std::string_view pattern) const {
    constexpr std::array kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const auto twoDigits = [](int value) { return fmt::format("{:02}", value); };
    const std::pair<std::string_view, std::string> fields[] = {
        {"yyyy", fmt::format("{:04}", Year())},
        {"MMM", kMonths[Month() - 1]},
        {"MM", twoDigits(Month())},
        {"dd", twoDigits(Day())},
        {"HH", twoDigits(Hour())},
        {"mm", twoDigits(Minute())},
        {"ss", twoDigits(Second())},
        {"zzz", OffsetText(*this - ToUniversalTime())},
    };
    std::string text(pattern);
    // Each field is replaced throughout the text in the order listed, so "MMM" must come before
    // "MM", which would otherwise turn it into "03M" in March.
    for (const auto& [field, value] : fields) text = Strings::Replace(text, field, value);
    return text;
}

int DateTime::Year() const {
    return static_cast<int>(Calendar(m_SinceYearOne).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(Calendar(m_SinceYearOne).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(Calendar(m_SinceYearOne).day()));
}

int DateTime::DayOfYear() const {
    return (*this - DateTime(Year(), 1, 1)).Days() + 1;
}

DayOfWeek DateTime::DayOfWeek() const {
    // The chrono encoding runs from 0 for Sunday to 6 for Saturday, so the enumeration must number
    // its days that way.
    return static_cast<::DayOfWeek>(chrono::weekday(Calendar(m_SinceYearOne)).c_encoding());
}

TimeSpan DateTime::TimeOfDay() const {
    return TimeSpan::FromMicroseconds(m_SinceYearOne.TotalMicroseconds() % TimeSpan::kDay);
}

DateTime DateTime::AddMonths(int months) const {
    // Counts from the first of the target month, so that a long month does not spill over: 31
    // January 2024 plus one month takes min(31, 29) and gives 29 February.
    const DateTime first(Year(), Month() + months, 1);
    return first.AddDays(std::min(Day(), DaysInMonth(first.Year(), first.Month())) - 1) + TimeOfDay();
}

// In a zone two hours ahead, local 12:00 is first read as if universal; its offset leads to 10:00,
// and the offset at 10:00 is the one subtracted. The two differ only near a change of the clocks.
DateTime DateTime::ToUniversalTime() const {
    // The offset belongs to a universal moment, which is only known roughly until the offset is.
    return *this - ZoneOffset(*this - ZoneOffset(*this));
}

DateTime DateTime::ToLocalTime() const {
    return *this + ZoneOffset(*this);
}

DateTime DateTime::operator+(TimeSpan span) const {
    DateTime result;
    // A sum past either end stops there, so subtracting the same span again does not lead back.
    result.m_SinceYearOne = std::clamp(m_SinceYearOne + span, TimeSpan(), kLatest);
    return result;
}

void DateTime::Substitute(std::optional<DateTime> now) {
    substitute = now;
}

void DateTime::Advance(TimeSpan span) {
    // Without a substitute this does nothing, as the system clock is not touched.
    if (substitute) substitute = *substitute + span;
}
