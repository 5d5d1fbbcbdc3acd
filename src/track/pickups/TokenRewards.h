#pragma once

#include <memory>

#include "track/pickups/Tokens.h"

/// A kind of token with the weight at which reward cards offer it.
class TokenRewards {
public:
    TokenRewards(std::shared_ptr<Tokens> counter, float weight) : token(std::move(counter)), chance(weight) {}

    /// 0 once the counter is full.
    float Chance() const { return token->CanReceive() ? chance : 0; }
    float GetChance() const { return Chance(); }
    void SetChance(float weight) { chance = weight; }

    std::shared_ptr<Tokens> token;

private:
    float chance;
};
