// What the equip button does.

#include "metagame/characters/MenuCharacterSelect.h"

#include <fmt/format.h>

#include "core/GameAudioController.h"
#include "core/GameData.h"
#include "core/PlayerData.h"
#include "menus/MessageBox.h"
#include "metagame/MultiplierRise.h"
#include "metagame/characters/HoverboardData.h"
#include "platform/analytics/Analytics.h"
#include "platform/animation/Animation.h"
#include "platform/ui/Text.h"
#include "progression/Achievements.h"
#include "run/OptionalObject.h"
#include "services/rewards/MVCharacterRewards.h"

namespace {

using CurrencyType = MenuCharacterSelect::currencyType;

// Translates the inventory's goods into this screen's own enum; whatever is neither keys nor
// character tokens counts as coins.
CurrencyType TypeOf(Goods currency) {
    if (currency == Goods::Keys) return CurrencyType::PremiumCurrency;
    return currency == Goods::CharacterTokens ? CurrencyType::CharacterTokens : CurrencyType::Coins;
}

void LogPurchase(Goods currency, std::string_view kind, const RosterRecord& record) {
    const char* name = currency == Goods::Keys ? "Keys" : currency == Goods::CharacterTokens ? "Tokens" : "Coins";
    Analytics::Spend(name, fmt::format("{}_{}", kind, record.Name), record.Cost());
}

// CanAfford itself opens the dialog about a shortage, so callers can simply stop on false. Nothing
// is taken unless the whole price is covered.
bool TryToPay(Goods currency, int price) {
    if (!MenuCharacterSelect::CanAfford(TypeOf(currency), price)) return false;
    Inventory::Pay(currency, price);
    return true;
}

}  // namespace

bool MenuCharacterSelect::CanAfford(currencyType currency, float price) {
    // The sign is dropped, so a price of -500 asks for 500 of the given currency.
    const int cost = static_cast<int>(std::abs(price));
    switch (currency) {
        case currencyType::PremiumCurrency:
            if (Inventory::Covers(Goods::Keys, cost, Cover::Reaching)) return true;
            MessageBox::ShowNotEnoughKeys();
            break;
        case currencyType::CharacterTokens:
            if (Inventory::Covers(Goods::CharacterTokens, cost, Cover::Reaching)) return true;
            MessageBox::Show("NOT ENOUGH TOKENS!", "You don't have enough character tokens to purchase this!");
            break;
        case currencyType::Coins:
            if (Inventory::Covers(Goods::Coins, cost, Cover::Reaching)) return true;
            MessageBox::Show("NOT ENOUGH COINS!", "You don't have enough coins to purchase this!");
            break;
    }
    return false;
}

// Here the sign helps to choose the currency before it is dropped. With `coinNotGem` set, 300 asks
// for 300 coins but -300 asks for 300 character tokens; without it, both ask for tokens.
bool MenuCharacterSelect::CanAffordNoPopups(bool coinNotGem, float price) {
    return Inventory::Covers(coinNotGem && price >= 0 ? Goods::Coins : Goods::CharacterTokens,
                             static_cast<int>(std::abs(price)), Cover::Reaching);
}

void MenuCharacterSelect::CanAffordAnyCharacter() {
    isCharacterAffordable = std::ranges::any_of(CharacterData::CharacterDataList, [](const CharacterData* record) {
        // Leaves out what needs no purchase or cannot be bought, so the flag tells of characters
        // that could be paid for now, each in its own currency.
        if (record->IsFree || record->isUnlocked || record->isHouseUnlockable) return false;
        return Inventory::Covers(record->Currency(), record->Cost(), Cover::Reaching);
    });
}

// The house check comes before the payment, so a refused character costs nothing. On false the
// player has already seen a dialog. The multiplier grant does not flush the store, so a caller
// must go on to EquipCharacter, whose save does that.
bool MenuCharacterSelect::BuyCharacter(CharacterData& character, int costume) {
    if (character.isHouseUnlockable) {
        MessageBox::Show("FINISH BUILDING!", "You need to finish building this characters house!");
        return false;
    }
    if (!TryToPay(character.Currency(), character.Cost())) return false;
    character.Unlock();
    if (character.MultiplierBonus >= 1) MultiplierRise::Grant(character.MultiplierBonus);
    // Costume 0 does not count as buying a skin.
    if (costume >= 1) Achievements::AddProgressToAchievements(AchievementType::PurchaseASkin, 1);
    GameAudioController::PlayUIUnlock();
    return true;
}

// Does not check ownership, so the caller must. The save stands last to cover the selection, the
// costume and the raised power-up levels together.
void MenuCharacterSelect::EquipCharacter(const CharacterData& character, int costume) {
    PlayerData::SetCharacterSelected(character.CharacterId);
    PlayerData::SetCharacterCostumeSelected(costume);
    character.GrantPowerupLevels();
    PlayerData::SaveAll();
}

void MenuCharacterSelect::EquipOnPress(bool /*fromDoubleClick*/) {
    if (bikesSelected) {
        EquipShownBoard();
    } else {
        EquipShownCharacter();
    }
    // Runs even after a refused purchase, so the labels and marks always match the stored state.
    SetEquipText(bikesSelected ? prevBikeSelected : prevCharSelected, !bikesSelected);
    UpdateCoinsAndGems();
}

void MenuCharacterSelect::EquipShownCharacter() {
    CharacterData& character = *CharacterData::GetDataForType(prevCharSelected);
    if (!character.IsEquipped() && !character.IsUnlocked()) {
        // Leaving here keeps the former character equipped, and nothing is logged or celebrated.
        if (!BuyCharacter(character, prevCharacterCostumeSelected)) return;
        if (character.MultiplierBonus >= 1) StartRoutine(MultiplierChange());
        LogPurchase(character.Currency(), "character", character);
        RestartIfSet(Celebration);
    }
    EquipCharacter(character, prevCharacterCostumeSelected);
}

// MakeBike calls this too, when an owned board is chosen again; the purchase branch is then
// skipped.
void MenuCharacterSelect::EquipShownBoard() {
    HoverboardData& board = *HoverboardData::GetDataForType(prevBikeSelected);
    if (!board.IsEquipped() && !board.IsUnlocked()) {
        if (!TryToPay(board.Currency(), board.Cost())) return;
        // Has to come before SetAsSelected, which ignores a locked board.
        board.Unlock();
        LogPurchase(board.Currency(), "board", board);
        Achievements::AddProgressToAchievements(AchievementType::BuyBike, 1);
        GameAudioController::PlayUIUnlock();
        RestartIfSet(Celebration);
    }
    GameData::CurrentBikeCostume = prevBikeCostumeSelected;
    board.SetAsSelected();
}

void MenuCharacterSelect::WatchVideoPress() {
    // Uses the index that OfferVideo stored when it last found a reward, so the character's labels
    // must have been set before the press.
    Morvanix::Rewards::MVCharacterRewards::Instance->WatchVideo(characterRewardID);
}

Routine MenuCharacterSelect::MultiplierChange() {
    MultiplierScoreDropdown->Play(MultiplierRise::kAnimatorState);
    co_await GameData::waitFor2Seconds;
    GameAudioController::PlayHighScore();
    // The total is read after the wait, not captured before it, so it includes whatever was
    // granted in the meantime.
    CurMultiplier->text = std::to_string(GameData::ScoreMultiplier());
    MultiplierRise::LogLevelUp();
}
