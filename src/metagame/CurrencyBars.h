/*
 * Shortcut to the top bar; the menu manager must already exist.
 */
#pragma once

#include "menus/NMenuManager.h"
#include "menus/TopBarManager.h"

inline TopBarManager& CurrencyBars() {
    return *NMenuManager::Manager->topBarManager;
}
