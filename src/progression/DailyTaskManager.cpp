/*
 * Runs the daily word: restores it at start, notices a new day, draws words and keeps the streak.
 * EveryFrame polls CheckForWordReset, which moves the calendar on a new day and draws a word
 * whenever there is none. The streak compares the days since its start with CurrentDay, the number
 * of words finished in it, and so decides whether letters appear today. Drawing a word and
 * checking the streak call each other, and the state they leave is written to Preferences by Save.
 */
#include "progression/DailyTaskManager.h"

#include <fmt/format.h>

#include "core/Inventory.h"
#include "core/PlayerData.h"
#include "metagame/daily/RewardDay.h"
#include "platform/analytics/Analytics.h"
#include "platform/device/Moments.h"
#include "platform/math/Random.h"
#include "platform/scene/Schema.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Button.h"
#include "progression/DayRewards.h"
#include "progression/Mission.h"
#include "progression/ScreenLinks.h"

REGISTER_COMPONENT(DailyTaskManager);

namespace {

/// The check reads the seconds part of the time since the last one, not its total: it passes about every 11 seconds.
constexpr int kSecondsPartBeforeCheck = 10;
// Also bounds the backward search in CheckForStreakReset, which stops here for any older start.
constexpr int kLongestStreakDays = 10;
constexpr int kFreeSpinHour = 6;
constexpr const char* kLastCheckKey = "TimeOfLastCheck";
constexpr const char* kCalendarDayKey = "TotalDaysPlayed";
constexpr const char* kPromoChestKey = "PromoChestClaimed";

/// Now, when none is stored; a stored text that is no date is damage, and says so.
DateTime StoredTime(std::string_view key) {
    if (!Preferences::HasKey(key)) return DateTime::Now();
    const std::optional<DateTime> time = DateTime::Parse(Preferences::GetString(key));
    if (!time) Preferences::ReportDamage(key, "holds no date");
    return time.value_or(DateTime::Now());
}

void StoreTime(std::string_view key, DateTime time) {
    Preferences::SetString(key, time.ToStored().View());
}

bool IsSameDayOfYear(DateTime a, DateTime b) {
    return a.Day() == b.Day() && a.Month() == b.Month();
}

}  // namespace

const std::array<std::string_view, 101> DailyTaskManager::Words{
    "zubbo",  "run",    "grind",  "chest",  "key",   "coins", "magnet", "boost", "dash",  "race",  "build",  "house",
    "cat",    "dog",    "pirate", "police", "dino",  "board", "surf",   "fast",  "ramp",  "jump",  "spring", "score",
    "crash",  "super",  "award",  "prize",  "city",  "park",  "cold",   "snow",  "ice",   "space", "ship",   "plank",
    "shops",  "cars",   "buses",  "truck",  "signs", "slide", "leap",   "fly",   "tent",  "boat",  "west",   "cart",
    "cactus", "bonus",  "play",   "pets",   "fun",   "wave",  "road",   "ride",  "cave",  "speed", "rail",   "dodge",
    "quick",  "turbo",  "power",  "wild",   "wall",  "walk",  "over",   "side",  "ball",  "gold",  "drop",   "happy",
    "glide",  "jewel",  "front",  "shoes",  "disco", "magic", "stand",  "point", "swing", "under", "story",  "crazy",
    "sweet",  "laugh",  "break",  "quest",  "dream", "dance", "dress",  "title", "keep",  "flip",  "spin",   "ring",
    "tail",   "island", "bags",   "rush",   "grape"};

bool DailyTaskManager::GetBool(std::string_view key) {
    // Just a stored 1 is true, unlike the flags in Load, which take anything but 0.
    return Preferences::GetInt(key) == 1;
}

// Nothing under 5 days, then 250 a day less 500: 5 days give 750 and 12 give 2500. From 13 days on
// it is a flat 3000.
int DailyTaskManager::ReturnBonus(int daysAway) {
    if (daysAway < 5) return 0;
    return daysAway <= 12 ? daysAway * 250 - 500 : 3000;
}

void DailyTaskManager::Describe(Schema& schema) {
    FIELD(LetterPrefab);
    FIELD(DayPrefab);
    FIELD(PageDayParent);
    FIELD(PopupDayParent);
    FIELD(CalendarPopup);
    FIELD(BigDayReward);
    FIELD(BigDayRewardPopup);
    FIELD(ClaimTodaysRewardsMainPage);
    OPERATION(ClaimRewards);
    OPERATION(GoToWordHunt);
    OPERATION(ResetMission);
}

