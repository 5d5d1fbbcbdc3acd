/*
 * Pairs one kind of prize with an adjustable weight and exposes that weight through
 * `WeightedInterface` for the weighted draw; what a kind pays is set in the wheel face's own
 * table.
 */
#pragma once

#include "core/helpers/GetRandomFromWeightedList.h"

/// One weighted prize of the wheel.
class CardRewards : public WeightedInterface {
public:
    /// "premium" and "gold bars" are keys.
    enum class RewardType {
        coins5k,
        coins2k,
        coins500,
        coins100,
        gems5,
        gems3,
        gems50,
        premium2,
        premium5,
        premium10,
        premium100,
        headStart1,
        scoreBoost1,
        helmets3,
        characterToken,
        FreeGoldBars,
        premium1,
    };

    CardRewards(RewardType rewardType, float weight) : chance(weight), Reward(rewardType) {}

    float Chance() const override { return chance; }
    void SetChance(float weight) override { chance = weight; }

    // A weight, not a fraction of one: the wheel's table uses 0.02 to 29.
    float chance;
    RewardType Reward;
};
