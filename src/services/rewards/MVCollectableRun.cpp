/*
 * Turns elapsed time into runs until a reward is ready. Start sets the clock, CheckUpdate compares
 * it with the present moment, and Collect empties the count for the next round.
 */
#include "services/rewards/MVCollectableRun.h"

#include "platform/device/Moments.h"
#include "platform/render/Texture.h"
#include "platform/scene/Schema.h"

REGISTER_COMPONENT(MVCollectableRun);

void MVCollectableRun::Describe(Schema& schema) {
    FIELD(CharacterID);
    FIELD(Name);
    FIELD(Icon);
    FIELD(RunsToDo);
    FIELD(RunsDone);
    FIELD(RunsPerUpdate);
    FIELD(UpdateMinutes);
    FIELD(Reward);
    FIELD(ReadyToCollect);
    OPERATION(CheckUpdate);
    OPERATION(Collect);
}

void MVCollectableRun::Start() {
    lastUpdateTime = DateTime::Now();
}

void MVCollectableRun::CheckUpdate() {
    lastTimeCheck = DateTime::Now();
    lastUpdateTime =
        Moments::Start(lastUpdateTime, lastTimeCheck, "the run collectable's last update", Moments::KeptInMemory);
    nextTimeCheck = lastUpdateTime.AddMinutes(UpdateMinutes);
    // However long the gap, one check adds one lot: with UpdateMinutes at 5, a check after 17
    // minutes adds RunsPerUpdate once and restarts the interval from now.
    if (lastTimeCheck > nextTimeCheck) {
        RunsDone += RunsPerUpdate;
        // Once true, it stays so until Collect clears it.
        ReadyToCollect |= RunsDone >= RunsToDo;
        lastUpdateTime = lastTimeCheck;
    }
    constexpr std::string_view kLongTime = "HH:mm:ss";
    lastTimeCheckTS = lastTimeCheck.ToString(kLongTime);
    lastUpdateTimeTS = lastUpdateTime.ToString(kLongTime);
    nextTimeCheckTS = nextTimeCheck.ToString(kLongTime);
}

void MVCollectableRun::Collect() {
    ReadyToCollect = false;
    RunsDone = 0;
}
