/*
 * Pays a ladder of rewards for videos and keeps the player's place in the stored preferences.
 * AdOnClick only asks for a video; GiveReward pays the rung at adNumber, shows it, advances and
 * saves. The ladder returns to rung 0 either on creation, judged by the hour of the last reset
 * check, or during play, in a frame within the reset minute. SetIcon follows each of these
 * changes, so the button shows what comes next.
 */
#include "services/rewards/MVAdRewards.h"

#include "platform/base/Log.h"
#include "platform/device/DateTime.h"
#include "platform/input/Input.h"
#include "platform/scene/Schema.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Text.h"
#include "services/rewards/MVTimedRewards.h"
#include "services/rewards/PayReward.h"
#include "services/rewards/VideoRewardHelper.h"

namespace {

constexpr std::string_view kRungKey = "MVAdRewardsAdNumber";
constexpr int kResetHour = 2;
/// Where the ladder goes on after its last rung.
constexpr int kRepeatFromRung = 6;
// Canvas units, before the icon's own scale.
constexpr float kCoinsIconSize = 250;
constexpr float kKeysIconSize = 400;

/// By the hours alone, whatever the dates.
bool ResetHourPassedWhileAway() {
    const DateTime left = Morvanix::Rewards::MVTimedRewards::TimeOfLastResetCheck().value_or(DateTime());
    // Left at 1 and back at 9, the ladder restarts; left at 5 and back at 9, the rung is kept.
    return left.Hour() <= kResetHour && DateTime::Now().Hour() >= kResetHour;
}

}  // namespace

REGISTER_COMPONENT(MVAdRewards);

void MVAdRewards::AdReward::Describe(Schema& schema) {
    FIELD(reward);
    FIELD(amount);
    FIELD(icon);
}

void MVAdRewards::AdReward::GiveReward() const {
    PayReward(reward == Reward::Keys ? Goods::Keys : Goods::Coins, amount);
    Log::Info("reward = {} || amount = {}", EnumName(reward), amount);
}

void MVAdRewards::Describe(Schema& schema) {
    FIELD(adBtn);
    FIELD(adBtnIcon);
    FIELD(rewards);
    FIELD(chestOpenScreen);
    FIELD(rewardCardText);
    FIELD(rewardCardIcon);
    FIELD(rewardCard);
    FIELD(continueBtn);
}

void MVAdRewards::AdOnClick() {
    VideoRewardHelper::Instance()->WatchVideo(RewardType::MainMenuReward);
}

void MVAdRewards::GiveReward() {
    const AdReward& rung = rewards.at(adNumber);
    rung.GiveReward();
    rewardCardText->text = fmt::format("+ {}", rung.amount);
    rewardCardIcon->sprite = rung.icon;
    chestOpenScreen->SetActive(true);
    rewardCard->SetActive(true);

    // With nine rungs, 8 is followed by 6, so 6, 7 and 8 repeat until the next reset; with seven,
    // rung 6 repeats alone.
    adNumber = adNumber + 1 < std::ssize(rewards) ? adNumber + 1 : kRepeatFromRung;
    // Saved straight after paying, so that a restart does not offer the same rung again.
    SaveData();
    SetIcon();
}

void MVAdRewards::SetIcon() {
    const AdReward& rung = rewards.at(adNumber);
    adBtnIcon->sprite = rung.icon;
    ui::Rect::Of(adBtnIcon->Object()).size =
        Vec2(rung.reward == AdReward::Reward::Keys ? kKeysIconSize : kCoinsIconSize);
}

void MVAdRewards::SaveData() {
    Preferences::SetInt(kRungKey, adNumber);
}

void MVAdRewards::WhenCreated() {
    if (std::ssize(rewards) <= kRepeatFromRung) Log::Error("The advert ladder needs {} rungs", kRepeatFromRung + 1);
    // The range holds a stored rung within the present ladder, even if that has become shorter,
    // because SetIcon indexes with it next.
    const int stored = Preferences::GetIntInRange(kRungKey, 0, {0, static_cast<int>(std::ssize(rewards)) - 1});
    adNumber = ResetHourPassedWhileAway() ? 0 : stored;
    SetIcon();
}

void MVAdRewards::BeforeFirstFrame() {
    adBtn->onClick.Add(this, &MVAdRewards::AdOnClick);
    continueBtn->onClick.Add(this, &MVAdRewards::Continue);
}

void MVAdRewards::EveryFrame() {
    if (chestOpenScreen->IsActive() && Input::TakeBackKey()) Continue();

    // After a reset the remaining frames of that minute stop here instead of setting the icon
    // again.
    if (adNumber == 0) return;
    const DateTime now = DateTime::Now();
    if (now.Hour() != kResetHour || now.Minute() != 0) return;
    adNumber = 0;
    SetIcon();
}

void MVAdRewards::Continue() {
    chestOpenScreen->SetActive(false);
}
