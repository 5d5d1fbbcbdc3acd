// The rows of the shop's list.

#include "metagame/shop/MenuShop.h"

#include "metagame/characters/CharacterData.h"
#include "metagame/shop/ShopCatalogue.h"
#include "platform/scene/Schema.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void MenuShop::ShopRow::Describe(Schema& schema) {
    FIELD(itemType);
    FIELD(PriceTextFront);
    FIELD(BuyButton);
}

void MenuShop::ShopConsumable::Describe(Schema& schema) {
    ShopRow::Describe(schema);
    FIELD(itemAmount);
}

void MenuShop::ShopConsumable::SetPriceAndDescription() {
    const ShopCatalogue::Consumable* item = ShopCatalogue::FindConsumable(itemType);
    // MysteryCard is not in the catalogue, so its price comes from PlayerData; another unlisted
    // type shows 0.
    const int unlisted = itemType == ItemType::MysteryCard ? PlayerData::MysteryCardPrice : 0;
    PriceTextFront->text = Numbers::Grouped(item ? item->price : unlisted);
    SetAmount();
}

void MenuShop::ShopConsumable::SetAmount() {
    constexpr int kThreeDigits = 100;
    constexpr float kSmallScale = 0.7f;
    const ShopCatalogue::Consumable* item = ShopCatalogue::FindConsumable(itemType);
    const int held = item ? Inventory::Balance(item->goods) : 0;
    // The shop's EveryFrame calls this for each row, so an unchanged stock ends here without
    // touching the text.
    if (!shownAmount.Changes(held)) return;
    itemAmount->text = Numbers::Grouped(held);
    // A stock of 99 is shown at full size, 100 and above at 0.7.
    itemAmount->Object().SetLocalScale(Vec3(held >= kThreeDigits ? kSmallScale : 1));
}

void MenuShop::ShopConsumable::BuyButtonOnClick() {
    // PurchaseItem is empty until the shop connects the row, and calling an empty std::function
    // throws. The stock is read again afterwards, so a sale shows at once.
    if (PurchaseItem) PurchaseItem(itemType);
    SetAmount();
}

void MenuShop::ShopPowerup::Describe(Schema& schema) {
    ShopRow::Describe(schema);
    FIELD(LevelText);
    FIELD(LevelFill);
}

void MenuShop::ShopPowerup::SetPriceAndDescription() {
    const ShopCatalogue::Upgrade* item = ShopCatalogue::FindUpgrade(itemType);
    const int level = item ? *item->level : 0;
    // The maxed test must come before NextPrice, which uses the current level as its index: at the
    // top level there is no next step to price.
    PriceTextFront->text = item && item->IsMaxed() ? "Max" : Numbers::Grouped(item ? item->NextPrice() : 0);
    LevelText->text = fmt::format("Level {}", level);
    // The cast keeps the fraction: level 3 of 7 fills about 0.43, where integer division would
    // give 0.
    LevelFill->fillAmount = static_cast<float>(level) / ShopCatalogue::Upgrade::kTopLevel;
}

void MenuShop::ShopPowerup::BuyButtonOnClick() {
    if (PurchaseItem) PurchaseItem(itemType);
    SetPriceAndDescription();
}

void MenuShop::ShopCharacter::Describe(Schema& schema) {
    FIELD(CharacterId);
    FIELD(PriceText);
    FIELD(CurrencyIcon);
}

void MenuShop::ShopCharacter::SetPrice() {
    CharacterData& character = *CharacterData::GetDataForType(CharacterId);
    const bool owned = character.IsUnlocked();
    // Equipped wins over owned; a character that is neither shows its price, with the currency
    // icon beside it.
    PriceText->text = character.IsEquipped() ? "Equipped" : owned ? "Equip" : Numbers::Grouped(character.Cost());
    CurrencyIcon->SetActive(!owned);
}
