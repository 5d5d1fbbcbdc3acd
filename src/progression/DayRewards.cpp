/*
 * Turns the calendar's text into a list with one reward per day, and falls back to the built-in
 * text when the remote one is refused. A single unreadable entry refuses the whole text, so days
 * are not skipped or shifted.
 */
#include "progression/DayRewards.h"

#include "core/LoadGame.h"
#include "metagame/characters/CharacterData.h"
#include "platform/base/Log.h"
#include "platform/config/RemoteConfig.h"
#include "platform/text/Numbers.h"
#include "platform/text/Strings.h"

namespace {

std::optional<DailyReward> ParseEntry(std::string_view entry) {
    DailyReward reward;
    // Text without a digit is looked up as a character's name, and this includes an empty entry,
    // so the call to front() below has at least one character to read.
    if (entry.find_first_of("0123456789") == std::string_view::npos) {
        const CharacterData* character = CharacterData::GetDataForName(std::string(entry));
        if (!character) return std::nullopt;
        reward.rewardType = DailyReward::RewardType::Character;
        reward.CharacterID = character->CharacterId;
        return reward;
    }
    reward.rewardType = DailyReward::RewardType::Currency;
    reward.CurrencyType = DailyReward::CurrentType::Coins;
    if (entry.front() == '-' || entry.front() == '+') {
        reward.CurrencyType = entry.front() == '-' ? DailyReward::CurrentType::Gems : DailyReward::CurrentType::Keys;
        entry.remove_prefix(1);
    }
    // The sign was taken off above, so "-10" becomes 10 gems. The -1 marks a failed parse, and
    // "--5" is refused too because -5 is left.
    reward.Amount = Numbers::ParseInt(entry).value_or(-1);
    return reward.Amount >= 0 ? std::optional(reward) : std::nullopt;
}

}  // namespace

std::optional<std::vector<DailyReward>> DayRewards::Parse(std::string_view text) {
    std::vector<DailyReward> days;
    for (const std::string& entry : Strings::Split(Strings::Replace(Strings::Replace(text, "[", ""), "]", ""), ',')) {
        const std::optional<DailyReward> reward = ParseEntry(Strings::Trim(entry));
        if (!reward) return std::nullopt;
        days.push_back(*reward);
    }
    if (days.back().rewardType != DailyReward::RewardType::Character) return std::nullopt;
    return days;
}

std::vector<DailyReward> DayRewards::Current() {
    if (auto remote = Parse(RemoteConfig::GetText("WordHuntDayRewards"))) return std::move(*remote);
    Log::Warning("DailyTaskManager: \"WordHuntDayRewards\" cannot be read; using the built-in calendar");
    // The built-in text passes through the same rules; value() throws if it breaks them.
    return Parse(LoadGame::DefaultWordHuntDayRewards).value();
}
