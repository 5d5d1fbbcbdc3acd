#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "menus/IMenu.h"
#include "menus/widgets/ShownNumber.h"
#include "metagame/shop/ShopItemType.h"

namespace ShopCatalogue {
struct Consumable;
struct Upgrade;
}  // namespace ShopCatalogue

/// The shop: consumables and power-up levels for coins, and two special characters. It is either pushed on the menu
/// stack or shown outside it by a currency bar.
class MenuShop : public IMenu {
public:
    using ItemType = ShopItemType;

    /// What the two kinds of row share.
    struct ShopRow {
        void Describe(Schema& schema);

        ItemType itemType = ItemType::SuperBoost;
        Ref<ui::Text> PriceTextFront;
        Ref<ui::Button> BuyButton;
        /// Raised by the row's button.
        std::function<void(ItemType)> PurchaseItem;
    };

    struct ShopConsumable : ShopRow {
        void Describe(Schema& schema);
        void SetPriceAndDescription();
        void SetAmount();
        void BuyButtonOnClick();

        Ref<ui::Text> itemAmount;
        ShownNumber shownAmount;
    };

    struct ShopPowerup : ShopRow {
        void Describe(Schema& schema);
        void SetPriceAndDescription();
        void BuyButtonOnClick();

        Ref<ui::Text> LevelText;
        Ref<ui::Image> LevelFill;
    };

    /// The button of a character on sale.
    struct ShopCharacter {
        void Describe(Schema& schema);
        void SetPrice();

        int CharacterId = 0;
        Ref<ui::Text> PriceText;
        Ref<SceneObject> CurrencyIcon;
    };

    void Describe(Schema& schema) override;
    void Show() override;
    void OnBackButtonPressed() override { BackButtonOnClick(); }

    void PurchaseItem(ItemType itemType);
    /// Offers a video when the answer is no.
    bool CanAfford(bool coinNotGem, float price);
    void NoCoinsOnClick();
    void CoinsOnClick(std::string_view screenFrom = "Shop Screen");
    void GemsOnClick(std::string_view screenFrom = "Shop Screen");
    void FreeCoinGemsOnClick();
    /// Refreshes every figure on the screen.
    void UpdateCoinGem();
    /// Returns to the pause menu if that opened the shop, and otherwise to the main menu.
    void BackButtonOnClick();

    void BuyCharacter1ForCurrency(int cost);
    void BuyCharacter2ForCurrency(int cost);
    /// Equips a character, buying it first if it is locked.
    void ShopEquipOnPressCopy(int prevCharSelected, int prevCharacterCostumeSelected);
    /// Announces the bonus of a character that has just been bought.
    Routine MultiplierChange();

    Ref<ui::Button> Back;
    Ref<SceneObject> Content;
    Ref<Animator> MultiplierScoreDropdown;
    Ref<ui::Text> MultiplierLevel, HighScore;
    std::vector<ShopConsumable> Consumables;
    std::vector<ShopPowerup> Powerups;
    std::vector<ShopCharacter> Characters;
    Ref<SceneObject> Celebration;  ///< Switched on anew when a character is bought.
    bool changingMultiplier = false;

private:
    void BeforeFirstFrame() override;
    void EveryFrame() override;

    bool Pay(int price, std::string_view itemName);
    void BuyConsumable(const ShopCatalogue::Consumable& item);
    void BuyUpgrade(const ShopCatalogue::Upgrade& item);
};
