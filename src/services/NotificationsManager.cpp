/*
 * Builds the set of reminders that waits while the player is away. A loss of focus cancels
 * everything, then the Schedule helpers read the daily task and chest managers, draw a wording at
 * random, choose a time and pass it through SetNotification. The notification type's name ties the
 * steps together: it is the channel registered at start-up, the channel each reminder is sent on,
 * and the text that SendFromNotification turns back into a type.
 */
#include "services/NotificationsManager.h"

#include <algorithm>
#include <array>
#include <bit>

#include "core/GameData.h"
#include "metagame/chests/ChestManager.h"
#include "metagame/daily/RewardDay.h"
#include "platform/base/EnumNames.h"
#include "platform/base/Log.h"
#include "platform/device/JavaBridge.h"
#include "platform/math/Random.h"
#include "platform/scene/Schema.h"
#include "progression/DailyTaskManager.h"

namespace DWPlugins {
namespace {

using Type = NotificationsManager::NotificationType;

/// One wording of a reminder.
struct Variant {
    std::string_view text;
    int id;
    int morningId = 0;  ///< When it is put off until the morning.
};

constexpr std::array<Variant, 3> kDailyWord = {{{"Don't miss your daily word reward!", 1},
                                                {"Get your daily word reward!", 2},
                                                {"Daily Word is ready to collect!", 3}}};
/// The id is the first day's; the other days' follow it.
constexpr std::array<Variant, 2> kComeBack = {
    {{"Come back and run with your Zubbo!", 4}, {"Zubbo needs your help! Play now!", 8}}};
constexpr std::array<Variant, 3> kFreeChest = {{{"There's a FREE Chest waiting for you!", 12, 13},
                                                {"Get your FREE chest now!", 14, 15},
                                                {"Get your FREE chest now!", 16, 17}}};
// In this table and the next the morning id is the lower of each pair: 19 in daytime, 18 when put
// off. Ids run from 1 to 29 across the five tables without a repeat.
constexpr std::array<Variant, 3> kChestReady = {{{"Your chest is ready to open!", 19, 18},
                                                 {"Open your chest now!", 21, 20},
                                                 {"Don't forget to open your chest!", 23, 22}}};
constexpr std::array<Variant, 3> kChestUnlocked = {
    {{"Chest unlocked, get your reward!", 25, 24}, {"Get your prize now!", 27, 26}, {"Prize ready!", 29, 28}}};

constexpr TimeSpan kDailyWordTime(16, 0, 0);
constexpr TimeSpan kComeBackTime(8, 45, 0);
// Bounded by the id table: the two wordings own 4 to 7 and 8 to 11. A fifth day would give 8 + 4 =
// 12, which is already a free chest id.
constexpr int kComeBackDays = 4;
constexpr int kFreeChestMorningHour = 10;
constexpr int kNightBeginsHour = 21;
constexpr int kNightEndsHour = 9;
constexpr int kHoursBeforeChestReminder = 3;

template <std::size_t Count>
const Variant& Draw(const std::array<Variant, Count>& variants) {
    return variants[Random::Range(0, static_cast<int>(Count))];
}

void Schedule(Type type, int id, DateTime time, std::string_view text) {
    NotificationsManager::SetNotification(type, id, time, NotificationsManager::gameTitle, text,
                                          NotificationsManager::notifColor);
}

// A time strictly between 21:00 today and 09:00 tomorrow moves to 09:00 and takes the morning id.
// For example, at 19:30 a reminder three hours ahead would fall at 22:30, so it goes out at 09:00
// instead; at 15:00 it keeps its 18:00.
void ScheduleUnlessTonight(Type type, const Variant& variant, DateTime time) {
    const DateTime morning = DateTime::Today().AddDays(1).AddHours(kNightEndsHour);
    const bool tonight = time > DateTime::Today().AddHours(kNightBeginsHour) && time < morning;
    Schedule(type, tonight ? variant.morningId : variant.id, tonight ? morning : time, variant.text);
}

// Days count from 1, so day 1 reads element 0. A day outside the calendar counts as unclaimed,
// which lets the daily word reminder go ahead.
bool IsClaimed(const std::vector<Ref<RewardDay>>& calendar, int day) {
    return day >= 1 && day <= std::ssize(calendar) && calendar[day - 1]->Claimed;
}

void ScheduleDailyWord(const DailyTaskManager& hunt) {
    const DateTime time = DateTime::Today() + kDailyWordTime;
    const int day = hunt.TotalDaysPlayed;
    // The reminder is dropped once 16:00 has passed, or when both calendars show the day as
    // claimed; one claim alone does not silence it.
    if (DateTime::Now() >= time || (IsClaimed(hunt.DaysOnMainPage, day) && IsClaimed(hunt.DaysOnPopup, day))) return;
    const Variant& variant = Draw(kDailyWord);
    Schedule(Type::DailyWord, variant.id, time, variant.text);
}

void ScheduleComeBack() {
    const Variant& variant = Draw(kComeBack);
    for (int day = 1; day <= kComeBackDays; ++day) {
        Schedule(Type::ComeBack, variant.id + day - 1, DateTime::Today().AddDays(day) + kComeBackTime, variant.text);
    }
}

// No time remaining means no reminder. The hour test is strict at both ends, so a chest ready from
// 11:00 to 20:59 is announced at that moment. One started at 18:00 with four hours left would be
// ready at 22:00, and is announced at 10:00 the next day under the morning id.
void ScheduleFreeChest(TimeSpan remaining) {
    if (remaining <= TimeSpan()) return;
    const Variant& variant = Draw(kFreeChest);
    const DateTime ready = DateTime::Now() + remaining;
    const bool byDay = ready.Hour() > kFreeChestMorningHour && ready.Hour() < kNightBeginsHour;
    const DateTime morning = DateTime::Today().AddDays(1).AddHours(kFreeChestMorningHour);
    Schedule(Type::FreeChest, byDay ? variant.id : variant.morningId, byDay ? ready : morning, variant.text);
}

void ScheduleChests(const ChestManager& chests) {
    ScheduleFreeChest(chests.nextFreeChestTimeRemaining);
    const Chest* standard = chests.StandardChest;
    // Suggests opening a chest only while none is being opened. The projection compares pointers,
    // so only entries that are the StandardChest object itself count.
    if (!chests.CurrentOpeningChest && std::ranges::count(chests.curChests, standard, &Ref<Chest>::Get) > 0) {
        const DateTime time = DateTime::Now().AddHours(kHoursBeforeChestReminder);
        ScheduleUnlessTonight(Type::ChestReadyToOpen, Draw(kChestReady), time);
    }
    if (chests.CurrentOpeningChest == standard && chests.isOpening) {
        ScheduleUnlessTonight(Type::ChestUnlocked, Draw(kChestUnlocked), chests.thisEndTime);
    }
}

}  // namespace

REGISTER_COMPONENT(NotificationsManager);

void NotificationsManager::SetNotification(NotificationType type, int id, DateTime fireTime, std::string_view title,
                                           std::string_view text, Color color) {
    Notifications::Schedule({.id = id,
                             .channel = std::string(EnumName(type)),
                             .title = std::string(title),
                             .text = std::string(text),
                             .fireTime = fireTime,
                             .color = std::bit_cast<std::array<std::uint8_t, 4>>(color.Packed()),
                             .smallIcon = "notif_icon_sml",
                             .bigText = true});
}

void NotificationsManager::SetUpNotificationChannels() {
    Notifications::SetReceivedCallback(NotificationReceivedCallback);
    for (const NotificationType type : EnumValues<NotificationType>()) {
        const std::string name(EnumName(type));
        // Channels that exist already are skipped, so running this again adds no duplicates.
        if (std::ranges::count(Notifications::Channels(), name, &NotificationChannel::id) > 0) continue;
        Notifications::RegisterChannel({name, name, name, NotificationChannel::Importance::High});
    }
}

std::optional<Type> NotificationsManager::SendFromNotification() {
    // A channel that is no type's name is ignored. Each type's handler does nothing.
    const std::optional<Type> type = ParseEnum<NotificationType>(Notifications::LaunchChannel().value_or(""));
    if (type) Log::Info("NOTIFICATIONS: the game was opened from a {} reminder", EnumName(*type));
    return type;
}

int NotificationsManager::getSDKInt() {
    return JavaCast<int>(JavaBridge::Class("android.os.Build$VERSION")->Field("SDK_INT"));
}

// Start-up, in its fixed order.
void NotificationsManager::Constructor() {
    CancelScheduledNotifications();
    Scene::MakePersistent(Object());
    SendFromNotification();
    CancelNotifications();
    SetUpNotificationChannels();
}

/// A gain of focus reads the launch channel again and leaves the schedule; a loss replaces the schedule.
void NotificationsManager::WhenFocused(bool focused) {
    if (focused) {
        SendFromNotification();
        return;
    }
    // Cancelling comes before the settings test, so reminders from an earlier absence also go once
    // the player has switched notifications off.
    CancelNotifications();
    if (!GameData::NotificationsEnabled) return;
    // The daily word and chest reminders need their managers and are left out while those do not
    // exist; the come-back reminders depend on neither.
    if (DailyTaskManager::Manager) ScheduleDailyWord(*DailyTaskManager::Manager);
    ScheduleComeBack();
    if (ChestManager::instance) ScheduleChests(*ChestManager::instance);
}

}  // namespace DWPlugins
