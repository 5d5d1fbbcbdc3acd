#pragma once

#include <optional>
#include <vector>

#include "progression/ZubboRunMission.h"

/// Keeps the awards up to date with the player's counters, and announces a tier that has been reached.
class ZRMissionManager : public Component {
public:
    static inline Ref<ZRMissionManager> Manager;

    void Describe(Schema& schema) override;

    /// Takes the open tier's progress from its counter or, if that reached the goal last time, makes the tier ready.
    void UpdateMission(int position);
    void UpdateMission(ZRMissionType type) { UpdateMission(static_cast<int>(type)); }
    void UpdateMissions();
    /// Counts the characters and hoverboards that the player owns.
    void CheckCharacters();

    /// One for each ZRMissionType, in its order.
    std::vector<Ref<ZubboRunMission>> Missions;
    int unlockedCharacters = 0;
    int unlockedBoards = 0;

private:
    void WhenCreated() override;
    void EveryFrame() override;
    void WhenPaused(bool) override { SaveMissions(); }
    void WhenFocused(bool) override { SaveMissions(); }
    void WhenQuitting() override { SaveMissions(); }

    std::optional<int> Counter(const ZubboRunMission& mission);
    void SaveMissions();
};
