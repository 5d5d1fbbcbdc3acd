#pragma once

#include <string_view>
#include <vector>

#include "core/Inventory.h"
#include "menus/MenuFwd.h"
#include "metagame/characters/RosterRecord.h"
#include "metagame/shop/ShopItemType.h"

/// The record of one playable character. It sits on the character's entry of the model registry.
class CharacterData : public RosterRecord {
public:
    /// The labels and level bars of one row of the character screen's stat panel.
    struct StatRow {
        void Describe(Schema& schema);

        Ref<ui::Text> PriceTextFront, PriceTextBack;
        std::vector<Ref<ui::Image>> EmptyLevels, FullLevels;
    };

    /// One power-up slot. Its widgets are bound only while the character screen shows this character.
    struct Powerups : StatRow {
        void Describe(Schema& schema);
        /// Shows the level, and the player's upgrade tokens against the next level's price.
        void SetPrice();
        void Reset() { currentLevel = defaultLevel; }

        ShopItemType itemType = ShopItemType::Magnet;
        int defaultLevel = 0;
        int maxLevel = 0;
        int currentLevel = 0;
        std::vector<int> Prices;  ///< Of the next level, in upgrade tokens, by `currentLevel`.
        std::vector<float> Lengths;
    };

    static inline std::vector<Ref<CharacterData>> CharacterDataList;

    /// None when no record matches.
    static CharacterData* GetDataForID(int ID);
    static CharacterData* GetDataForName(std::string_view name);
    /// Throws `std::runtime_error` when no record has that id.
    static CharacterData* GetDataForType(int type);
    /// The price with its sign, from the remote list if the record has a `RemoteConfigID`; -1 for an unknown id.
    static int GetPriceForType(int type);
    static std::vector<CharacterData*> GetOrderedCharacters() { return {}; }

    void Describe(Schema& schema) override;

    bool IsUnlocked();
    bool IsEquipped() const;
    void SetAsSelected() override;
    /// Takes the remote price, if this character has one.
    void SetPrice();
    /// The remote price of characters 5 to 8, else 0. One that is not positive switches this record to keys.
    int GetCharacterCost(int CharacterID);
    /// What `Price` is counted in.
    Goods Currency() const;
    /// Raises each of the player's power-up levels to this character's; bought levels are never lost.
    void GrantPowerupLevels() const;

    bool isHouseUnlockable = false;  ///< Comes with a house and cannot be bought.
    bool isCharacterTokens = false;  ///< Priced in character tokens.
    int MultiplierBonus = 0;         ///< Added to the score multiplier when it is bought.
    int freeRevives = 0;
    float Seconds_Magnet = 0, Seconds_DoubleCoins = 0, Seconds_DoubleJump = 0;
    float Seconds_Flying = 0;  ///< Of the shield on a mega ramp.
    int GreenBarsToShow = 0, GreyBarsToShow = 0;
    int RemoteConfigID = 0;  ///< Its place in the remote price list, from 1; 0 for none.
    /// Magnet, double jump, score doubler, glider, boost.
    std::vector<Powerups> powerups;

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
    ZRMissionType OwningAward() const override;
};