// Load comes first, as the rest works on what it restores. The streak check is called here as well
// because a restored word is not drawn again, and drawing is the other way to reach it. The
// calendar is built last, when the day is settled and outdated claims are gone.
void DailyTaskManager::WhenCreated() {
    Manager = this;
    Load();
    PayReturnBonus();
    CheckForWordReset();
    CheckForStreakReset();
    ClaimTodaysRewardsMainPage->onClick.Add(this, &DailyTaskManager::ClaimRewards);
    BuildCalendar();
}

void DailyTaskManager::EveryFrame() {
    CheckForWordReset();
    wordAvailable = SpawningLetters;
    ClaimTodaysRewardsMainPage->interactable = CanClaim();
}

void DailyTaskManager::Load() {
    hasClaimedPromoChestToday = Preferences::GetInt(kPromoChestKey) != 0;
    isFirstSpin = Preferences::GetInt("isFirstSpin") != 0;
    PlayerData::hadFreeDailySpin = Preferences::GetInt("hadFreeDailySpin") != 0;
    TimeOfLastCheck = StoredTime(kLastCheckKey);
    // A copy for PayReturnBonus, which needs the time of the previous visit; CheckForWordReset
    // soon overwrites TimeOfLastCheck.
    NotificationsTimeHolder = LastCheck();
    DateOfStartingTaskStreak = StoredTime("StartingDate");
    CurrentDay = Preferences::GetIntInRange("CurrentDay", 0, {0, PlayerData::LargestCount});
    SetCalendarDay(Preferences::GetIntInRange(kCalendarDayKey, 1, {1, static_cast<int>(DayRewards::Current().size())}));

    m_CurrentWord = Preferences::GetString("CurrentWord");
    m_WordLetterIndex = Preferences::GetInt("NumLetters");
    // The index must point at a letter still to be collected, 0 to 2 for "run". Otherwise the word
    // is dropped and CheckForWordReset draws a new one. An empty word is no damage: finishing a
    // word leaves it so.
    if (m_WordLetterIndex < 0 || m_WordLetterIndex >= std::ssize(m_CurrentWord)) {
        if (!m_CurrentWord.empty()) {
            Preferences::ReportDamage("NumLetters", fmt::format("holds {}, out of its range 0 to {}", m_WordLetterIndex,
                                                                std::ssize(m_CurrentWord) - 1));
        }
        m_CurrentWord.clear();
    }
}

void DailyTaskManager::Save() {
    Preferences::SetString("CurrentWord", m_CurrentWord);
    Preferences::SetInt("CurrentDay", CurrentDay);
    Preferences::SetInt("NumLetters", m_WordLetterIndex);
    Preferences::SetString("StartingDate", DateOfStartingTaskStreak.ToString());
    Preferences::SetInt(Mission::CompletedAMissionKey, Mission::CompletedAMission);
    Preferences::SetInt(Mission::ClaimedKey, Mission::OneStarMissions.at(Mission::CurrentMissionA).IsClaimed);
    // A day that the check has not seen yet must still be new at the next launch.
    const DateTime now = DateTime::Now();
    const DateTime lastCheck = LastCheck();
    // With the last check at 23:59:55 and a save at 00:00:02, the time before midnight is stored
    // again, and the next launch still sees the day change.
    StoreTime(kLastCheckKey, IsSameDayOfYear(now, lastCheck) ? now : lastCheck);
    Preferences::SetInt("isFirstSpin", isFirstSpin);
    Preferences::SetInt("hadFreeDailySpin", PlayerData::hadFreeDailySpin);
}

DateTime DailyTaskManager::LastCheck() {
    // The settled time goes back into the field, so code that reads TimeOfLastCheck directly after
    // this call, as CheckForWordReset does, works with the same value.
    return TimeOfLastCheck = Moments::Start(TimeOfLastCheck, DateTime::Now(), "the word hunt's last check",
                                            [](DateTime now) { StoreTime(kLastCheckKey, now); });
}

void DailyTaskManager::PayReturnBonus() {
    const int bonus = ReturnBonus((DateTime::Now() - NotificationsTimeHolder).Days());
    if (bonus == 0) return;
    ScreenLinks::ShowMessage("ZUBBO'S REWARD!", fmt::format("You have been awarded {} coins for returning!", bonus));
    Inventory::Add(Goods::Coins, bonus);  // its own event below, and no earn event
    ScreenLinks::RefreshCurrencyBars();
    Analytics::LogEvent("notification_reward", "coins", std::to_string(bonus));
}

