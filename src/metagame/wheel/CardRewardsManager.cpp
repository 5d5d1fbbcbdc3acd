/*
 * Fills the wheel's weighted prize table and draws from it, except on the day's first spin, when
 * the answer is fixed. The constructor publishes the object as `Instance`, through which the
 * wheel's face reaches it.
 */
#include "metagame/wheel/CardRewardsManager.h"

#include "progression/DailyTaskManager.h"

CardRewardsManager::CardRewardsManager() {
    using enum CardRewards::RewardType;
    // The weights add up to 99.52, so they are not exact percentages. `characterToken`, `premium1`
    // and `FreeGoldBars` are left out and cannot be drawn from here.
    cardRewards = {{headStart1, 10},    {scoreBoost1, 10}, {premium2, 2}, {premium5, 2},   {premium10, 0.5f},
                   {premium100, 0.02f}, {gems3, 10},       {gems5, 10},   {gems50, 0.5f},  {coins100, 10},
                   {coins500, 10},      {coins2k, 29},     {coins5k, 2},  {helmets3, 3.5f}};

    using enum TokenType;
    for (const TokenType kind : {ERICA, COREY, BUBBLES, ERICA_BIKE, COREY_BIKE, BUBBLES_BIKE, SANTA}) {
        characterBikeTokens.emplace_back(std::make_shared<KindOfTokens>(kind), 0);
    }
    Instance = this;
}

CardRewards CardRewardsManager::GetRandomCardReward() const {
    // This bypasses the table, so every call gives the same kind until the flag is cleared.
    if (DailyTaskManager::Manager->isFirstSpin) return {CardRewards::RewardType::FreeGoldBars, 100};
    return GetRandomFromWeightedList::GetRandomItem(cardRewards);
}

const TokenRewards& CardRewardsManager::GetRandomTokenReward() const {
    return GetRandomFromWeightedList::GetRandomItem(characterBikeTokens);
}

bool CardRewardsManager::CanGetToken() const {
    return std::ranges::any_of(characterBikeTokens,
                               [](const TokenRewards& entry) { return entry.token->CanReceive(); });
}
