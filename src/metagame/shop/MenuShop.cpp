/*
 * Runs the shop screen, from a press on a row to the redrawn figures. A row's button calls
 * PurchaseItem, which finds the item in the catalogue and hands it to BuyConsumable or BuyUpgrade;
 * both go through Pay, which checks the balance and takes the coins before anything is given.
 * PurchaseItem then saves and redraws through UpdateCoinGem. The two characters take another path,
 * ShopEquipOnPressCopy, which leaves buying and equipping to MenuCharacterSelect. The flag
 * changingMultiplier links that path to UpdateCoinGem, holding back the new multiplier while its
 * animation plays.
 */
#include "metagame/shop/MenuShop.h"

#include "core/GameAudioController.h"
#include "core/GameData.h"
#include "core/PlayerData.h"
#include "menus/MenuHelpers.h"
#include "metagame/CurrencyBars.h"
#include "metagame/MultiplierRise.h"
#include "metagame/Overlays.h"
#include "metagame/characters/MenuCharacterSelect.h"
#include "metagame/shop/ShopCatalogue.h"
#include "platform/analytics/Analytics.h"
#include "platform/animation/Animation.h"
#include "platform/input/Input.h"
#include "platform/scene/Schema.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "progression/Achievements.h"
#include "progression/Mission.h"
#include "run/OptionalObject.h"
#include "services/PluginInterface.h"

REGISTER_COMPONENT(MenuShop);

namespace {

constexpr int kFirstSpecialCharacter = 11;
constexpr int kSecondSpecialCharacter = 10;

// The callbacks keep references to the row and the shop, so the vector must not be resized or
// reordered after this. A click runs the row's own handler, which calls PurchaseItem and then
// refreshes the row.
template <class Row>
void Connect(std::vector<Row>& rows, MenuShop& shop) {
    for (Row& row : rows) {
        row.PurchaseItem = [&shop](ShopItemType item) { shop.PurchaseItem(item); };
        row.BuyButton->onClick.Add([&row] { row.BuyButtonOnClick(); });
    }
}

}  // namespace

void MenuShop::Describe(Schema& schema) {
    IMenu::Describe(schema);
    FIELD(Back);
    FIELD(Content);
    FIELD(MultiplierScoreDropdown);
    FIELD(MultiplierLevel);
    FIELD(HighScore);
    FIELD(Consumables);
    FIELD(Powerups);
    FIELD(Characters);
    FIELD(Celebration);
    OPERATION(PurchaseItem);
    OPERATION(CoinsOnClick);
    OPERATION(GemsOnClick);
    OPERATION(FreeCoinGemsOnClick);
    OPERATION(BuyCharacter1ForCurrency);
    OPERATION(BuyCharacter2ForCurrency);
}

void MenuShop::BeforeFirstFrame() {
    Back->onClick.Add(this, &MenuShop::BackButtonOnClick);
    Connect(Consumables, *this);
    Connect(Powerups, *this);
}

void MenuShop::Show() {
    GameAudioController::PlayMenuForward();
    // Off before the panel appears, so a celebration from an earlier visit does not show again.
    SwitchIfSet(Celebration, false);
    IMenu::Show();
    UpdateCoinGem();
}

void MenuShop::EveryFrame() {
    if (!Panel->IsActiveInScene()) return;
    if (Menus::IsBannerShowing()) PluginInterface::AdsInstance()->Banner().Hide();
    // The hoverboard popup sells boards too.
    for (ShopConsumable& row : Consumables) row.SetAmount();
    if (Input::TakeBackKey()) BackButtonOnClick();
}

void MenuShop::UpdateCoinGem() {
    if (!changingMultiplier) MultiplierLevel->text = std::to_string(GameData::ScoreMultiplier());
    HighScore->text = Numbers::Grouped(PlayerData::BestScore());
    for (ShopConsumable& row : Consumables) row.SetPriceAndDescription();
    for (ShopPowerup& row : Powerups) row.SetPriceAndDescription();
    for (ShopCharacter& offer : Characters) offer.SetPrice();
    CurrencyBars().UpdateTopBar(TopBarPosition::IAPStore);
}

// A balance equal to the price is enough: 300 coins cover a price of 300. A refusal also opens an
// offer for the missing currency, so this is for a purchase in progress, not for a silent test.
bool MenuShop::CanAfford(bool coinNotGem, float price) {
    if (Inventory::Covers(coinNotGem ? Goods::Coins : Goods::Gems, static_cast<int>(price), Cover::Reaching))
        return true;
    coinNotGem ? NoCoinsOnClick() : GemsOnClick();
    return false;
}

void MenuShop::NoCoinsOnClick() {
    Menus::OfferMissingCoins();
}

void MenuShop::CoinsOnClick(std::string_view screenFrom) {
    NMenuManager::Manager->DisplayShopMenu(NMenuManager::coin, std::string(screenFrom));
}

