#pragma once

/// One reward of a calendar day.
struct DailyReward {
    enum class RewardType { Currency, Character };
    enum class CurrentType { None, Coins, Gems, Keys };

    RewardType rewardType = RewardType::Currency;
    CurrentType CurrencyType = CurrentType::None;
    int Amount = 0;
    int CharacterID = 0;
};

/// A gift outside the calendar; nothing hands one out.
struct FreeReward {
    enum class FreeRewardType { Coins, Gems, ThirdCurrency, Chest };

    FreeRewardType rewardType = FreeRewardType::Coins;
    int AmountOrRarity = 0;
};
