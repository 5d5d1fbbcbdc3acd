#pragma once

#include "core/Inventory.h"

/// Adds to the player's balance and shows it on the currency bars.
void PayReward(Goods goods, int amount);
