#pragma once

#include <string>

#include "platform/device/TimeSpan.h"

/// The hours of the day, the minutes and the seconds of a span: "04:59:07".
std::string ClockText(TimeSpan span);
