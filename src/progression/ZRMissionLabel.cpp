/*
 * Ties a row's collect button to the award at the row's number.
 */
#include "progression/ZRMissionLabel.h"

#include "platform/scene/Schema.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/ZRMissionManager.h"

REGISTER_COMPONENT(ZRMissionLabel);

void ZRMissionLabel::Describe(Schema& schema) {
    FIELD(MissionName);
    FIELD(MissionText);
    FIELD(MissionProgression);
    FIELD(MissionReward);
    FIELD(MainTrophy);
    FIELD(TierOne);
    FIELD(TierTwo);
    FIELD(TierThree);
    FIELD(TierFour);
    FIELD(Progression);
    FIELD(Notif);
    FIELD(CollectBtn);
    FIELD(MissionNumber);
}

void ZRMissionLabel::BeforeFirstFrame() {
    // The number is read at the click, so a row may be given another award later; `at` throws if
    // it is outside the list.
    CollectBtn->onClick.Add([this] { ZRMissionManager::Manager->Missions.at(MissionNumber)->CollectReward(true); });
}
