#pragma once

#include "platform/scene/Component.h"

/// Lets a reward card's animation bring the currency bars up to date.
class UpdateRewardCard : public Component {
public:
    void Describe(Schema& schema) override;
    void RewardGiven();
};
