#pragma once

#include <string_view>
#include <vector>

#include "core/Inventory.h"
#include "metagame/characters/RosterRecord.h"

/// The record of one hoverboard; `CharacterId` is the board's id.
class HoverboardData : public RosterRecord {
public:
    static inline std::vector<Ref<HoverboardData>> BikeDataList;

    /// None when no record matches.
    static HoverboardData* GetDataForID(int ID);
    static HoverboardData* GetDataForName(std::string_view name);
    /// Throws `std::runtime_error` when no record has that id.
    static HoverboardData* GetDataForType(int type);
    /// -1 for an unknown id.
    static int GetPriceForType(int type);
    static bool GetIsSpecialCostume(int type);
    static std::vector<HoverboardData*> GetOrderedCharacters() { return {}; }

    /// Unlocks a free board when it is first asked.
    bool IsUnlocked();
    bool IsEquipped() const;
    void SetAsSelected() override;
    Goods Currency() const { return isPremiumCurrency ? Goods::Keys : Goods::Coins; }

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
    ZRMissionType OwningAward() const override;
};
