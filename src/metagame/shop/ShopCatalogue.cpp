/*
 * Holds the fixed tables of what the shop sells for coins and looks items up by type. A type
 * stands in one table at most, so a caller can try one lookup and then the other; both give null
 * for MysteryCard. The pointers returned lead into static tables and stay valid.
 */
#include "metagame/shop/ShopCatalogue.h"

#include "core/GameData.h"

namespace ShopCatalogue {
namespace {

// A Helmet adds to the Hoverboards stock. BonusBlast has no analytics name, so its sales go
// unreported.
constexpr Consumable kConsumables[]{
    {ShopItemType::SuperBoost, Goods::SuperBoosts, PlayerData::SuperBoostPrice, "boost_headstart"},
    {ShopItemType::Helmet, Goods::Hoverboards, PlayerData::HelmetPrice, "hoverboard"},
    {ShopItemType::BonusBlast, Goods::BonusBlasts, PlayerData::DeathRockePrice, {}},
};

// Each level pointer leads to the live figure in GameData, so the next price follows a purchase
// while the table stays constant.
constexpr Upgrade kUpgrades[]{
    {ShopItemType::Magnet, &GameData::MagnetLevel, PlayerData::SetMagnet, PlayerData::MagnetPrices, "powerup_magnet"},
    {ShopItemType::Double_Jump, &GameData::DoubleJumpLevel, PlayerData::SetDoubleJump, PlayerData::DoubleJumpPrices,
     "powerup_doublejump"},
    {ShopItemType::Score_Doubler, &GameData::ScoreDoublerLevel, PlayerData::SetScoreDoubler,
     PlayerData::ScoreDoublerPrices, "powerup_doublescore"},
    {ShopItemType::Glider, &GameData::GliderLevel, PlayerData::SetGlider, PlayerData::GliderPrices, "powerup_glider"},
};

template <class Item, std::size_t Count>
const Item* Find(const Item (&items)[Count], ShopItemType type) {
    const Item* found = std::ranges::find(items, type, &Item::type);
    return found == std::end(items) ? nullptr : found;
}

}  // namespace

const Consumable* FindConsumable(ShopItemType type) {
    return Find(kConsumables, type);
}

const Upgrade* FindUpgrade(ShopItemType type) {
    return Find(kUpgrades, type);
}

}  // namespace ShopCatalogue
