/*
 * Keeps a fixed table of achievements, raises their progress as game events are reported, and
 * stores it through PlayerData. Events reach entries by type, by type and exact goal, or by table
 * position, and all three ways end in SetProgress, where the cap and completion are decided.
 * Changes mark an entry dirty and wait for a save, except that completion is stored at once.
 */
#include "progression/Achievements.h"

#include "core/PlayerData.h"

namespace {

using enum AchievementType;

constexpr bool kOneRun = true;
constexpr bool kOverTime = false;
// Both stored keys are a prefix plus the achievement's name, so a changed prefix or name would
// leave players' saved progress behind.
constexpr const char* kProgressPrefix = "Achiev";
constexpr const char* kCompletedPrefix = "CompletedAchieve";

void Advance(Achievements& achievement, float amount) {
    achievement.SetProgress(achievement.Progress() + amount);
}

}  // namespace

// Made before the table, whose entries add themselves to it.
std::vector<Achievements*> Achievements::AchievementList;

// Entries are found by index as well as by type: AirTimePosition is 5 and must keep pointing at
// the AirTime entry, so inserting above it means changing that constant too. The number of entries
// must match Count.
std::array<Achievements, Achievements::Count> Achievements::AchievementsArray{{
    {"Point Horde", ScorePoints, 100000, kOneRun},
    {"The Best There Is", ScorePoints, 500000, kOneRun},
    {"The Best There Was", ScorePoints, 1000000, kOneRun},
    {"The Best There Ever Will Be", ScorePoints, 2500000, kOneRun},
    {"Never Gives Up", Resurrect, 2, kOneRun},
    {"Board That Gravity Forgot", AirTime, 30, kOneRun},
    {"Make It Rain", SpendCoins, 100000, kOverTime},
    {"And That's The Bottom Line", CollectExactCoins, 316, kOneRun},
    {"Best Since Day One", CollectExactCoins, 434, kOneRun},
    {"Booyaka Booyaka", CollectExactCoins, 619, kOneRun},
    {"It's Over 9000", HaveCoins, 9001, kOneRun},
    {"Crash Test Dummy", Crash, 100, kOverTime},
    {"I Have the Power", UseAllPowerups, 1, kOneRun},
    {"Feed Me More", UseAllConsumables, 1, kOneRun},
    {"This Gonna Be Good", BuyConsumable, 1, kOneRun},
    {"Mission Possible", CompleteMission, 10, kOverTime},
    {"Mission Improbable", CompleteMission, 25, kOverTime},
    {"Mission Impossible", CompleteMission, 50, kOverTime},
    {"And You Can't Teach That", CompleteMission, 100, kOverTime},
    {"Maxed Out", UpgradePowerup, 1, kOneRun},
    {"A New Power Is Rising", RankUp, 1, kOneRun},
    {"Maxing and Relaxing", RankUp, 35, kOverTime},
    {"Inconceivable", RankUp, 98, kOverTime},
}};

// One event can feed several entries: a completed mission counts towards the goals of 10, 25, 50
// and 100 together.
void Achievements::AddProgressToAchievements(AchievementType type, float amount) {
    for (Achievements& achievement : AchievementsArray) {
        if (achievement.m_Type == type) Advance(achievement, amount);
    }
}

void Achievements::AddExactProgressToAchievements(AchievementType type, float amount) {
    for (Achievements& achievement : AchievementsArray) {
        // As the amount equals the goal, one match completes the entry at once: 316 coins finish
        // the goal of 316 and leave 434 and 619 untouched.
        if (achievement.m_Type == type && static_cast<float>(achievement.m_Goal) == amount)
            Advance(achievement, amount);
    }
}

// A position outside the table throws, because of at().
void Achievements::AddProgressToSpecificAchievements(int position, float amount) {
    Advance(AchievementsArray.at(position), amount);
}

void Achievements::ResetOneRunAchievements() {
    for (Achievements& achievement : AchievementsArray) {
        if (achievement.m_OneRun && achievement.m_Progress < static_cast<float>(achievement.m_Goal))
            achievement.SetProgress(0);
    }
}

void Achievements::SaveAll() {
    for (Achievements& achievement : AchievementsArray) achievement.Save();
}

void Achievements::LoadAll() {
    for (Achievements& achievement : AchievementsArray) achievement.Load();
}

Achievements::Achievements(std::string name, AchievementType type, int goal, bool oneRun)
    : m_Name(std::move(name)), m_Type(type), m_Goal(goal), m_OneRun(oneRun) {
    AchievementList.push_back(this);
}

// A completed entry ignores later values, including the reset to 0. Progress is capped but
// completion looks at the raw value: 120000 against a goal of 100000 is kept as 100000 and
// completes.
void Achievements::SetProgress(float value) {
    if (isComplete) return;
    m_IsDirty = true;
    m_Progress = std::min(value, static_cast<float>(m_Goal));
    isComplete = value >= static_cast<float>(m_Goal);
    if (isComplete) Save();
}

void Achievements::Save() {
    if (!m_IsDirty) return;
    m_IsDirty = false;
    // The fraction is dropped in the store but not in memory: 12.7 is saved as 12, and goes on
    // from 12 after the next load.
    PlayerData::SetIntSecure(kProgressPrefix + m_Name, static_cast<int>(m_Progress));
    PlayerData::SetBoolSecure(kCompletedPrefix + m_Name, isComplete);
}

// Replaces what is in memory, so progress not yet saved is lost.
void Achievements::Load() {
    m_Progress = static_cast<float>(PlayerData::GetIntSecure(kProgressPrefix + m_Name));
    isComplete = PlayerData::GetBoolSecure(kCompletedPrefix + m_Name);
}
