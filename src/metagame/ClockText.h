#pragma once

#include <string>

#include "platform/device/TimeSpan.h"

/// A timer's text: the hours of the day, the minutes and the seconds of a span, "04:59:07"; from a day on, the whole
/// days before them, "2 DAYS 04:59:07". A span that has passed shows as nothing left.
std::string ClockText(TimeSpan span);
/// The hours of the day, the minutes and the seconds alone.
std::string HoursText(TimeSpan span);
