/*
 * Copies the player's counters into the open tier of each award, every frame while the awards
 * panel is showing, and makes a tier claimable once its goal is met. An update takes one step per
 * call: one call stores the counter, and a later one finds the goal reached, marks the tier ready
 * and announces it. The awards load their tier when the manager is created and save it when the
 * app pauses, changes focus or quits.
 */
#include "progression/ZRMissionManager.h"

#include <fmt/format.h>

#include "core/GameData.h"
#include "core/PlayerData.h"
#include "metagame/characters/CharacterData.h"
#include "metagame/characters/HoverboardData.h"
#include "platform/analytics/Analytics.h"
#include "platform/scene/Schema.h"
#include "progression/ScreenLinks.h"

REGISTER_COMPONENT(ZRMissionManager);

namespace {

constexpr int kDoneProgress = 100;

/// Ids run from 0 without a gap.
template <class Record>
int CountOwned() {
    int owned = 0;
    for (int id = 0; Record* record = Record::GetDataForID(id); ++id) owned += record->IsUnlocked();
    return owned;
}

}  // namespace

void ZRMissionManager::Describe(Schema& schema) {
    FIELD(Missions);
}

void ZRMissionManager::WhenCreated() {
    if (!Manager) Manager = this;
    for (const auto& mission : Missions) mission->LoadMissionState();
}

void ZRMissionManager::EveryFrame() {
    if (ScreenLinks::AreAwardsShowing()) UpdateMissions();
}

void ZRMissionManager::UpdateMissions() {
    for (int position = 0; position < std::ssize(Missions); ++position) UpdateMission(position);
}

void ZRMissionManager::UpdateMission(int position) {
    ZubboRunMission& mission = *Missions.at(position);
    // With a goal of 50 and a counter that has reached 53, one call stores 53 and the next,
    // finding 53 no longer below 50, announces the tier.
    ZubboRunMission::ZRTierDetails* tier = mission.OpenTier();
    if (!tier) {
        if (!mission.MissionTiers.empty()) mission.MissionTiers.back().CurrentProgession = kDoneProgress;
    } else if (tier->CurrentProgession < tier->Goal) {
        tier->ReadyToClaim = false;
        // An award without a counter keeps the progress it had.
        tier->CurrentProgession = Counter(mission).value_or(tier->CurrentProgession);
    } else if (!std::exchange(tier->NotificationSent, true)) {
        // Runs once per tier, because the exchange sets the flag that it tests; further calls
        // change nothing until the award moves on or is reset.
        tier->ReadyToClaim = true;
        Analytics::LogEvent("award_complete", "award",
                            fmt::format("mission_{}_{}", mission.MissionID, mission.CurrentTier));
        ScreenLinks::AnnounceMissionComplete(tier->MissionText);
    }
}

void ZRMissionManager::CheckCharacters() {
    unlockedCharacters = CountOwned<CharacterData>();
    unlockedBoards = CountOwned<HoverboardData>();
}

std::optional<int> ZRMissionManager::Counter(const ZubboRunMission& mission) {
    using enum ZRMissionType;
    const bool total = mission.MissionLength == ZRMissionLength::Total;
    // For counters that have no single-run figure: an award for one run gets no value, so its
    // progress stays put.
    const auto onlyInTotal = [total](int count) { return total ? std::optional(count) : std::nullopt; };
    // Coins of this run join the saved total until they are banked; adding them afterwards would
    // count them twice. With 1000 saved and 40 unbanked, a total award sees 1040.
    const int unbankedCoins = GameData::RunCoinsBanked ? 0 : GameData::CoinsCollectedOnRun;
    // Counting walks every record, so it is done just for the two awards that need it.
    if (mission.MissionType == OwnCharacters || mission.MissionType == OwnBoards) CheckCharacters();

    switch (mission.MissionType) {
        case ChestsOpened: return onlyInTotal(PlayerData::ChestsOpened());
        case WatchVideoDifferentDays: return onlyInTotal(PlayerData::ChestVideosWatched());
        case OwnCharacters: return unlockedCharacters;
        case OwnBoards: return unlockedBoards;
        case CollectPowerups: return total ? PlayerData::NumDiffPowerupsUsed() : GameData::PowerupsCollected;
        case CompleteDailyWords: return PlayerData::DailyWordsCompleted();
        case CollectCoinsFlying: return total ? PlayerData::CoinsCollectedFlying() : GameData::CoinsCollectedFlying;
        case CollectCoins: return total ? PlayerData::TotalCoins() + unbankedCoins : GameData::CoinsCollectedOnRun;
        case UseBoards: return total ? PlayerData::BoardsUsed() : GameData::BoardsUsedOnRun;
        case CollectCoinsCity: return PlayerData::CityCoinsCollected();
        case CollectPowerupsFuture: return PlayerData::FuturePowerupsCollected();
        case CollectCoinsWildWest: return PlayerData::WildWestCoinsCollected();
        case CollectCoinsArctic: return PlayerData::ArcticCoinsCollected();
        case CollectCoinsIslands: return PlayerData::IslandCoinsCollected();
        case UseBoosts: return onlyInTotal(PlayerData::PortalBoostsUsed());
        case SpendTimeOnGrindRails: return onlyInTotal(static_cast<int>(std::lrint(PlayerData::GrindingTime())));
        default: return std::nullopt;
    }
}

void ZRMissionManager::SaveMissions() {
    for (const auto& mission : Missions) mission->SaveMissionState();
}
