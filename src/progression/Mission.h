#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "progression/MissionType.h"

/// One mission of the fixed table, with levels of rising goals; the static members are the three active slots and the
/// player's rank.
///
/// A mission in slot A takes progress until its goal, and is then complete. Settling the slot turns its stars into
/// rank, draws another mission for the slot and moves the finished one on to its next level.
class Mission {
public:
    struct Level {
        int stars = 0;
        int goal = 0;
    };

    /// What leaving a rank gives besides its coins.
    enum class RankRewards { Multiplier, MysteryBox };

    struct Rank {
        std::string Name;
        int StarsInLevel = 0;  ///< Stars needed to leave the rank.
        int CoinReward = 0;
        RankRewards Reward = RankRewards::Multiplier;
    };

    static constexpr int MissionCount = 39;
    static constexpr int RankCount = 99;
    static constexpr int DefaultMission = 0;  ///< The placeholder that a slot holds until it gets a real mission.
    // Stored keys that the word hunt writes too.
    static constexpr const char* ClaimedKey = "MissionClaimed";
    static constexpr const char* CompletedAMissionKey = "MissionComplete";

    static std::array<Mission, MissionCount> OneStarMissions;
    static const std::array<Rank, RankCount> Ranks;

    // The slots, as indices into OneStarMissions.
    static inline int CurrentMissionA = DefaultMission;
    static inline int CurrentMissionB = DefaultMission;
    static inline int CurrentMissionC = DefaultMission;

    static inline int CurrentRank = 0;  ///< Index into Ranks; the player sees one more.
    static inline int StarsInRank = 0;
    static inline int CurrentMultiplier = 0;  ///< Added to the score multiplier.
    static inline bool M_IsRankDirty = false;
    static inline bool CompletedAMission = false;

    /// The one entry through which gameplay counts towards missions. Only slot A takes progress.
    static void AddProgressToMissions(MissionType type, float progress);
    static void AddMissionProgressInner(MissionType type, float progress, int currentMission);
    /// Clears the unfinished progress of the missions that count within one run.
    static void ResetOneRunMissions();
    /// Reads the slots from the store, fills the empty ones and settles the completed ones. Call it before showing
    /// them.
    static void UpdateCurrentMissionSet();
    /// Reads and settles one slot: 0 is A, 1 is B, anything else C.
    static void UpdateIndividualMission(int pos);
    /// Settles `slot`, which is stored under `key`, if its mission is complete; then saves everything.
    static void CheckComplete(int& slot, const std::string& key);
    static void UpdateCurrentTile() {}

    /// Loads the missions, the rank and the achievements, and then runs UpdateCurrentMissionSet().
    static void LoadAll();
    static void LoadRank();
    /// Stores the missions, the word hunt and the rank, without flushing the store.
    static void SaveAll();
    static void SaveRank();

    static std::string GenerateDescriptionFromMission(const Mission& mission);

    Mission(std::string name, MissionType type, bool loopable, bool oneRun, std::vector<Level> levels);

    const std::string& Name() const { return m_Name; }
    MissionType Type() const { return m_MissionType; }
    std::string Description() const { return "INVALID DESC"; }  ///< See GenerateDescriptionFromMission().
    bool Loopable() const { return m_Loopable; }
    bool OneRun() const { return m_OneRun; }
    int Cost() const { return Stars() > 0 ? 500 : 0; }  ///< In coins; the screens price a skip by its stars instead.
    /// The stars of the current level.
    int Stars() const;
    /// The goal of the current level; score goals grow with the player's multiplier.
    int Goal() const;
    bool IsComplete() const { return isComplete; }
    void SetIsComplete(bool complete);
    /// The current level, from 0.
    int TimesCompleted() const { return timesCompleted; }
    void SetTimesCompleted(int level);
    float Progress() const { return m_Progress; }
    /// Reaching the goal completes and announces the mission, which then accepts no value but 0.
    void SetProgress(float value);
    float FillProgress() const { return m_ProgressFillValue; }
    /// As SetProgress(), and keeps the ratio of progress to goal in FillProgress().
    void SetFillProgress(float value);

    void Load();
    void Save();

    float m_ProgressFillValue = 0;
    bool IsClaimed = false;  ///< Claimed on the daily task screen.
    bool Skip = false;       ///< A skip is being applied.

private:
    /// Whether anything that the player does in the game counts towards this mission.
    bool CanProgress() const;
    bool IsAtLastLevel() const;
    /// Also gives an empty slot a mission.
    static void ReadSlots();
    static void Settle(int& slot);
    static void AwardStar();
    /// A mission that is in no slot, at the player's level if there is one.
    static std::optional<int> DrawMission(bool mustProgress);

    std::string m_Name;
    std::vector<Level> goalsAndStars;
    MissionType m_MissionType;
    bool m_Loopable;  ///< Repeats its last level, where any other mission retires.
    bool m_OneRun;    ///< The goal must be reached within one run.
    float m_Progress = 0;
    int timesCompleted = 0;
    bool isComplete = false;
    bool m_IsDirty = false;
};
