#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "menus/MenuFwd.h"
#include "metagame/daily/DailyReward.h"
#include "platform/scene/Component.h"

/// One entry of the word hunt's calendar. Its claimed flag is stored under its object's name followed by
/// `ClaimedSuffix`; the calendar clears the flags of a cycle when it starts the next.
class RewardDay : public Component {
public:
    static constexpr std::string_view ClaimedSuffix = "Claimed";

    void Describe(Schema& schema) override;

    /// Reads `Claimed` from the store; past days count as claimed and days to come do not.
    void LoadClaimed();
    /// Redraws the entry.
    void CheckColours();
    /// Pays the rewards, tells the player and marks the day claimed, all in one flush of the store.
    void ClaimRewards();
    /// For a day's second entry: marks it claimed, and tells of the rewards only if the first has not done so.
    void ClaimWithNoRewards();

    int Day = 0;  ///< From 1.
    bool isLargeDay = false;
    bool Claimed = false;
    std::vector<DailyReward> rewards;

    Ref<ui::Text> DayNumber, Amount;
    Ref<ui::Image> background, Icon;
    TexturePtr Coins, Gems, Keys, Character, dayIncomplete, dayComplete;
    Ref<SceneObject> GO_Amount, GO_Icon, GO_CompleteTick, GO_BigDayTextHolder;

private:
    void BeforeFirstFrame() override;

    std::string ClaimedKey() const;
    void ShowReward(const DailyReward& reward);
};
