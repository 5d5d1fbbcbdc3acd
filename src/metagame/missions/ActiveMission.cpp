/*
 * Draws the mission in slot A outside the missions screen. One component shows its tab and settles
 * it once complete; the other polls completion each frame to switch a badge.
 */
#include "metagame/missions/ActiveMission.h"

#include "core/GameData.h"
#include "metagame/CurrencyBars.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Schema.h"
#include "progression/Mission.h"

REGISTER_COMPONENT(MissionSummary);
REGISTER_COMPONENT(MissionAlert);

namespace {

const Mission& ActiveMission() {
    return Mission::OneStarMissions.at(Mission::CurrentMissionA);
}

}  // namespace

void MissionSummary::Describe(Schema& schema) {
    FIELD(tab);
}

void MissionSummary::WhenEnabled() {
    tab.UpdateWithMission(ActiveMission(), true);
    if (ActiveMission().IsComplete()) StartRoutine(ChangeMission());
}

Routine MissionSummary::ChangeMission() {
    // WhenEnabled has already drawn the finished mission. ActiveMission() is looked up afresh
    // after this call, so the animation leads to whatever now holds the slot.
    Mission::UpdateCurrentMissionSet();
    CurrencyBars().UpdateTopBar();
    co_await GameData::waitForHalfSeconds;
    tab.AnimateComplete(ActiveMission());
}

void MissionAlert::Describe(Schema& schema) {
    FIELD(badge);
}

void MissionAlert::EveryFrame() {
    badge->SetActive(ActiveMission().IsComplete());
}
