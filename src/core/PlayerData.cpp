/*
 * Stores and reads the player's values through the preference store, with one Read and Write pair
 * for each storage form that the getters and setters name. Plain counts are clamped on writing,
 * while tamper-checked values pass through Scrambled() and, for integers, CheckCopy(). Three
 * file-level caches sit in front of the store: scrambled keys, selections and the tutorial flag.
 * The last two hold stored values, so ForgetCachedReads() must run when the store changes by a
 * path other than these setters. The timed checks at the end keep their start moments as Unix
 * seconds.
 */
#include "core/PlayerData.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "core/EditorTestRun.h"
#include "core/GameLinks.h"
#include "core/helpers/DWUtility.h"
#include "platform/base/Log.h"
#include "platform/device/Moments.h"
#include "platform/math/Random.h"
#include "platform/storage/Preferences.h"
#include "platform/text/Numbers.h"

namespace {

constexpr const char* kTutorialKey = "CompTut";
// The trailing space here and in the next key is part of the stored name; trimming it would orphan
// the saved times.
constexpr const char* kGemVideoKey = "TimeClickedVideo ";
constexpr const char* kFriendUpdateKey = "TimeUpdatedFriends ";
constexpr const char* kFriendWaitKey = "TimeBeforeNextFriendCheck";
constexpr int kSecondsPerDay = 86400;

// Looked up by the key as given, so that reading a value by a literal key builds no string.
std::map<std::string, std::string, std::less<>> scrambledKeys;
// Filled on the first read of a key, even when that read gave the fallback, so a different
// fallback passed later has no effect.
std::map<std::string, int, std::less<>> selections;
// Empty means not read yet, which is distinct from a stored false.
std::optional<bool> completedTutorial;

// The returned reference stays valid while other keys are added, because a map does not move its
// entries and nothing here erases one.
const std::string& Scrambled(std::string_view key) {
    auto entry = scrambledKeys.find(key);
    if (entry == scrambledKeys.end()) entry = scrambledKeys.emplace(key, DWUtility::ScrambleStringFlip(key)).first;
    return entry->second;
}

// GetIntSecure() recomputes this text from the number and compares, so the scrambled text never
// has to be turned back.
std::string CheckCopy(int value) {
    return DWUtility::ScrambleStringFlip(std::to_string(value));
}

/// Sets a flag for good; true when that is news.
bool MarkOnce(std::string_view key, bool value) {
    // Passing false does not clear a mark, and passing true again reports no news, which is what
    // keeps the callers' counters at one step per key.
    if (!value || PlayerData::GetBoolSecure(key)) return false;
    PlayerData::SetBoolSecure(key, true);
    return true;
}

std::string CharacterRunsKey(int number) {
    return "Char" + std::to_string(number) + "Runs";
}

// A failure to learn the version becomes an empty result, so the popup's getter and setter need no
// exception handling of their own.
std::optional<std::string> MonthlyPopupKey() {
    try {
        return "MonthlyPopup" + GameLinks::RatedVersion();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::int64_t UnixSeconds(DateTime universal) {
    return (universal - DateTime::UnixEpoch()).TotalMicroseconds() / TimeSpan::kSecond;
}

/// The keys of Unix times hold a whole number, or its text from 2038 on, when the number outgrows an integer.
void StoreUnixTime(std::string_view key, DateTime universal) {
    // 2147483647 is still stored as an integer; 2147483648 goes in as text under the same key, so
    // a reader has to check which kind it finds.
    const std::int64_t seconds = UnixSeconds(universal);
    std::in_range<int>(seconds) ? Preferences::SetInt(key, static_cast<int>(seconds))
                                : Preferences::SetString(key, std::to_string(seconds));
}

/// The start moment stored under the key, 1970 when none.
std::int64_t StoredUnixSeconds(std::string_view key, DateTime now, std::string_view what) {
    // Looks at the stored kind before reading, since the key may hold either form. Text that is
    // not a number counts as 0, the start of 1970.
    const auto found = Preferences::All().find(key);
    const std::string* text = found == Preferences::All().end() ? nullptr : std::get_if<std::string>(&found->second);
    const std::int64_t stored = text ? Numbers::ParseLong(*text).value_or(0) : Preferences::GetInt(key);
    // The callback lets a corrected start be written back under the same key, in whichever form
    // fits it.
    const DateTime start = Moments::Start(DateTime::FromUnixTime(stored), now, what,
                                          [key](DateTime corrected) { StoreUnixTime(key, corrected); });
    return UnixSeconds(start);
}

}  // namespace

// Every plain integer is a count, a level or an id; a stored number that no play could have made is damaged.
int PlayerData::Int::Read(std::string_view key, int fallback) {
    return Preferences::GetIntInRange(key, fallback, {0, LargestCount});
}

// A value of -5 is stored as 0 and 2,000,000,000 as 1,000,000,000, which keeps written values
// inside the range that Read() accepts.
void PlayerData::Int::Write(std::string_view key, int value) {
    Preferences::SetInt(key, std::clamp(value, 0, LargestCount));
}

float PlayerData::Float::Read(std::string_view key, float fallback) {
    return Preferences::GetFloatInRange(key, fallback, {0, std::numeric_limits<float>::max()});
}

void PlayerData::Float::Write(std::string_view key, float value) {
    Preferences::SetFloat(key, value);
}

float PlayerData::WholeFloat::Read(std::string_view key, float fallback) {
    return static_cast<float>(Preferences::GetInt(key, static_cast<int>(fallback)));
}

void PlayerData::WholeFloat::Write(std::string_view key, float value) {
    // The clamp works in double because a float cannot hold INT_MAX exactly, and converting a
    // float beyond the range of int is undefined. So 12.9 is stored as 12, and 3e9 as 2147483647.
    Preferences::SetInt(key, static_cast<int>(std::clamp<double>(value, INT_MIN, INT_MAX)));
}

int PlayerData::CachedInt::Read(std::string_view key, int fallback) {
    auto entry = selections.find(key);
    if (entry == selections.end()) entry = selections.emplace(key, Int::Read(key, fallback)).first;
    return entry->second;
}

void PlayerData::CachedInt::Write(std::string_view key, int value) {
    Int::Write(key, value);
    // An existing entry has to be assigned, as emplace would leave the old value in place and
    // later reads would return it.
    if (const auto entry = selections.find(key); entry != selections.end()) {
        entry->second = value;
    } else {
        selections.emplace(key, value);
    }
}

void PlayerData::ConsumableMark::Write(std::string_view key, bool value) {
    // Counts kinds, not uses: after the first helmet and the first super boost the count is 2, and
    // another helmet leaves it there. The power-up marks below work the same way with their own
    // counter.
    if (MarkOnce(key, value)) SetNumDiffConsumablesUsed(NumDiffConsumablesUsed() + 1);
}

void PlayerData::PowerupMark::Write(std::string_view key, bool value) {
    if (MarkOnce(key, value)) SetNumDiffPowerupsUsed(NumDiffPowerupsUsed() + 1);
}

void PlayerData::SaveAll() {
    Preferences::Flush();
}

// The scrambled keys stay, since they hold no stored values.
void PlayerData::ForgetCachedReads() {
    selections.clear();
    completedTutorial.reset();
}

int PlayerData::GetIntSecure(std::string_view key, int defaultValue) {
    const int value = Preferences::GetInt(Scrambled(key));
    return Preferences::GetString(key) == CheckCopy(value) ? value : defaultValue;
}

// Both entries must be written together; changing just the number would make the next
// GetIntSecure() return its default.
void PlayerData::SetIntSecure(std::string_view key, int value) {
    Preferences::SetInt(Scrambled(key), value);
    Preferences::SetString(key, CheckCopy(value));
}

// A flag has no check copy. A stored 1 reads as true and any other number, such as 2, as false;
// the default stands in as 1 or 0 when the key is missing.
bool PlayerData::GetBoolSecure(std::string_view key, bool defaultVal) {
    return Preferences::GetInt(Scrambled(key), defaultVal) == 1;
}

void PlayerData::SetBoolSecure(std::string_view key, bool flag) {
    Preferences::SetInt(Scrambled(key), flag);
}

const std::map<std::string, std::string, std::less<>>& PlayerData::ScrambledKeys() {
    return scrambledKeys;
}

bool PlayerData::HasCharacterSelected() {
    return Preferences::HasKey("CharacterSelected");
}

int PlayerData::TimesRanChar(int number) {
    return Int::Read(CharacterRunsKey(number), 0);
}

// Numbers outside 1 to 33 are dropped without notice, so 34 creates no key.
void PlayerData::SetTimesRanChar(int number, int runs) {
    if (number >= 1 && number <= CountedCharacters) Int::Write(CharacterRunsKey(number), runs);
}

bool PlayerData::CompletedTutorial() {
    // A level without lessons opens none of the tutorial's gates, so whoever tests one could not steer.
    if (EditorTestRun::IsInTestingMode && EditorTestRun::testSubTheme < enCellSubTheme::Tutorial) return true;
    // The test-mode answer above returns before this point and is not cached, so the stored flag
    // still counts once testing ends.
    if (!completedTutorial) completedTutorial = GetBoolSecure(kTutorialKey);
    return *completedTutorial;
}

// Updates the store and the cache together, otherwise CompletedTutorial() would go on giving the
// earlier answer. It does not flush; that waits for the next SaveAll().
void PlayerData::SetCompletedTutorial(bool completed) {
    SetBoolSecure(kTutorialKey, completed);
    completedTutorial = completed;
}

int PlayerData::ShownMonthlyPopup() {
    const std::optional<std::string> key = MonthlyPopupKey();
    return key ? Preferences::GetInt(*key) : 1;
}

// Does nothing while the version is unknown, as there is no key to store under.
void PlayerData::SetShownMonthlyPopup(int shown) {
    if (const std::optional<std::string> key = MonthlyPopupKey()) Preferences::SetInt(*key, shown);
}

int PlayerData::CoinSkinPack() {
    return GetIntSecure("CoinSkinPack");
}

void PlayerData::SetCoinSkinPack(int pack) {
    Log::Info("Accessed");
    Flushed<SecureInt>::Write("CoinSkinPack", pack);
}

bool PlayerData::CanShowGemVideo() {
    const DateTime now = DateTime::UtcNow();
    // The comparison is strict: exactly 86400 seconds after the last showing the answer is still
    // false.
    return StoredUnixSeconds(kGemVideoKey, now, "the gem video's last showing") < UnixSeconds(now) - kSecondsPerDay;
}

void PlayerData::GemVideoWatched() {
    StoreUnixTime(kGemVideoKey, DateTime::UtcNow());
}

// A true answer also restarts the clock and draws a new wait, so it uses up the turn: a second
// call straight after it returns false. Ask once and keep the result.
bool PlayerData::TimeForFriendUpdate() {
    const DateTime now = DateTime::UtcNow();
    const std::int64_t waited = UnixSeconds(now) - StoredUnixSeconds(kFriendUpdateKey, now, "the friends' last update");
    if (waited <= Preferences::GetInt(kFriendWaitKey, 10)) return false;
    StoreUnixTime(kFriendUpdateKey, now);
    Preferences::SetInt(kFriendWaitKey, Random::Range(10, 100));
    return true;
}

// Friends' runs bypass the Int form, so they are neither clamped nor range-checked.
int PlayerData::LoadFacebookFriendRuns(const std::string& friendId) {
    return Preferences::GetInt("FacebookFriend" + friendId);
}

void PlayerData::SaveFacebookFriendRuns(const std::string& friendId, int runs) {
    Preferences::SetInt("FacebookFriend" + friendId, runs);
}
