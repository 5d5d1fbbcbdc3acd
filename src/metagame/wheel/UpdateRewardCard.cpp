/*
 * Refreshes the currency bars and plays the gem sound when the scene invokes `RewardGiven`; it
 * pays nothing itself.
 */
#include "metagame/wheel/UpdateRewardCard.h"

#include "core/GameAudioController.h"
#include "metagame/CurrencyBars.h"
#include "platform/scene/Schema.h"

REGISTER_COMPONENT(UpdateRewardCard);

void UpdateRewardCard::Describe(Schema& schema) {
    OPERATION(RewardGiven);
}

void UpdateRewardCard::RewardGiven() {
    CurrencyBars().UpdateTopBar();
    GameAudioController::PlayGemReward2();
}
