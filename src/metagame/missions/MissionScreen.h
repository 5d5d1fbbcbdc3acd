#pragma once

#include <array>
#include <deque>
#include <functional>
#include <vector>

#include "menus/IMenu.h"
#include "metagame/missions/MissionTabObject.h"

/// A screen with the three mission tabs, their skip for coins, and the player's rank. Slots A to C are 0 to 2.
class MissionScreen : public IMenu {
public:
    static constexpr int kSlots = 3;

    void Describe(Schema& schema) override;

    void FinishMissionAOnClick() { FinishMission(0); }
    void FinishMissionBOnClick() { FinishMission(1); }
    void FinishMissionCOnClick() { FinishMission(2); }
    /// Asks first.
    void SkipMission(Mission& mission, int slot);
    void SkipMissionAfterPopup(Mission& mission, int slot);
    // Each shows its slot's mission and, if that is done, settles it before the player's eyes.
    void UpdateMissionTabA() { UpdateMissionTab(0); }
    void UpdateMissionTabB() { UpdateMissionTab(1); }
    void UpdateMissionTabC() { UpdateMissionTab(2); }
    /// Shows the badges of a rank, counted from 0, and of the next.
    void SetMultiplierText(int currentRank);

    Routine AnimatedShow();
    Routine AnimatedHide(std::function<void()> finishAction);

    std::array<MissionTabObject, kSlots> MissionTabs;
    Ref<SceneObject> CurrentMultiplierStarObject, LeftBadgeParent, RightBadgeParent;
    Ref<ui::Text> RankText, RankStarsText;
    Ref<ui::Image> RankFill;
    Ref<SceneObject> PanelObject;  ///< Slides in from above.
    float YOffscreenOffset = 10;
    bool MissionsAnimating = false;

protected:
    static Mission& MissionInSlot(int slot);

    /// Records the places of `PanelObject` and of the objects that slide in from below. None is allowed.
    void RecordPlaces(std::initializer_list<SceneObject*> fromBelow);
    /// Fills the tabs and settles the missions that are done; their tabs then change one after another.
    void SettleAllSlots();
    virtual void WhenCoinsChanged() {}

private:
    struct Slider {
        Ref<SceneObject> object;
        Vec3 place;
        Vec3 away;
    };

    void FinishMission(int slot);
    void UpdateMissionTab(int slot);
    void QueueProgress(int rank);
    /// Works through the queue.
    Routine UpdateProgressBar();
    Routine SlideIn(int slot, float wait);

    std::vector<Slider> m_Sliders;
    std::deque<int> m_ProgressQueue;  ///< The ranks that are still to be shown.
    RoutineHandle m_Progress;
    std::array<RoutineHandle, kSlots> m_SlideIns;
    Ref<SceneObject> leftBadge, rightBadge;
};
