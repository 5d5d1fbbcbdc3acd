#pragma once

#include <vector>

#include "metagame/BannerLift.h"
#include "metagame/missions/MissionScreen.h"

class ZRMissionLabel;
class ZubboRunMission;

/// The awards page: the rank, the three missions and the tiered awards. It shares its tabs with the character screen.
class MenuMissions : public MissionScreen {
public:
    void Describe(Schema& schema) override;
    void Show() override;
    void OnUpdate() override;
    void OnBackButtonPressed() override { BackButtonOnClick(); }

    void BackButtonOnClick();
    void CharactersOnClick();
    void BoardsOnClick();
    void DailyTaskButtonOnClick();
    void CoinsOnClick();
    void GemsOnClick();
    void RunFromMissions();
    /// Redraws the award rows that have changed.
    void CheckUpdates();
    void UpdateAllMissionTabs() { SettleAllSlots(); }
    /// Between two runs the lower row offers only to run again.
    void ShowInbetweenRunLower();
    void HideInbetweenRunLower();
    void UpdateCoinGem();

    Ref<SceneObject> BackObject, MissionsObject, DailyTaskObject, AchievementsObject;
    Ref<SceneObject> LowerButtons, InBetweenLowerButtons, bottomPanel;
    Ref<SceneObject> Notification;  ///< An award can be collected.
    Ref<ui::Button> BackButton, Characters, Boards, Awards;
    TexturePtr TierOneTrophy, TierTwoTrophy, TierThreeTrophy, TierFourTrophy, LockedTier;
    TexturePtr CoinsReward, GemsReward, KeysReward;
    std::vector<Ref<ZRMissionLabel>> MissionLabels;  ///< In the order of the awards.

private:
    /// What a row was last drawn from.
    struct RowState {
        int tier = -1;
        int progress = 0;
        bool ready = false;
        bool operator==(const RowState&) const = default;
    };

    void BeforeFirstFrame() override;
    void WhenCoinsChanged() override { UpdateCoinGem(); }

    void DrawRow(ZRMissionLabel& row, ZubboRunMission& award) const;
    void DrawTrophies(ZRMissionLabel& row, const ZubboRunMission& award) const;

    std::vector<RowState> m_Rows;
    BannerLift m_BottomLift;
};
