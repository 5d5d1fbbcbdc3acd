/*
 * Fills in the reward display step by step as the animation clip calls the operations, reading the
 * current reward from MVTimedRewards and the gem total from GameData. The steps share no state of
 * their own, but MVTimedRewards::Instance must exist before the clip reaches those that use it.
 */
#include <fmt/format.h>

#include "core/GameAudioController.h"
#include "core/GameData.h"
#include "platform/scene/Schema.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "run/OptionalObject.h"
#include "services/rewards/MVTimedRewards.h"

namespace {

using Morvanix::Rewards::MVTimedRewards;

/// The steps of the animation for a reward of the play-time ladder; its clip calls them as events.
class GemsAnim : public Component {
public:
    void Describe(Schema& schema) override {
        FIELD(GemsScore);
        FIELD(rewardAmount);
        FIELD(Gem);
        FIELD(GemGray);
        FIELD(gem1x);
        FIELD(gems2x);
        FIELD(gems3x);
        FIELD(gems4x);
        OPERATION(EnableGems);
        OPERATION(SetGemsAmount);
        OPERATION(SetRewardAmount);
        OPERATION(PlaySounds23);
    }

private:
    void EnableGems() {
        // The order matters, since the position in this array picks the heap.
        const std::array<SceneObject*, 4> heaps{gem1x, gems2x, gems3x, gems4x};
        // Reward 1 gives index 0 and shows `gem1x`; reward 4 gives 3 and shows `gems4x`. For 0 or
        // 5 the method returns and leaves the heaps as they were.
        const int shown = MVTimedRewards::Instance->currentReward - 1;
        if (shown < 0 || shown >= std::ssize(heaps)) return;
        for (int i = 0; i < std::ssize(heaps); ++i) SwitchIfSet(heaps[i], i == shown);
    }

    void SetGemsAmount() { GemsScore->text = std::to_string(GameData::CurrencyThree); }

    void SetRewardAmount() {
        const MVTimedRewards& ladder = *MVTimedRewards::Instance;
        // Outside the ladder the text keeps its last value, while the gem is still tinted below.
        if (ladder.currentReward >= 0 && ladder.currentReward < std::ssize(ladder.timedRewards)) {
            rewardAmount->text = fmt::format("x{}", ladder.timedRewards[ladder.currentReward].amount);
        }
        Gem->color = GemGray;
    }

    void PlaySounds23() {
        EnableGems();
        GameAudioController::PlayGemReward2();
        GameAudioController::PlayGemReward3();
    }

    Ref<ui::Text> GemsScore, rewardAmount;
    Ref<ui::Image> Gem;
    Color GemGray;
    Ref<SceneObject> gem1x, gems2x, gems3x, gems4x;
};

}  // namespace

REGISTER_COMPONENT(GemsAnim);
