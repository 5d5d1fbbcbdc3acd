/*
 * Adds the rise to the multiplier in memory first and then stores the new total, so a later log
 * call reports the raised value.
 */
#include "metagame/MultiplierRise.h"

#include <string>

#include "core/PlayerData.h"
#include "platform/analytics/Analytics.h"
#include "progression/Mission.h"

void MultiplierRise::Grant(int amount) {
    Mission::CurrentMultiplier += amount;
    PlayerData::SetIntSecure("CurrentMultiplier", Mission::CurrentMultiplier);
}

void MultiplierRise::LogLevelUp() {
    Analytics::LogEvent("level_up", "level_number", std::to_string(Mission::CurrentMultiplier));
}
