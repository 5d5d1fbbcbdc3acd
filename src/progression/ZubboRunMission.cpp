/*
 * Holds one award's ladder of tiers, with `CurrentTier` as the index of the open one. The manager
 * loads that index first, then writes progress and readiness into the open tier, and collecting
 * moves the index up by one. Progress and the flags live in memory and start afresh with the
 * program.
 */
#include "progression/ZubboRunMission.h"

#include "core/GameAudioController.h"
#include "core/Inventory.h"
#include "core/PlayerData.h"
#include "platform/analytics/Analytics.h"
#include "platform/scene/Schema.h"
#include "platform/storage/Preferences.h"
#include "progression/ScreenLinks.h"

REGISTER_COMPONENT(ZubboRunMission);

namespace {

// By `ZRMissionReward`.
constexpr Goods kRewardGoods[]{Goods::Coins, Goods::Gems, Goods::Keys};

}  // namespace

void ZubboRunMission::ZRTierDetails::Describe(Schema& schema) {
    FIELD(Label);
    FIELD(MissionText);
    FIELD(Goal);
    FIELD(RewardAmount);
    FIELD(MissionReward);
}

void ZubboRunMission::Describe(Schema& schema) {
    FIELD(MissionName);
    FIELD(MissionID);
    FIELD(MissionType);
    FIELD(MissionLength);
    FIELD(MissionTiers);
    OPERATION(Reset);
}

ZubboRunMission::ZRTierDetails* ZubboRunMission::OpenTier() {
    return CurrentTier < std::ssize(MissionTiers) ? &MissionTiers[CurrentTier] : nullptr;
}

bool ZubboRunMission::CanProgress() const {
    switch (MissionType) {
        case ZRMissionType::WatchVideoDifferentDays:
        case ZRMissionType::CompleteDailyWordsInRow:
        case ZRMissionType::VisitFutureCityWildWestInSingleRun: return false;
        // `ZRMissionManager::Counter` has these as totals alone, so a single-run award of these
        // types could never move.
        case ZRMissionType::ChestsOpened:
        case ZRMissionType::UseBoosts:
        case ZRMissionType::SpendTimeOnGrindRails: return MissionLength == ZRMissionLength::Total;
        default: return true;
    }
}

void ZubboRunMission::CollectReward(bool giveReward) {
    ZRTierDetails* tier = OpenTier();
    if (!tier || (giveReward && !tier->ReadyToClaim)) return;
    // `tier` still points at the tier being paid. Collecting the last of three takes the index
    // from 2 to 3, after which `OpenTier` gives null.
    ++CurrentTier;
    if (giveReward) {
        GameAudioController::PlayPowerupPickup();
        tier->ReadyToClaim = false;
        tier->Claimed = true;
        // The enum value is the index into the table, so both orders must change together:
        // `GoldBars` is 2, which gives keys.
        Inventory::Earn(kRewardGoods[static_cast<int>(tier->MissionReward)], tier->RewardAmount);
        // In the same flush as the reward, so that a tier can never pay twice.
        SaveMissionState();
        ScreenLinks::RefreshCurrencyBars();
        Analytics::LogEvent("award_collected");
    }
    ScreenLinks::RefreshAwardRows();
}

void ZubboRunMission::LoadMissionState() {
    // The upper bound is the tier count, not the last index, because a finished award stores that
    // count.
    CurrentTier = Preferences::GetIntInRange(TierKey(), 0, {0, static_cast<int>(MissionTiers.size())});
}

void ZubboRunMission::SaveMissionState() {
    Preferences::SetInt(TierKey(), CurrentTier);
    PlayerData::SaveAll();
}

void ZubboRunMission::Reset() {
    CurrentTier = 0;
    for (ZRTierDetails& tier : MissionTiers) {
        tier.CurrentProgession = 0;
        tier.ReadyToClaim = tier.Claimed = tier.NotificationSent = false;
    }
}

std::string ZubboRunMission::TierKey() const {
    return std::to_string(MissionID) + "CurrentTier";
}
