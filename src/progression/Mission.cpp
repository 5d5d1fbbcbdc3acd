/*
 * Keeps one mission's state and moves it to and from the store. The current level picks the goal
 * and the stars; SetProgress() completes the mission at its goal, but the slot keeps it until
 * Settle() runs. Changes mark the mission dirty, without which Save() skips its secure values.
 */
#include "progression/Mission.h"

#include "core/GameAudioController.h"
#include "core/GameData.h"
#include "core/PlayerData.h"
#include "platform/storage/Preferences.h"
#include "progression/DailyTaskManager.h"
#include "progression/ScreenLinks.h"

namespace {

// Joined to the name as it stands, as in "MMission 1"; changing a prefix loses the saved values.
constexpr const char* kProgressPrefix = "M";
constexpr const char* kLevelPrefix = "TimesCompletedM";
constexpr const char* kCompletedPrefix = "CompletedM";

}  // namespace

// `levels` must not be empty, since level 0 is read without a check.
Mission::Mission(std::string name, MissionType type, bool loopable, bool oneRun, std::vector<Level> levels)
    : m_Name(std::move(name)),
      goalsAndStars(std::move(levels)),
      m_MissionType(type),
      m_Loopable(loopable),
      m_OneRun(oneRun) {}

int Mission::Stars() const {
    return goalsAndStars[timesCompleted].stars;
}

int Mission::Goal() const {
    const bool isScore =
        m_MissionType == MissionType::GainPoints || m_MissionType == MissionType::GainPointsWithMultiplier;
    return goalsAndStars[timesCompleted].goal * (isScore ? GameData::ScoreMultipluerNoDouble() : 1);
}

void Mission::SetIsComplete(bool complete) {
    isComplete = complete;
    m_IsDirty = true;
}

void Mission::SetTimesCompleted(int level) {
    // Keeps the index valid for Stars() and Goal(), and makes a looping mission repeat its last
    // level: with four levels, 3 + 1 becomes 3 again.
    timesCompleted = std::clamp(level, 0, static_cast<int>(goalsAndStars.size()) - 1);
    m_IsDirty = true;
}

void Mission::SetProgress(float value) {
    const auto goal = static_cast<float>(Goal());
    // By the flag, not the progress: a score goal moves with the multiplier.
    if (value != 0 && isComplete) return;
    m_IsDirty = true;
    m_Progress = std::min(value, goal);
    // The placeholder's goal is 0, so even 0 would complete it; AddMissionProgressInner() keeps it
    // out.
    if (value < goal) return;

    Skip = false;
    isComplete = true;
    ScreenLinks::AnnounceMissionComplete(GenerateDescriptionFromMission(*this));
    GameAudioController::PlayUIUnlock();
    CompletedAMission = true;
    Preferences::SetInt(CompletedAMissionKey, 1);
}

void Mission::SetFillProgress(float value) {
    SetProgress(value);
    // Uses m_Progress, as SetProgress() may have capped or refused the value; a goal of 0 counts
    // as full.
    m_ProgressFillValue = Goal() > 0 ? m_Progress / static_cast<float>(Goal()) : 1;
}

bool Mission::IsAtLastLevel() const {
    return timesCompleted + 1 >= std::ssize(goalsAndStars);
}

void Mission::Load() {
    IsClaimed = Preferences::GetInt(ClaimedKey) != 0;
    // Set directly, because SetProgress() could announce the mission again.
    m_Progress = static_cast<float>(PlayerData::GetIntSecure(kProgressPrefix + m_Name));
    SetTimesCompleted(PlayerData::GetIntSecure(kLevelPrefix + m_Name));
    isComplete = PlayerData::GetBoolSecure(kCompletedPrefix + m_Name);
    // Last, because SetTimesCompleted() has just set it.
    m_IsDirty = false;
}

void Mission::Save() {
    Preferences::SetInt(ClaimedKey, IsClaimed);
    if (DailyTaskManager::Manager) Preferences::SetInt("DaysComplete", DailyTaskManager::Manager->DaysSinceStarting);
    if (!std::exchange(m_IsDirty, false)) return;
    // Drops the fraction: 12.7 seconds come back as 12.
    PlayerData::SetIntSecure(kProgressPrefix + m_Name, static_cast<int>(m_Progress));
    PlayerData::SetIntSecure(kLevelPrefix + m_Name, timesCompleted);
    PlayerData::SetBoolSecure(kCompletedPrefix + m_Name, isComplete);
}
