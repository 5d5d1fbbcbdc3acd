/*
 * Formats time spans for timers, with negative ones raised to zero first so that no minus signs
 * appear.
 */
#include "metagame/ClockText.h"

#include <fmt/format.h>

#include <algorithm>

std::string ClockText(TimeSpan span) {
    span = std::max(span, TimeSpan());
    return span.Days() < 1 ? HoursText(span) : fmt::format("{} DAYS {}", span.Days(), HoursText(span));
}

std::string HoursText(TimeSpan span) {
    return fmt::format("{:02}:{:02}:{:02}", span.Hours(), span.Minutes(), span.Seconds());
}
