#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "metagame/daily/DailyReward.h"

/// The word hunt's calendar as text: one entry a day between commas. "-10" is gems, "+2" keys, "2000" coins, and a name
/// is that character, which the last day must be. Brackets around entries mean nothing.
namespace DayRewards {

/// None when any entry cannot be read.
std::optional<std::vector<DailyReward>> Parse(std::string_view text);
/// The remote configuration's calendar, or the built-in one when that cannot be read.
std::vector<DailyReward> Current();

}  // namespace DayRewards
