/*
 * Keeps the live character records in one list, which they join on creation and leave on
 * destruction, and answers questions of lookup, ownership, price and currency. One remote text can
 * replace prices and is read in two ways: by position counted from a fixed id, or by the record's
 * own index. Ownership is cached in the record and backed by the secure store. The equipped
 * character and costume live in the player data instead, so selecting one ends with a save.
 */
#include "metagame/characters/CharacterData.h"

#include <fmt/format.h>

#include <optional>

#include "core/GameData.h"
#include "core/PlayerData.h"
#include "metagame/RemoteList.h"
#include "platform/config/RemoteConfig.h"
#include "platform/scene/Schema.h"
#include "platform/text/Numbers.h"
#include "platform/text/Strings.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/ZubboRunMission.h"

REGISTER_COMPONENT(CharacterData);

namespace {

constexpr const char* kPricesKey = "CharacterPrices";
constexpr int kFirstRemotelyPriced = 5;
constexpr int kRemotelyPriced = 4;

/// The list is written with two characters of padding at each end, such as "[ " and " ]". None when it is malformed.
std::optional<int> PaddedRemotePrice(int index) {
    constexpr std::size_t kPadding = 2;
    const std::string text = RemoteConfig::GetText(kPricesKey);
    // The sizes are unsigned, so without this check the subtraction below would wrap around on a
    // shorter text.
    if (text.size() < 2 * kPadding) return std::nullopt;
    const std::vector<std::string> items = Strings::Split(text.substr(kPadding, text.size() - 2 * kPadding), ',');
    // Three items are enough, because the last index takes the back of the list instead of a fixed
    // position.
    if (items.size() < kRemotelyPriced - 1) return std::nullopt;
    return Numbers::ParseInt(index == kRemotelyPriced - 1 ? items.back() : items[index]);
}

std::optional<int> UpgradeTokens(ShopItemType type) {
    switch (type) {
        case ShopItemType::Magnet: return GameData::MagnetTokensToSpend;
        case ShopItemType::Double_Jump: return GameData::DoubleJumpTokensToSpend;
        case ShopItemType::Score_Doubler: return GameData::DoublerTokensToSpend;
        case ShopItemType::Glider: return GameData::BoardTokensToSpend;
        case ShopItemType::Boost: return GameData::BoostTokensToSpend;
        // No value differs from zero tokens: SetPrice then leaves the label's text alone.
        default: return std::nullopt;
    }
}

}  // namespace

void CharacterData::StatRow::Describe(Schema& schema) {
    FIELD(PriceTextFront);
    FIELD(PriceTextBack);
    FIELD(EmptyLevels);
    FIELD(FullLevels);
}

void CharacterData::Powerups::Describe(Schema& schema) {
    FIELD(itemType);
    FIELD(defaultLevel);
    FIELD(maxLevel);
    FIELD(currentLevel);
    FIELD(Prices);
    FIELD(Lengths);
}

void CharacterData::Powerups::SetPrice() {
    if (currentLevel >= maxLevel) {
        PriceTextBack->text = "Max";
    } else if (const std::optional<int> tokens = UpgradeTokens(itemType)) {
        // With 30 tokens in hand and a next price of 50, the label reads "30/50". `Prices` needs
        // an entry for each level below the maximum, since `at` throws on a gap.
        PriceTextBack->text = fmt::format("{}/{}", *tokens, Prices.at(currentLevel));
    }
    PriceTextFront->text = PriceTextBack->text;
    for (int i = 0; i < std::ssize(FullLevels); ++i) FullLevels[i]->Object().SetActive(i < currentLevel);
    // Bars below the current level are not touched here. At level 2 of 5, bars 2 to 4 are shown
    // and later ones hidden.
    for (int i = currentLevel; i < std::ssize(EmptyLevels); ++i) EmptyLevels[i]->Object().SetActive(i < maxLevel);
}

CharacterData* CharacterData::GetDataForID(int ID) {
    return FindRecord(CharacterDataList, &RosterRecord::CharacterId, ID);
}

CharacterData* CharacterData::GetDataForName(std::string_view name) {
    return FindRecord(CharacterDataList, &RosterRecord::Name, name);
}

CharacterData* CharacterData::GetDataForType(int type) {
    CharacterData* record = GetDataForID(type);
    if (!record) ThrowUnknownType(type);
    return record;
}

