/*
 * Draws the cards of one chest opening in two weighted steps: DrawCards picks a kind of reward by
 * the odds from Weights, then DrawAmount picks one of that kind's amounts. The entries drawn so
 * far are handed back to Weights for each new card, which keeps a kind from coming up twice.
 */
#include "metagame/chests/Chest.h"

#include "core/helpers/MVHelpers.h"
#include "platform/render/Texture.h"
#include "platform/scene/Schema.h"

REGISTER_COMPONENT(Chest);

namespace {

// The weights keep the order of SubRewards, so the chosen index fits both; at() throws if there
// are no amounts.
const ChestReward::SubReward& DrawAmount(const ChestReward& entry) {
    std::vector<float> weights;
    weights.reserve(entry.SubRewards.size());
    for (const ChestReward::SubReward& amount : entry.SubRewards) weights.push_back(amount.SubRewardTypeChance);
    return entry.SubRewards.at(MVHelpers::Choose(weights));
}

}  // namespace

void ChestReward::SubReward::Describe(Schema& schema) {
    FIELD(thisReward);
    FIELD(SubRewardTypeChance);
    FIELD(RewardValue);
    FIELD(RewardIcon);
}

void ChestReward::Describe(Schema& schema) {
    FIELD(thisReward);
    FIELD(RewardChance);
    FIELD(SubRewards);
    FIELD(isAvailable);
    FIELD(RewardIcon);
}

void Chest::Describe(Schema& schema) {
    FIELD(Title);
    FIELD(thisChest);
    FIELD(ThisChestType);
    FIELD(HoursToOpen);
    FIELD(MinutesToOpen);
    FIELD(Rewards);
}

const std::string& Chest::Name() const {
    return Object().Name();
}

int Chest::CardCount() const {
    switch (ThisChestType) {
        case ChestType::Free: return 2;
        case ChestType::Standard:
        case ChestType::Tutorial: return 3;
        case ChestType::Premium: return 4;
        case ChestType::RateMe: break;
    }
    // A RateMe chest has no cards, so DrawCards returns an empty list for it.
    return 0;
}

// With chances 50, 30 and 20 and the first one drawn, share is 50 / 2 = 25 and the weights are 0,
// 55 and 45. The total stays 100 as long as no two entries are of one kind. The max avoids
// dividing by zero once every entry is drawn.
std::vector<float> Chest::Weights(std::span<const ChestReward* const> earlier) const {
    float spent = 0;
    for (const ChestReward* drawn : earlier) spent += drawn->RewardChance;
    const float share = spent / std::max<int>(1, std::ssize(Rewards) - std::ssize(earlier));

    std::vector<float> weights;
    for (const ChestReward& entry : Rewards) {
        const bool taken = std::ranges::count(earlier, entry.thisReward, &ChestReward::thisReward) > 0;
        weights.push_back(taken ? 0 : entry.RewardChance + share);
    }
    return weights;
}

// Needs at least as many kinds as cards, four for a premium chest; otherwise a later draw would
// have nothing but zero weights.
std::vector<ChestReward::SubReward> Chest::DrawCards() const {
    std::vector<const ChestReward*> drawn;
    std::vector<ChestReward::SubReward> cards;
    while (std::ssize(cards) < CardCount()) {
        drawn.push_back(&Rewards.at(MVHelpers::Choose(Weights(drawn))));
        cards.push_back(DrawAmount(*drawn.back()));
    }
    return cards;
}
