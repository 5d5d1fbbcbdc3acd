/*
 * Tells from the clock whether the weekend sale is on, and counts down to the midnight that begins
 * Monday, its end, or Saturday, its start.
 */
#include "metagame/sales/SaleManager.h"

#include <fmt/format.h>

#include "metagame/ClockText.h"

namespace {

std::string TimeUntil(DayOfWeek day) {
    const DateTime now = DateTime::Now();
    // Counts from today's midnight so that the target is a midnight too.
    const TimeSpan span = SaleManager::Next(now.Date(), day) - now;
    return fmt::format("{} DAYS {}", span.Days(), HoursText(span));
}

}  // namespace

bool SaleManager::IsSaleDay() {
    const DayOfWeek today = DateTime::Now().DayOfWeek();
    return today == DayOfWeek::Saturday || today == DayOfWeek::Sunday;
}

std::string SaleManager::TimeUntilSaleEnd() {
    return TimeUntil(DayOfWeek::Monday);
}

std::string SaleManager::TimeUntilNextSale() {
    return TimeUntil(DayOfWeek::Saturday);
}

DateTime SaleManager::Next(DateTime curr, DayOfWeek dayOfWeek) {
    constexpr int kDaysInWeek = 7;
    // From Saturday to Monday the difference is -5, so 7 is added and gives 2; the same weekday
    // gives 0 and so a full 7.
    const int ahead = static_cast<int>(dayOfWeek) - static_cast<int>(curr.DayOfWeek());
    return curr.AddDays(ahead > 0 ? ahead : ahead + kDaysInWeek);
}
