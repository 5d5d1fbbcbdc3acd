/*
 * Pays a ladder of rewards for time spent running, then rests before it starts over. EveryFrame
 * adds to timer while the player runs, and a paid rung moves currentReward on; once the whole
 * ladder is paid it counts resetTimer instead. WhenCreated restores this state from Preferences
 * and may add time spent away. CheckForReset restarts the ladder after the rest or on a change of
 * day.
 */
#include "services/rewards/MVTimedRewards.h"

#include <algorithm>

#include "core/GameData.h"
#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/device/Moments.h"
#include "platform/scene/Schema.h"
#include "platform/storage/Preferences.h"
#include "run/csNurlaRun.h"
#include "run/player/GamePlayer.h"
#include "services/rewards/PayReward.h"

namespace Morvanix::Rewards {
namespace {

constexpr std::string_view kRungKey = "CurrentReward";
constexpr std::string_view kTimerKey = "TimedRewardsTimer";
constexpr std::string_view kRestKey = "TimedRewardsResetTimer";
constexpr std::string_view kLeftKey = "TimeOfLastResetCheckReward";
constexpr std::string_view kDailyCheckKey = "TimeOfLastCheckReward";
/// From this rung on, time away from the game counts as rest.
constexpr int kRestingRung = 4;

// The state is tested first, so csNurlaRun::Instance is dereferenced only while playing.
bool PlayerIsRunning() {
    return GameData::GameState == GameState::Playing && csNurlaRun::Instance->hasPickedAge &&
           csNurlaRun::Instance->m_GamePlayer->currentPlayerState != PlayerState::Dead;
}

void StoreCheck(DateTime now) {
    Preferences::SetString(kDailyCheckKey, now.ToStored().View());
}

}  // namespace

REGISTER_COMPONENT(MVTimedRewards);

void MVTimedRewards::TimedReward::Describe(Schema& schema) {
    FIELD(label);
    FIELD(reward);
    FIELD(amount);
    FIELD(time);
}

void MVTimedRewards::TimedReward::GiveReward() {
    // Setting the flag before paying makes a second call return at once, until Reset clears it.
    if (std::exchange(given, true)) return;
    Log::Info("Play-time reward: {} {}", amount, EnumName(reward));
    switch (reward) {
        case RewardType::Coins: PayReward(Goods::Coins, amount); break;
        case RewardType::Gems: PayReward(Goods::Gems, amount); break;
        case RewardType::Keys: PayReward(Goods::Keys, amount); break;
        case RewardType::Chests: break;
    }
    // Works on a copy, since a listener could add another while it runs and so change the vector
    // under the loop.
    for (const Listener& listener : std::vector(giveReward)) {
        if (listener.owner) listener.call();
    }
}

void MVTimedRewards::AddGiveRewardListener(Component& owner, std::function<void()> listener) {
    // Dropping the entries of vanished owners here keeps the static list from growing as
    // components come and go.
    std::erase_if(giveReward, [](const Listener& old) { return !old.owner; });
    giveReward.push_back({&owner, std::move(listener)});
}

std::optional<DateTime> MVTimedRewards::TimeOfLastResetCheck() {
    const std::optional<DateTime> left = DateTime::Parse(Preferences::GetString(kLeftKey));
    if (!left) return left;
    return Moments::Start(*left, DateTime::Now(), "the moment of leaving the play-time rewards",
                          [](DateTime now) { Preferences::SetString(kLeftKey, now.ToStored().View()); });
}

void MVTimedRewards::Describe(Schema& schema) {
    FIELD(timedRewards);
    FIELD(resetTimerMax);
}

void MVTimedRewards::CheckForReset() {
    const DateTime now = DateTime::Now();
    const bool sameDay = now.Day() == TimeOfLastCheck.Day() && now.Month() == TimeOfLastCheck.Month();
    // WhenCreated gets here too, so a new day clears even a half-climbed ladder.
    if (resetTimer > resetTimerMax || !sameDay) Reset();
    TimeOfLastCheck = now;
    StoreCheck(now);
}

void MVTimedRewards::SaveData() {
    Preferences::SetFloat(kTimerKey, timer);
    Preferences::SetFloat(kRestKey, resetTimer);
    Preferences::SetString(kLeftKey, DateTime::Now().ToStored().View());
    Preferences::SetInt(kRungKey, currentReward);
}

void MVTimedRewards::WhenCreated() {
    Instance = this;
    currentReward = Preferences::GetIntInRange(kRungKey, 0, {0, static_cast<int>(std::ssize(timedRewards))});
    // The given flags are not stored, so they are rebuilt: a saved currentReward of 3 marks rungs
    // 0 to 2 as paid.
    for (int rung = 0; rung < currentReward; ++rung) timedRewards[rung].given = true;

    timer = Preferences::GetFloat(kTimerKey);
    resetTimer = Preferences::GetFloat(kRestKey);
    if (Preferences::HasKey(kRestKey) && currentReward >= kRestingRung) {
        // A clock that was set back gives no time away, rather than a rest that grows longer.
        const TimeSpan away = DateTime::Now() - TimeOfLastResetCheck().value_or(DateTime());
        // With 3600 seconds stored and two hours away, resetTimer becomes 10800, still short of
        // the default 14400.
        resetTimer += static_cast<float>(away.TotalSeconds());
    }
    const std::optional<DateTime> lastCheck = DateTime::Parse(Preferences::GetString(kDailyCheckKey));
    TimeOfLastCheck = lastCheck ? Moments::Start(*lastCheck, DateTime::Now(), "the play-time rewards' last check",
                                                 [](DateTime now) { StoreCheck(now); })
                                : DateTime();
    CheckForReset();
}

void MVTimedRewards::EveryFrame() {
    if (!AllGiven() && PlayerIsRunning()) CountRunningTime();
    // Asked again because CountRunningTime may just have paid the last rung.
    if (!AllGiven()) return;
    resetTimer += Clock::DeltaTime();
    if (resetTimer >= resetTimerMax) CheckForReset();
}

void MVTimedRewards::CountRunningTime() {
    timer += Clock::DeltaTime();
    // In range because EveryFrame calls this only while a rung is unpaid.
    TimedReward& rung = timedRewards[currentReward];
    if (timer < rung.time) return;
    rung.GiveReward();
    // Any excess is dropped: for a rung of 60 seconds, a timer of 60.02 goes back to 0, not 0.02.
    timer = 0;
    ++currentReward;
    // Or a flush could hold the payment without the step, and after a kill the rung would be paid again.
    SaveData();
}

void MVTimedRewards::Reset() {
    for (TimedReward& rung : timedRewards) rung.Reset();
    currentReward = 0;
    timer = 0;
    resetTimer = 0;
}

}  // namespace Morvanix::Rewards
