#pragma once

#include <vector>

#include "metagame/wheel/CardRewards.h"
#include "platform/scene/Ref.h"
#include "track/pickups/TokenRewards.h"

/// The wheel's table of prizes. Making one also makes the seven character-token counters.
class CardRewardsManager : public Referable {
public:
    /// The latest one made.
    static inline Ref<CardRewardsManager> Instance;

    CardRewardsManager();

    /// The first spin of a day always wins three keys.
    CardRewards GetRandomCardReward() const;
    const TokenRewards& GetRandomTokenReward() const;
    bool CanGetToken() const;

    std::vector<CardRewards> cardRewards;
    std::vector<TokenRewards> characterBikeTokens;
};
