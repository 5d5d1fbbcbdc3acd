#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/device/DateTime.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"

class DWManagedGameObject;
class RewardDay;
class stCell;
namespace ui {
class Button;
}

/// The daily word hunt: one word a day whose letters lie on the track, the streak of days on which it was completed,
/// the calendar of day rewards and the bonus for coming back.
class DailyTaskManager : public Component {
public:
    static const std::array<std::string_view, 101> Words;
    static inline Ref<DailyTaskManager> Manager;
    /// Letters may be placed on the track: today's word is not done.
    static inline bool SpawningLetters = true;
    /// The letter that is on the track, if any.
    static inline std::shared_ptr<DWManagedGameObject> LetterObject;

    static bool WordAvailable() { return SpawningLetters; }
    /// The stored integer is exactly 1.
    static bool GetBool(std::string_view key);
    /// Coins for a player who has been away for that many whole days.
    static int ReturnBonus(int daysAway);

    void Describe(Schema& schema) override;

    /// Puts the word's next letter on the cell, at a place in the world, unless one is out already.
    void SpawnLetter(stCell& cell, Vec3 position);
    /// Takes the letter off the track. A missed letter is placed again later.
    void KillLetter();
    /// Counts a collected letter; the last one completes the word.
    void AwardLetter();

    /// Draws a word when there is none and, about every eleven seconds, looks for a new calendar day.
    void CheckForWordReset();
    /// Restarts the streak when a day was missed or after ten days.
    void CheckForStreakReset();
    void ResetWord();
    /// Does not flush the store.
    void Save();
    /// `TimeOfLastCheck`, which a clock put back since finds in the future: it then reads as now, and is stored so.
    DateTime LastCheck();

    /// Pays today's calendar entry, once the word is done.
    void ClaimRewards();
    /// Starts a run while letters remain; otherwise opens the daily task screen.
    void GoToWordHunt();
    /// Starts the word and all mission progress afresh.
    void ResetMission();

    const std::string& GetCurrentWord() const { return m_CurrentWord; }
    /// The letters collected so far.
    std::string GetCurrentProgress() const { return m_CurrentWord.substr(0, m_WordLetterIndex); }
    int GetCurrentLetterIndex() const { return m_WordLetterIndex; }
    int GetNumLettersCollected() const { return m_WordLetterIndex; }
    int GetDaysCompleted() const { return CurrentDay; }
    int GetDaysCompleted2() const { return CurrentDay; }
    int GetCurrentDayIntoStreak() const { return DaysSinceStarting; }
    bool LettersCollectedSinceLastCheck() { return std::exchange(m_WordDirty, false); }

    std::string m_CurrentWord;  ///< Lower case; empty between a completed word and the next draw.
    int m_WordLetterIndex = 0;
    bool wordAvailable = true;

    DateTime DateOfStartingTaskStreak;
    DateTime DateOfMostRecentTaskComplete;
    int DaysSinceStarting = 0;  ///< 0 on the streak's first day.
    int CurrentDay = 0;         ///< Words completed in this streak.
    DateTime TimeOfLastCheck;
    DateTime NotificationsTimeHolder;  ///< When the game was last played before this launch.
    int TotalDaysPlayed = 1;           ///< Today's place in the calendar, from 1.
    bool isFirstSpin = true;           ///< A free wheel spin is due.
    bool hasClaimedPromoChestToday = false;

    Ref<SceneObject> LetterPrefab;
    Ref<SceneObject> DayPrefab;
    Ref<SceneObject> PageDayParent;
    Ref<SceneObject> PopupDayParent;
    Ref<SceneObject> CalendarPopup;
    Ref<RewardDay> BigDayReward;
    Ref<RewardDay> BigDayRewardPopup;
    Ref<ui::Button> ClaimTodaysRewardsMainPage;
    /// The calendar's two copies; entry k - 1 is day k.
    std::vector<Ref<RewardDay>> DaysOnMainPage;
    std::vector<Ref<RewardDay>> DaysOnPopup;

private:
    void WhenCreated() override;
    void EveryFrame() override;
    void WhenDestroyed() override { LetterObject = nullptr; }
    void WhenPaused(bool) override { Save(); }
    void WhenQuitting() override { Save(); }

    void Load();
    void PayReturnBonus();
    void StartNewDay();
    /// Clears the claims of a calendar cycle that has ended, for every day that any calendar has stored one.
    static void ForgetClaims();
    /// A day outside the calendar becomes its first.
    void SetCalendarDay(std::int64_t day);
    /// As ResetWord(), but leaves what may be had once a day as it is.
    void DrawWord();
    void CompleteWord();
    bool IsWordDone() const;

    void BuildCalendar();
    void RefreshCalendar();
    bool HasToday() const;
    bool CanClaim() const;

    bool m_WordDirty = true;
};
