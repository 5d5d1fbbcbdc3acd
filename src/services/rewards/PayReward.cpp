/*
 * Raises the balance first, then refreshes the currency bars if a menu manager exists.
 */
#include "services/rewards/PayReward.h"

#include "menus/NMenuManager.h"
#include "menus/TopBarManager.h"

void PayReward(Goods goods, int amount) {
    Inventory::Add(goods, amount);
    if (NMenuManager::Manager) NMenuManager::Manager->topBarManager->UpdateTopBar();
}
