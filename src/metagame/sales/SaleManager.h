#pragma once

#include <string>

#include "platform/device/DateTime.h"

/// The weekend, in local time. Spans read like "1 DAYS 04:05:09".
class SaleManager {
public:
    static bool IsSaleDay();
    static std::string TimeUntilSaleEnd();
    static std::string TimeUntilNextSale();
    /// The same time of day on the next such weekday, one to seven days on.
    static DateTime Next(DateTime curr, DayOfWeek dayOfWeek);
};
