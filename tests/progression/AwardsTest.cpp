/*
 * Checks awards in a launched game by setting the static counts they are measured from and reading
 * the tier that is open afterwards. The counts reach an award through UpdateMission, so a test
 * changes GameData or PlayerData first, then calls Refreshed, then looks at the result. Payment is
 * checked on the player's coin balance.
 */
#include <set>

#include "core/GameData.h"
#include "core/PlayerData.h"
#include "metagame/characters/HoverboardData.h"
#include "platform/analytics/Analytics.h"
#include "platform/base/EnumNames.h"
#include "progression/ZRMissionManager.h"
#include "support/LaunchTest.h"

namespace {

class AwardsTest : public LaunchTest {
protected:
    static ZubboRunMission& Award(ZRMissionType type) {
        return *ZRMissionManager::Manager->Missions.at(static_cast<int>(type));
    }

    // The update comes before OpenTier, so the reference is to the tier that is open once progress
    // has been counted again.
    static ZubboRunMission::ZRTierDetails& Refreshed(ZRMissionType type) {
        ZRMissionManager::Manager->UpdateMission(type);
        return *Award(type).OpenTier();
    }
};

TEST_F(AwardsTest, ThereIsOneForEachKindWithRisingGoals) {
    Launch();
    std::set<int> ids;
    for (const ZRMissionType type : EnumValues<ZRMissionType>()) {
        const ZubboRunMission& award = Award(type);
        EXPECT_EQ(award.MissionType, type);
        // insert gives false for an ID already in the set, so a shared ID fails here.
        EXPECT_TRUE(ids.insert(award.MissionID).second) << award.MissionName;
        EXPECT_TRUE(!award.MissionTiers.empty() && award.MissionTiers.size() <= 4) << award.MissionName;
        EXPECT_TRUE(std::ranges::is_sorted(award.MissionTiers, {}, &ZubboRunMission::ZRTierDetails::Goal))
            << award.MissionName;
        EXPECT_FALSE(Refreshed(type).ReadyToClaim) << award.MissionName << " is handed to a new player";
    }
    EXPECT_EQ(ids.size(), ZRMissionManager::Manager->Missions.size());
}

TEST_F(AwardsTest, ATierOfOneRunIsAnnouncedOnceStaysReadyAndPaysOnce) {
    Launch();
    constexpr ZRMissionType kType = ZRMissionType::CollectPowerups;
    GameData::PowerupsCollected = Award(kType).OpenTier()->Goal;
    // The goal is met but the run is still on, so the tier is not ready. ResetData ends the run,
    // and the tier stays ready after the run's counts are gone.
    EXPECT_FALSE(Refreshed(kType).ReadyToClaim);
    GameData::ResetData();
    EXPECT_TRUE(Refreshed(kType).ReadyToClaim);
    const int reward = Refreshed(kType).RewardAmount;
    EXPECT_EQ(std::ranges::count(Analytics::History(), "award_complete", &Analytics::Event::name), 1);

    Award(kType).CollectReward(true);
    // The first call has moved CurrentTier on to 1, so this one must add nothing to the 200
    // starting coins plus one reward.
    Award(kType).CollectReward(true);
    EXPECT_EQ(PlayerData::Coins(), 200 + reward);
    EXPECT_EQ(Award(kType).CurrentTier, 1);
}

TEST_F(AwardsTest, ARunsCoinsCountOnceWhetherOrNotTheyAreBanked) {
    Launch();
    PlayerData::SetTotalCoins(100);
    GameData::CoinsCollectedOnRun = 30;
    EXPECT_EQ(Refreshed(ZRMissionType::CollectCoins).CurrentProgession, 130);
    PlayerData::SetTotalCoins(130);
    // The stored total now includes the run's 30 coins. Without this flag they would be added
    // again, giving 160.
    GameData::RunCoinsBanked = true;
    EXPECT_EQ(Refreshed(ZRMissionType::CollectCoins).CurrentProgession, 130);
}

TEST_F(AwardsTest, BoughtBoardsStillCountAfterARestart) {
    Launch();
    // The count is compared with this starting figure, not with a fixed number, so boards owned
    // from the start do not matter.
    const int atFirst = Refreshed(ZRMissionType::OwnBoards).CurrentProgession;
    HoverboardData::GetDataForID(5)->Unlock();
    Restart();
    Launch();
    EXPECT_EQ(ZRMissionManager::Manager->unlockedBoards, atFirst + 1);
}

}  // namespace
