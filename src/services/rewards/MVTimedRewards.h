#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/device/DateTime.h"
#include "services/rewards/SavedOnLeaving.h"

namespace Morvanix::Rewards {

/// The play-time ladder: each rung is paid after some seconds of running. When all are paid it rests for four hours,
/// or until the next day.
class MVTimedRewards : public SavedOnLeaving {
public:
    enum class RewardType { Coins, Gems, Keys, Chests };

    struct TimedReward {
        void Describe(Schema& schema);
        /// Pays once.
        void GiveReward();
        void Reset() { given = false; }

        std::string label;
        RewardType reward = RewardType::Coins;
        int amount = 0;
        float time = 0;  ///< Seconds of running.
        bool given = false;
    };

    static inline Ref<MVTimedRewards> Instance;

    /// Has `listener` called whenever a rung has been paid, for as long as `owner` exists. While it runs,
    /// `currentReward` is still that rung.
    static void AddGiveRewardListener(Component& owner, std::function<void()> listener);
    /// When the player last left the game, if that is known.
    static std::optional<DateTime> TimeOfLastResetCheck();

    void Describe(Schema& schema) override;
    void CheckForReset();
    void SaveData() override;

    std::vector<TimedReward> timedRewards;
    float timer = 0;       ///< Seconds run towards the current rung.
    float resetTimer = 0;  ///< Seconds of rest since the last rung.
    float resetTimerMax = 4 * 60 * 60;
    int currentReward = 0;  ///< The number of rungs once all are paid.
    DateTime TimeOfLastCheck;

private:
    struct Listener {
        Ref<Component> owner;
        std::function<void()> call;
    };

    void WhenCreated() override;
    void EveryFrame() override;
    bool AllGiven() const { return currentReward >= static_cast<int>(timedRewards.size()); }
    void CountRunningTime();
    void Reset();

    static inline std::vector<Listener> giveReward;
};

}  // namespace Morvanix::Rewards
