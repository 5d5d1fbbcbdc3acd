#pragma once

#include <span>
#include <string>
#include <vector>

#include "menus/MenuFwd.h"
#include "platform/scene/Component.h"

/// One weighted entry of a chest's rewards. One opening never draws two of the same kind.
struct ChestReward {
    enum class RewardType { Coins, Keys, Gems, Boosts, CharacterToken };

    /// What a card can show and pay.
    struct SubReward {
        enum class SubRewardType { Coins, Keys, Gems, Boards, HeadStarts, ScoreMultiply, CharacterToken };

        void Describe(Schema& schema);

        SubRewardType thisReward = SubRewardType::Coins;
        float SubRewardTypeChance = 0;
        int RewardValue = 0;
        TexturePtr RewardIcon;
    };

    void Describe(Schema& schema);

    RewardType thisReward = RewardType::Coins;
    float RewardChance = 0;
    std::vector<SubReward> SubRewards;

    // Designers' notes, on which nothing depends.
    bool isAvailable = true;
    TexturePtr RewardIcon{};
};

/// A kind of chest, as a data asset.
class Chest : public Component {
public:
    enum class ChestType { Free, Standard, Premium, Tutorial, RateMe };

    void Describe(Schema& schema) override;

    /// The asset's name; the menu tutorial knows its chest as "tutorial".
    const std::string& Name() const;
    int CardCount() const;
    /// The odds of each entry for the next card. Kinds already drawn pass their weight on to the others, evenly.
    std::vector<float> Weights(std::span<const ChestReward* const> earlier) const;
    /// The cards of one opening.
    std::vector<ChestReward::SubReward> DrawCards() const;

    std::string Title;  ///< Shown while it is opened.
    TexturePtr thisChest;
    ChestType ThisChestType = ChestType::Free;
    int HoursToOpen = 0;
    int MinutesToOpen = 0;  ///< The whole unlock time.
    std::vector<ChestReward> Rewards;
};
