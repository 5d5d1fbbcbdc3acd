#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

/// The counter that an award follows, and its place in ZRMissionManager's list.
enum class ZRMissionType {
    ChestsOpened,
    WatchVideoDifferentDays,
    OwnCharacters,
    OwnBoards,
    CollectPowerups,
    CompleteDailyWords,
    CompleteDailyWordsInRow,
    CollectCoinsFlying,
    CollectCoins,
    UseBoards,
    CollectCoinsCity,
    CollectPowerupsFuture,
    CollectCoinsWildWest,
    CollectCoinsArctic,
    CollectCoinsIslands,
    UseBoosts,
    VisitFutureCityWildWestInSingleRun,
    SpendTimeOnGrindRails,
};

enum class ZRMissionLength { SingleRun, Total };

/// GoldBars are keys.
enum class ZRMissionReward { Coins, Gems, GoldBars };

/// An award: a long-running goal with a ladder of tiers, each of which pays once. Only the tier reached is stored.
class ZubboRunMission : public Component {
public:
    struct ZRTierDetails {
        void Describe(Schema& schema);

        std::string Label;
        std::string MissionText;
        int Goal = 0;
        int RewardAmount = 0;
        ZRMissionReward MissionReward = ZRMissionReward::Coins;

        int CurrentProgession = 0;
        bool ReadyToClaim = false;
        bool NotificationSent = false;
        bool Claimed = false;
    };

    void Describe(Schema& schema) override;

    /// The tier being worked on; none when all are done.
    ZRTierDetails* OpenTier();
    /// Whether anything in the game feeds its counter. One that nothing feeds is not shown to the player.
    bool CanProgress() const;
    /// Moves on to the next tier. With `giveReward` it pays for the open one, and does nothing unless that is ready.
    void CollectReward(bool giveReward);
    void LoadMissionState();
    /// Flushes the store.
    void SaveMissionState();
    void Reset();

    std::string MissionName;
    int MissionID = 0;  ///< Names its stored key: never reuse one.
    ZRMissionType MissionType = ZRMissionType::ChestsOpened;
    ZRMissionLength MissionLength = ZRMissionLength::Total;
    int CurrentTier = 0;  ///< The number of tiers when all are done.
    std::vector<ZRTierDetails> MissionTiers;

private:
    std::string TierKey() const;
};
