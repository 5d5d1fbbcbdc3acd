#pragma once

#include <string_view>

#include "services/RewardType.h"

namespace VideoOffer {

/// Plays a rewarded video, and reports the place in the game that asked for it.
void Watch(RewardType reward, std::string_view slotName);
/// Answers a shortage of coins, unless a dialog is showing.
void ForMissingCoins();

}  // namespace VideoOffer
