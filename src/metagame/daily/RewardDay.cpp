/*
 * Draws one day of a reward calendar and hands out what it holds. The day is compared with
 * TotalDaysPlayed: earlier days are done, later ones are not, and today's state comes from a flag
 * in Preferences. ClaimRewards pays and then goes on to ClaimWithNoRewards, which announces, sets
 * the flag, saves and redraws. DailyTaskManager has to exist before an entry's first frame.
 */
#include "metagame/daily/RewardDay.h"

#include <fmt/format.h>

#include "core/Inventory.h"
#include "core/PlayerData.h"
#include "menus/MessageBox.h"
#include "metagame/CurrencyBars.h"
#include "metagame/characters/CharacterData.h"
#include "platform/render/Texture.h"
#include "platform/scene/Schema.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/DailyTaskManager.h"

REGISTER_COMPONENT(RewardDay);

namespace {

using Currency = DailyReward::CurrentType;

bool IsCharacter(const DailyReward& reward) {
    return reward.rewardType == DailyReward::RewardType::Character;
}

void Pay(const DailyReward& reward) {
    if (IsCharacter(reward)) {
        CharacterData& character = *CharacterData::GetDataForType(reward.CharacterID);
        // A character the player already owns is not replaced by another prize, though Announce
        // still names it.
        if (!character.IsUnlocked()) character.Unlock();
    } else if (reward.CurrencyType != Currency::None) {
        const bool coins = reward.CurrencyType == Currency::Coins;
        Inventory::Add(coins                                   ? Goods::Coins
                       : reward.CurrencyType == Currency::Gems ? Goods::Gems
                                                               : Goods::Keys,
                       reward.Amount);
    }
}

void Announce(const DailyReward& reward) {
    // Indexed by the currency's enum value, so the order must match CurrentType; the empty entry
    // is for None, which returns on the next line.
    constexpr std::array kUnits{"", "coins", "gems", "keys"};
    if (!IsCharacter(reward) && reward.CurrencyType == Currency::None) return;
    const std::string prize = IsCharacter(reward)
                                  ? CharacterData::GetDataForType(reward.CharacterID)->Name
                                  : fmt::format("{} {}!", reward.Amount, kUnits[static_cast<int>(reward.CurrencyType)]);
    MessageBox::Show("REWARD", "You've been rewarded with " + prize);
}

}  // namespace

void RewardDay::Describe(Schema& schema) {
    FIELD(isLargeDay);
    FIELD(DayNumber);
    FIELD(Amount);
    FIELD(background);
    FIELD(Icon);
    FIELD(Coins);
    FIELD(Gems);
    FIELD(Keys);
    FIELD(Character);
    FIELD(dayIncomplete);
    FIELD(dayComplete);
    FIELD(GO_Amount);
    FIELD(GO_Icon);
    FIELD(GO_CompleteTick);
    FIELD(GO_BigDayTextHolder);
}

void RewardDay::BeforeFirstFrame() {
    LoadClaimed();
    CheckColours();
}

std::string RewardDay::ClaimedKey() const {
    return Object().Name() + std::string(ClaimedSuffix);
}

void RewardDay::LoadClaimed() {
    const int today = DailyTaskManager::Manager->TotalDaysPlayed;
    // With 3 days played, day 2 is claimed and day 4 is not, whatever the store says; only day 3
    // reads its flag.
    Claimed = Day == today ? Preferences::GetInt(ClaimedKey()) != 0 : Day < today;
}

void RewardDay::CheckColours() {
    const int today = DailyTaskManager::Manager->TotalDaysPlayed;
    if (Day < today) Claimed = true;
    const bool done = Claimed && Day <= today;
    GO_CompleteTick->SetActive(done);
    // A large day just swaps its text for the tick; the rest of the method is for ordinary days.
    if (isLargeDay) return GO_BigDayTextHolder->SetActive(!done);

    background->sprite = Day > today ? dayIncomplete : dayComplete;
    GO_Amount->SetActive(!done);
    GO_Icon->SetActive(!done);
    Icon = GO_Icon->Get<ui::Image>();
    if (!rewards.empty()) ShowReward(rewards.front());
}

void RewardDay::ShowReward(const DailyReward& reward) {
    // The slot for None holds the sprite already shown, so such a reward leaves the icon as it is.
    const std::array currencies{Icon->sprite, Coins, Gems, Keys};
    Icon->sprite = IsCharacter(reward) ? Character : currencies[static_cast<int>(reward.CurrencyType)];
    Amount->text = IsCharacter(reward) ? "" : std::to_string(reward.Amount);
}

void RewardDay::ClaimRewards() {
    // Paid before the call below, whose save then stores the rewards together with the flag.
    for (const DailyReward& reward : rewards) Pay(reward);
    ClaimWithNoRewards();
    CurrencyBars().UpdateTopBar();
}

void RewardDay::ClaimWithNoRewards() {
    // The flag has to be read before it is set, since it keeps a day's second entry under the same
    // key from repeating the messages.
    if (Preferences::GetInt(ClaimedKey()) == 0) std::ranges::for_each(rewards, Announce);
    Claimed = true;
    Preferences::SetInt(ClaimedKey(), 1);
    PlayerData::SaveAll();
    CheckColours();
}
