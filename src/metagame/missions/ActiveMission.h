#pragma once

#include "metagame/missions/MissionTabObject.h"
#include "platform/scene/Component.h"

// Views of the mission that takes progress, for screens other than the missions screen.

/// Shows it whenever its object is switched on. A finished one is settled, and makes way for the next.
class MissionSummary : public Component {
public:
    void Describe(Schema& schema) override;

    MissionTabObject tab;

private:
    void WhenEnabled() override;
    Routine ChangeMission();
};

/// Marks a button while the mission is finished: no other begins until the player has looked at it.
class MissionAlert : public Component {
public:
    void Describe(Schema& schema) override;

    Ref<SceneObject> badge;

private:
    void EveryFrame() override;
};
