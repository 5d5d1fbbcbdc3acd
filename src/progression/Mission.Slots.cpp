#include "progression/Mission.h"

#include "core/Inventory.h"
#include "core/PlayerData.h"
#include "platform/math/Random.h"
#include "progression/Achievements.h"
#include "progression/DailyTaskManager.h"

namespace {

struct Slot {
    int& mission;
    const char* key;
    int firstMission;  ///< What a new player finds there; the placeholder stands for a draw.
};

const std::array kSlots{
    Slot{Mission::CurrentMissionA, "CurrentMissionA", Mission::DefaultMission},
    Slot{Mission::CurrentMissionB, "CurrentMissionB", 1},
    Slot{Mission::CurrentMissionC, "CurrentMissionC", 2},
};

bool IsInTable(int index) {
    return index >= 0 && index < Mission::MissionCount;
}

bool IsInASlot(int index) {
    return std::ranges::any_of(kSlots, [index](const Slot& slot) { return slot.mission == index; });
}

/// The most stars that a newly drawn mission should be worth.
int StarLimit() {
    constexpr int kRanksPerStar = 5;
    return std::min(1 + Mission::CurrentRank / kRanksPerStar, 3);
}

}  // namespace

void Mission::AddProgressToMissions(MissionType type, float progress) {
    AddMissionProgressInner(type, progress, CurrentMissionA);
}

void Mission::AddMissionProgressInner(MissionType type, float progress, int currentMission) {
    if (!IsInTable(currentMission) || currentMission == DefaultMission) return;
    Mission& mission = OneStarMissions[currentMission];
    if (mission.Type() == type) mission.SetProgress(mission.Progress() + progress);
}

void Mission::ResetOneRunMissions() {
    for (Mission& mission : OneStarMissions) {
        const bool isUnderWay = mission.m_Progress > 0 && !mission.isComplete;
        if (mission.m_OneRun && isUnderWay) mission.SetProgress(0);
    }
}

void Mission::ReadSlots() {
    for (const Slot& slot : kSlots) {
        const int stored = PlayerData::GetIntSecure(slot.key);
        slot.mission = IsInTable(stored) ? stored : DefaultMission;
    }
    // Slot A goes last, so that its draw cannot take what the other two start with.
    for (const Slot& slot : {kSlots[1], kSlots[2], kSlots[0]}) {
        if (slot.mission != DefaultMission) continue;
        slot.mission = IsInASlot(slot.firstMission) ? DrawMission(true).value_or(DefaultMission) : slot.firstMission;
        PlayerData::SetIntSecure(slot.key, slot.mission);
    }
}

void Mission::UpdateCurrentMissionSet() {
    ReadSlots();
    for (const Slot& slot : kSlots) CheckComplete(slot.mission, slot.key);
    M_IsRankDirty = true;
}

void Mission::UpdateIndividualMission(int pos) {
    ReadSlots();
    const Slot& slot = kSlots[pos == 0 || pos == 1 ? pos : 2];
    CheckComplete(slot.mission, slot.key);
}

void Mission::CheckComplete(int& slot, const std::string& key) {
    const bool settles = IsInTable(slot) && OneStarMissions[slot].isComplete;
    if (settles) {
        Settle(slot);
        PlayerData::SetIntSecure(key, slot);
    }
    SaveAll();
    Achievements::SaveAll();
    // Last, because it flushes the store, and the reward must not reach the disk without the mission that it paid for.
    if (settles) PlayerData::SetShowingNewMissionTag(true);
}

void Mission::Settle(int& slot) {
    Mission& finished = OneStarMissions[slot];
    finished.SetProgress(0);
    for (int star = 0; star < finished.Stars(); ++star) AwardStar();

    // A mission that only a skip can end would hold up the one slot that is played for.
    const std::optional<int> next = DrawMission(&slot == &CurrentMissionA);
    if (next) {
        slot = *next;
        OneStarMissions[slot].SetProgress(0);
    }
    // A mission that does not loop retires by staying complete, unless the slot has to keep it.
    if (finished.IsAtLastLevel() && !finished.m_Loopable && next) return;
    finished.SetIsComplete(false);
    finished.SetTimesCompleted(finished.timesCompleted + 1);
    Achievements::AddProgressToAchievements(AchievementType::CompleteMission, 1);
}

void Mission::AwardStar() {
    M_IsRankDirty = true;
    const Rank& rank = Ranks[CurrentRank];
    if (++StarsInRank < rank.StarsInLevel) return;

    if (rank.Reward == RankRewards::Multiplier) ++CurrentMultiplier;
    // On top of the stored balance, which Inventory reads: at start-up the spendable one is not loaded yet.
    Inventory::Earn(Goods::Coins, rank.CoinReward);
    if (CurrentRank + 1 < RankCount) {
        ++CurrentRank;
        Achievements::AddProgressToAchievements(AchievementType::RankUp, 1);
    }
    StarsInRank = 0;
    AddProgressToMissions(MissionType::GainRank, 1);
}

std::optional<int> Mission::DrawMission(bool mustProgress) {
    std::vector<int> preferred;
    std::vector<int> fallback;
    for (int index = DefaultMission + 1; index < MissionCount; ++index) {
        const Mission& mission = OneStarMissions[index];
        if (mission.isComplete || IsInASlot(index) || (mustProgress && !mission.CanProgress())) continue;
        if (mission.Stars() <= StarLimit() && !mission.IsAtLastLevel()) {
            preferred.push_back(index);
        } else if (mission.m_Loopable) {
            fallback.push_back(index);
        }
    }
    const std::vector<int>& candidates = preferred.empty() ? fallback : preferred;
    if (candidates.empty()) return std::nullopt;
    return candidates[Random::Range(0, static_cast<int>(candidates.size()))];
}

void Mission::LoadAll() {
    for (Mission& mission : OneStarMissions) mission.Load();
    LoadRank();
    Achievements::LoadAll();
    UpdateCurrentMissionSet();
}

void Mission::LoadRank() {
    CurrentRank = std::clamp(PlayerData::GetIntSecure("CurrentRank"), 0, RankCount - 1);
    StarsInRank = PlayerData::GetIntSecure("StarsInRank");
    CurrentMultiplier = PlayerData::GetIntSecure("CurrentMultiplier");
}

void Mission::SaveAll() {
    for (Mission& mission : OneStarMissions) mission.Save();
    if (DailyTaskManager::Manager) DailyTaskManager::Manager->Save();
    SaveRank();
}

void Mission::SaveRank() {
    if (!std::exchange(M_IsRankDirty, false)) return;
    PlayerData::SetIntSecure("CurrentRank", CurrentRank);
    PlayerData::SetIntSecure("StarsInRank", StarsInRank);
    PlayerData::SetIntSecure("CurrentMultiplier", CurrentMultiplier);
}
