/*
 * Builds the reward calendar twice, on the main page and in a popup, and handles claiming the
 * current day. Both strips come from the same reward list and give a day's two entries the same
 * name, so one stored claim serves both. TotalDaysPlayed, counted from 1, picks today's entry, and
 * a claim also needs the day's word to be done. When the calendar starts over, the stored claims
 * are deleted and the entries reread them.
 */
#include "progression/DailyTaskManager.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/PlayerData.h"
#include "menus/NMenuManager.h"
#include "menus/home/MenuMain2.h"
#include "metagame/daily/RewardDay.h"
#include "platform/analytics/Analytics.h"
#include "platform/config/RemoteConfig.h"
#include "platform/scene/Scene.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Text.h"
#include "progression/DayRewards.h"

namespace {

/// Each day's two entries are named so, and store their claim under the name.
constexpr std::string_view kEntryName = "Day ";

/// A key under which an entry of some day, of a calendar of any length, stores its claim.
bool IsClaimKey(std::string_view key) {
    // What is left between prefix and suffix must be a plain number: "Day 12" with the suffix
    // passes, while "Day " with nothing before the suffix does not. This keeps other preferences
    // from being deleted by ForgetClaims.
    if (!key.starts_with(kEntryName) || !key.ends_with(RewardDay::ClaimedSuffix)) return false;
    key.remove_prefix(kEntryName.size());
    key.remove_suffix(RewardDay::ClaimedSuffix.size());
    return !key.empty() && std::ranges::all_of(key, [](char c) { return c >= '0' && c <= '9'; });
}

RewardDay* SetUpEntry(RewardDay& entry, int day, const DailyReward& reward) {
    // The name comes before LoadClaimed, which depends on it, and the colours are checked once the
    // claim and rewards are in place.
    entry.Object().SetName(fmt::format("{}{}", kEntryName, day));
    entry.Object().SetActive(true);
    entry.Day = day;
    entry.DayNumber->text = fmt::format("DAY {}", day);
    entry.LoadClaimed();
    entry.rewards = {reward};
    entry.CheckColours();
    return &entry;
}

/// Fills a strip with a copy of the template for each day but the last, which is the ready-made `bigDay`.
std::vector<Ref<RewardDay>> BuildStrip(const std::vector<DailyReward>& rewards, const SceneObject& dayTemplate,
                                       SceneObject& strip, RewardDay& bigDay) {
    std::vector<Ref<RewardDay>> entries;
    for (int day = 1; day <= std::ssize(rewards); ++day) {
        // With 7 rewards, days 1 to 6 are copies and day 7 is `bigDay`. An empty list makes no
        // entries and leaves `bigDay` as it was.
        RewardDay* entry =
            day == std::ssize(rewards) ? &bigDay : Scene::Instantiate(dayTemplate, strip).Get<RewardDay>();
        entries.emplace_back(SetUpEntry(*entry, day, rewards[day - 1]));
    }
    // The copies were added to the strip after the ready-made entry, which therefore has to be
    // moved behind them, if it lives in this strip at all.
    if (bigDay.Object().Parent() == &strip)
        bigDay.Object().SetSiblingIndex(static_cast<int>(strip.Children().size()) - 1);
    return entries;
}

}  // namespace

void DailyTaskManager::BuildCalendar() {
    const std::vector<DailyReward> rewards = DayRewards::Current();
    DaysOnMainPage = BuildStrip(rewards, *DayPrefab, *PageDayParent, *BigDayReward);
    DaysOnPopup = BuildStrip(rewards, *DayPrefab, *PopupDayParent, *BigDayRewardPopup);

    const bool knowsTheGame = PlayerData::TimesDied() > RemoteConfig::GetInt("ChestTutorialDeath");
    // HasToday must be asked first, as it guards the index. The popup stays as it is for newer
    // players and while today is unclaimed.
    if (knowsTheGame && HasToday() && DaysOnMainPage[TotalDaysPlayed - 1]->Claimed) CalendarPopup->SetActive(false);
}

void DailyTaskManager::RefreshCalendar() {
    for (const auto* strip : {&DaysOnMainPage, &DaysOnPopup}) {
        for (const Ref<RewardDay>& entry : *strip) {
            entry->LoadClaimed();
            entry->CheckColours();
        }
    }
}

void DailyTaskManager::ForgetClaims() {
    // The keys are gathered first, so that the store is not changed while it is being walked.
    std::vector<std::string> claims;
    for (const auto& [key, value] : Preferences::All()) {
        if (IsClaimKey(key)) claims.push_back(key);
    }
    for (const std::string& key : claims) Preferences::DeleteKey(key);
}

// Day n is entry n - 1. Before BuildCalendar the strips are empty and this is false; checking one
// strip is enough, since both have the same length.
bool DailyTaskManager::HasToday() const {
    return TotalDaysPlayed >= 1 && TotalDaysPlayed <= std::ssize(DaysOnMainPage);
}

bool DailyTaskManager::CanClaim() const {
    if (!HasToday() || !IsWordDone()) return false;
    return !DaysOnMainPage[TotalDaysPlayed - 1]->Claimed || !DaysOnPopup[TotalDaysPlayed - 1]->Claimed;
}

void DailyTaskManager::ClaimRewards() {
    if (!CanClaim()) return;
    // Both entries have to end up claimed, or CanClaim would stay true and the button would remain
    // active. The reward is asked for on the main page's entry alone.
    DaysOnMainPage[TotalDaysPlayed - 1]->ClaimRewards();
    DaysOnPopup[TotalDaysPlayed - 1]->ClaimWithNoRewards();
    // Logs the streak's count of finished words, not the calendar day.
    Analytics::LogEvent("daily_word", "claimed", "Day_" + std::to_string(CurrentDay));
    PlayerData::SaveAll();
}

void DailyTaskManager::GoToWordHunt() {
    if (SpawningLetters) {
        NMenuManager::Manager->m_MenuMain2->TapToPlayOnClick();
    } else {
        NMenuManager::Manager->DisplayDailyTaskMenu();
    }
    CalendarPopup->SetActive(false);
}
