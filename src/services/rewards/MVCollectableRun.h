#pragma once

#include <memory>
#include <string>

#include "platform/device/DateTime.h"
#include "platform/scene/Component.h"

class Texture;

/// A data asset: a coin reward that a character fills up by "running" as time passes.
class MVCollectableRun : public Component {
public:
    void Describe(Schema& schema) override;

    /// Starts its clock.
    void Start();
    /// Adds one lot of runs if the interval has passed.
    void CheckUpdate();
    void Collect();

    int CharacterID = 0;
    std::string Name;
    std::shared_ptr<Texture> Icon;
    int RunsToDo = 0;
    int RunsDone = 0;
    int RunsPerUpdate = 0;
    float UpdateMinutes = 1;
    int Reward = 0;  ///< Coins.
    bool ReadyToCollect = false;

    DateTime lastTimeCheck;
    DateTime lastUpdateTime;
    DateTime nextTimeCheck;
    // The same three, for display.
    std::string lastTimeCheckTS;
    std::string lastUpdateTimeTS;
    std::string nextTimeCheckTS;
};
