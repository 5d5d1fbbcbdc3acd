#pragma once

#include <array>
#include <string>
#include <vector>

#include "progression/AchievementType.h"

/// One local achievement; the static members are the table of all of them. An achievement completes once, for good.
class Achievements {
public:
    static constexpr int Count = 23;
    static constexpr int AirTimePosition = 5;
    /// Every achievement, in the order made; each adds itself.
    static std::vector<Achievements*> AchievementList;
    static std::array<Achievements, Count> AchievementsArray;

    static void AddProgressToAchievements(AchievementType type, float amount);
    /// Counts only for the achievements whose goal is exactly `amount`.
    static void AddExactProgressToAchievements(AchievementType type, float amount);
    static void AddProgressToSpecificAchievements(int position, float amount);
    /// Clears the unfinished progress of the achievements that count within one run.
    static void ResetOneRunAchievements();
    static void SaveAll();
    static void LoadAll();
    // No platform service is told about achievements.
    static void AddProgressForGooglePlayAndGameCenter() {}
    static void MakeSureCompleteOnServer() {}

    Achievements(std::string name, AchievementType type, int goal, bool oneRun);

    float Progress() const { return m_Progress; }
    /// Reaching the goal completes the achievement and stores it.
    void SetProgress(float value);
    void Save();
    void Load();

    const std::string m_Name;  ///< Also the stem of its stored keys.
    const AchievementType m_Type;
    const int m_Goal;
    const bool m_OneRun;
    bool isComplete = false;

private:
    float m_Progress = 0;
    bool m_IsDirty = false;
};
