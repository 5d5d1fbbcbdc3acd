/*
 * Requests a rewarded video and logs the slot once the request returns, without looking at whether
 * the video was watched. The coin dialog leads into the same path, but only on a Yes.
 */
#include "metagame/VideoOffer.h"

#include "menus/MessageBox.h"
#include "platform/analytics/Analytics.h"
#include "services/rewards/VideoRewardHelper.h"

void VideoOffer::Watch(RewardType reward, std::string_view slotName) {
    VideoRewardHelper::Instance()->WatchVideo(reward);
    Analytics::LogEvent("RewardedVideo", "slot_name", std::string(slotName));
}

void VideoOffer::ForMissingCoins() {
    if (MessageBox::IsShowingDialog()) return;
    MessageBox::Show("NOT ENOUGH COINS!", "Do you want to watch a video for 1000 more", MsgBoxType::YesNoAd,
                     [](MsgBoxResponse answer) {
                         if (answer == MsgBoxResponse::Yes) Watch(RewardType::basicCoins, "free_coins");
                     });
}