int CharacterData::GetPriceForType(int type) {
    CharacterData* record = GetDataForID(type);
    if (!record) return -1;
    const std::vector<std::string> items = ReadRemoteList(kPricesKey);
    // The index counts from 1. With three items, 1 to 3 read items 0 to 2, while 0 or 4 keeps the
    // record's own price, as does an item that is not a number.
    if (record->RemoteConfigID > 0 && record->RemoteConfigID <= std::ssize(items)) {
        record->Price = Numbers::ParseInt(items[record->RemoteConfigID - 1]).value_or(record->Price);
    }
    return record->Price;
}

void CharacterData::Describe(Schema& schema) {
    RosterRecord::Describe(schema);
    FIELD(isHouseUnlockable);
    FIELD(isCharacterTokens);
    FIELD(MultiplierBonus);
    FIELD(freeRevives);
    FIELD(Seconds_Magnet);
    FIELD(Seconds_DoubleCoins);
    FIELD(Seconds_DoubleJump);
    FIELD(Seconds_Flying);
    FIELD(GreenBarsToShow);
    FIELD(GreyBarsToShow);
    FIELD(RemoteConfigID);
    FIELD(powerups);
}

void CharacterData::WhenCreated() {
    CharacterDataList.push_back(this);
}

void CharacterData::WhenDestroyed() {
    // Entries that have become null are swept out along with this record.
    std::erase_if(CharacterDataList, [this](const CharacterData* record) { return !record || record == this; });
}

ZRMissionType CharacterData::OwningAward() const {
    return ZRMissionType::OwnCharacters;
}

bool CharacterData::IsUnlocked() {
    if (IsFree) return true;
    // Only a positive answer is cached; a locked record reads the store again at each call, so it
    // notices an unlock written there.
    if (!isUnlocked) isUnlocked = PlayerData::GetIntSecure(UnlockKey) == 1;
    return isUnlocked;
}

bool CharacterData::IsEquipped() const {
    return PlayerData::CharacterSelected() == CharacterId && PlayerData::CharacterCostumeSelected() == 0;
}

void CharacterData::SetAsSelected() {
    if (!IsUnlocked()) return;
    PlayerData::SetCharacterSelected(CharacterId);
    // IsEquipped is true only for costume 0, so choosing the plain character has to reset it.
    PlayerData::SetCharacterCostumeSelected(0);
    PlayerData::SaveAll();
}

void CharacterData::SetPrice() {
    // Zero means that there is no remote price, and the record keeps its own.
    if (const int cost = GetCharacterCost(CharacterId)) Price = cost;
}

// The sign carries the currency. For character 6 the index is 1, and an item of -40 there returns
// 40 and sets `isPremiumCurrency`, which this method never clears.
int CharacterData::GetCharacterCost(int CharacterID) {
    const int index = CharacterID - kFirstRemotelyPriced;
    if (index < 0 || index >= kRemotelyPriced) return 0;
    const std::optional<int> price = PaddedRemotePrice(index);
    // The lowest int has no positive counterpart, so `std::abs` would overflow on it.
    if (!price || *price == std::numeric_limits<int>::min()) return 0;
    if (*price <= 0) isPremiumCurrency = true;
    return std::abs(*price);
}

Goods CharacterData::Currency() const {
    if (isPremiumCurrency) return Goods::Keys;
    return isCharacterTokens ? Goods::CharacterTokens : Goods::Coins;
}

void CharacterData::GrantPowerupLevels() const {
    // Takes the higher of the two levels, so a stored 3 against the character's 2 stays 3, and
    // writes it to both the running game and the player data. A slot that the character lacks
    // changes neither. The slot numbers below must follow the order of `powerups`.
    const auto raise = [this](std::size_t slot, int& level, int stored, void (*store)(int)) {
        if (slot >= powerups.size()) return;
        level = std::max(stored, powerups[slot].currentLevel);
        store(level);
    };
    raise(0, GameData::MagnetLevel, PlayerData::Magnet(), PlayerData::SetMagnet);
    raise(1, GameData::DoubleJumpLevel, PlayerData::DoubleJump(), PlayerData::SetDoubleJump);
    raise(2, GameData::ScoreDoublerLevel, PlayerData::ScoreDoubler(), PlayerData::SetScoreDoubler);
    raise(3, GameData::GliderLevel, PlayerData::Glider(), PlayerData::SetGlider);
    raise(4, GameData::BoostLevel, PlayerData::Boost(), PlayerData::SetBoost);
}