void MenuShop::GemsOnClick(std::string_view screenFrom) {
    NMenuManager::Manager->DisplayShopMenu(NMenuManager::gem, std::string(screenFrom));
}

void MenuShop::FreeCoinGemsOnClick() {
    NMenuManager::Manager->DisplayFreeCoinsGemsMenu();
}

void MenuShop::PurchaseItem(ItemType itemType) {
    if (const ShopCatalogue::Consumable* consumable = ShopCatalogue::FindConsumable(itemType)) {
        BuyConsumable(*consumable);
    } else if (const ShopCatalogue::Upgrade* upgrade = ShopCatalogue::FindUpgrade(itemType)) {
        BuyUpgrade(*upgrade);
    } else if (itemType == ItemType::MysteryCard && CanAfford(true, PlayerData::MysteryCardPrice)) {
        // There is no card to show for it, so nothing is charged.
        NMenuManager::Manager->DisplayMenuMysteryCard();
    }
    // Runs after a refused purchase too, as the branches above do not report back.
    PlayerData::SaveAll();
    UpdateCoinGem();
}

// On false nothing has been charged or counted, and the caller must give nothing. On true the
// coins are gone, the goods are still to be added, and saving the player's data is left to
// PurchaseItem.
bool MenuShop::Pay(int price, std::string_view itemName) {
    if (!CanAfford(true, price)) return false;
    Inventory::Pay(Goods::Coins, price);
    GameAudioController::PlayShopUpgrade();
    Mission::AddProgressToMissions(MissionType::PurchaseAnItem, 1);
    Mission::SaveAll();
    if (!itemName.empty()) Analytics::Spend("Coins", itemName, price);
    return true;
}

void MenuShop::BuyConsumable(const ShopCatalogue::Consumable& item) {
    if (!Pay(item.price, item.analyticsName)) return;
    Inventory::Add(item.goods, 1);
    Achievements::AddProgressToAchievements(AchievementType::BuyConsumable, 1);
}

void MenuShop::BuyUpgrade(const ShopCatalogue::Upgrade& item) {
    if (item.IsMaxed() || !Pay(item.NextPrice(), item.analyticsName)) return;
    // Pay has already used the old level for the price. From level 6 the increment gives 7, which
    // is stored, and as 7 is the top level the achievement counts this purchase.
    item.store(++*item.level);
    if (item.IsMaxed()) Achievements::AddProgressToAchievements(AchievementType::UpgradePowerup, 1);
}

// The cost passed in has no effect; BuyCharacter is given the character and costume alone.
void MenuShop::BuyCharacter1ForCurrency(int /*cost*/) {
    ShopEquipOnPressCopy(kFirstSpecialCharacter, 0);
}

void MenuShop::BuyCharacter2ForCurrency(int /*cost*/) {
    ShopEquipOnPressCopy(kSecondSpecialCharacter, 0);
}

void MenuShop::ShopEquipOnPressCopy(int prevCharSelected, int prevCharacterCostumeSelected) {
    CharacterData& character = *CharacterData::GetDataForType(prevCharSelected);
    if (!character.IsEquipped() && !character.IsUnlocked()) {
        // Coins buy only the plain costume.
        if (prevCharacterCostumeSelected != 0 && character.Currency() == Goods::Coins) return;
        // A failed purchase ends here, before the equipping that an owned character goes straight
        // to.
        if (!MenuCharacterSelect::BuyCharacter(character, prevCharacterCostumeSelected)) return;
        if (character.MultiplierBonus >= 1) StartRoutine(MultiplierChange());
        RestartIfSet(Celebration);
    }
    MenuCharacterSelect::EquipCharacter(character, prevCharacterCostumeSelected);
    NMenuManager::Manager->m_MenuCharacterSelect->SetEquipText(prevCharSelected, true);
    UpdateCoinGem();
}

// While the flag is up, UpdateCoinGem leaves MultiplierLevel alone, so the old figure stays for
// the two seconds of the wait. The flag must come down before the last call, or the new figure
// would not be written.
Routine MenuShop::MultiplierChange() {
    MultiplierScoreDropdown->Play(MultiplierRise::kAnimatorState);
    changingMultiplier = true;
    co_await GameData::waitFor2Seconds;
    GameAudioController::PlayHighScore();
    changingMultiplier = false;
    UpdateCoinGem();
}

void MenuShop::BackButtonOnClick() {
    if (!Panel->IsActiveInScene()) return;
    // Each press closes one overlay: the first call that succeeds ends the chain, and the shop
    // stays open.
    if (Overlays::CloseHoverboardPopup() || Overlays::CloseSettings() || Overlays::CloseCalendar()) return;
    if (Overlays::CloseDialog()) return;
    GameAudioController::PlayMenuBack();
    const Vec3 place = Content->LocalPosition();
    // Puts the list back at height 0, keeping x and z, so that the next visit does not start where
    // this one was scrolled to.
    Content->SetLocalPosition({place.x, 0, place.z});
    NMenuManager::Manager->LeaveShop();
}