void DailyTaskManager::CheckForWordReset() {
    const DateTime now = DateTime::Now();
    // A gap of 1 minute 5 seconds has a seconds part of 5 and has to wait until it reaches 11.
    if ((now - LastCheck()).Seconds() > kSecondsPartBeforeCheck) {
        // Compared before the time is overwritten. The new time is then in place before
        // StartNewDay, which reads its hour and saves.
        const bool isNewDay = !IsSameDayOfYear(now, TimeOfLastCheck);
        TimeOfLastCheck = now;
        StoreTime(kLastCheckKey, now);
        if (isNewDay) StartNewDay();
    }
    if (m_CurrentWord.empty()) DrawWord();
}

void DailyTaskManager::StartNewDay() {
    // Widened before adding, so that the largest stored int cannot overflow.
    const std::int64_t next = Preferences::GetInt(kCalendarDayKey, 1) + std::int64_t{1};
    SetCalendarDay(next);
    // SetCalendarDay falls back to 1 past the end, so a difference means that the calendar started
    // over: with 7 rewards, 8 becomes 1 and the old claims are dropped.
    if (TotalDaysPlayed != next) ForgetClaims();
    if (TimeOfLastCheck.Hour() >= kFreeSpinHour) isFirstSpin = true;
    ResetWord();
    // After ForgetClaims, so that the entries do not go on showing claims that are no longer
    // stored.
    RefreshCalendar();
}

void DailyTaskManager::SetCalendarDay(std::int64_t day) {
    // Days run from 1 to the number of rewards; anything else becomes 1, which is also stored at
    // once.
    TotalDaysPlayed = day >= 1 && day <= std::ssize(DayRewards::Current()) ? static_cast<int>(day) : 1;
    Preferences::SetInt(kCalendarDayKey, TotalDaysPlayed);
}

void DailyTaskManager::CheckForStreakReset() {
    const DateTime now = DateTime::Now();
    // Counts back from today to the start: 0 on the first day, 1 on the next, and 10 when no match
    // is found within the limit.
    int days = 0;
    while (days < kLongestStreakDays && !IsSameDayOfYear(now.AddDays(-days), DateOfStartingTaskStreak)) ++days;

    // A start on a later day than today, from a clock that was ahead, would keep the letters off until then.
    const bool startsLater = DateOfStartingTaskStreak.Date() > now.Date();
    if (startsLater) Moments::WarnCorrected("the word hunt's streak start", DateOfStartingTaskStreak, now);
    // One word is due each day. With 1 word finished, the day after the start gives 1 > 1 and the
    // streak holds; a day later 2 > 1 ends it.
    if (startsLater || days == kLongestStreakDays || days > CurrentDay) {
        // Both values must be set before ResetWord, which leads back here through DrawWord. The
        // second pass then finds 0 days and 0 words, so it does not reset again and the letters
        // stay on.
        CurrentDay = 0;
        DateOfStartingTaskStreak = now;
        return ResetWord();
    }
    DaysSinceStarting = days;
    // More words than days passed means that today's is done: after the first word on the first
    // day, 0 < 1 keeps the letters off until tomorrow.
    if (days < CurrentDay) SpawningLetters = false;
}

void DailyTaskManager::ResetWord() {
    hasClaimedPromoChestToday = false;
    Preferences::SetInt(kPromoChestKey, 0);
    DrawWord();
}

void DailyTaskManager::DrawWord() {
    m_CurrentWord = Words[Random::Range(0, static_cast<int>(Words.size()))];
    m_WordLetterIndex = 0;
    // Set before the streak check, which may turn it off again. Save follows both, and stores the
    // later word if the check itself drew one.
    SpawningLetters = true;
    ScreenLinks::DiscardWordRows();
    CheckForStreakReset();
    Save();
    // Last, because it flushes the store.
    PlayerData::SetShowingNewDailyMissionTag(true);
}

bool DailyTaskManager::IsWordDone() const {
    // Letters that are switched off count as done, even though the word already drawn for later
    // stands at index 0. This keeps the reward claimable after the word is finished.
    return !SpawningLetters || m_WordLetterIndex >= std::ssize(m_CurrentWord);
}
