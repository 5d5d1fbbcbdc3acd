#pragma once

#include "metagame/missions/MissionScreen.h"

/// Settles the missions of a finished run in front of the player, and then leads on to the results.
class MenuMissionsComplete : public MissionScreen {
public:
    void Describe(Schema& schema) override;
    void Show() override;
    void OnBackButtonPressed() override;

    void UpdateAllMissionTabs() { SettleAllSlots(); }
    /// Shows the present rank.
    void SetBarExternal();

    Ref<SceneObject> ContinueObject;

private:
    void BeforeFirstFrame() override { RecordPlaces({ContinueObject}); }
};
