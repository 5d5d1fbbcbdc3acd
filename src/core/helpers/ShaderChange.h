#pragma once

#include "platform/scene/Component.h"

/// Drives the bend of the far track: fixed, or in an endless slow swing from one side to the other.
class ShaderChange : public Component {
public:
    void Describe(Schema& schema) override;
    void StartMoving();

    bool Dynamic = false;
    /// The swing also dips the track.
    bool usingY = false;
    bool lastYuseState = false;

private:
    void BeforeFirstFrame() override;
    Routine StartMovingCoro();
};
