#pragma once

#include <string_view>

#include "core/Inventory.h"
#include "core/PlayerData.h"
#include "metagame/shop/ShopItemType.h"

/// What the shop's items cost, in coins, and where the player's stock or level of each is kept.
namespace ShopCatalogue {

struct Consumable {
    ShopItemType type;
    Goods goods;
    int price;
    std::string_view analyticsName;  ///< Empty when a sale is not reported.
};

struct Upgrade {
    static constexpr int kTopLevel = 7;

    bool IsMaxed() const { return *level >= kTopLevel; }
    int NextPrice() const { return prices[*level]; }

    ShopItemType type;
    int* level;
    void (*store)(int);
    PlayerData::LevelTable<int, kTopLevel> prices;
    std::string_view analyticsName;
};

/// None for an item of another kind.
const Consumable* FindConsumable(ShopItemType type);
const Upgrade* FindUpgrade(ShopItemType type);

}  // namespace ShopCatalogue
