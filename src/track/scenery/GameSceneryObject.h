#pragma once

#include <memory>
#include <string>

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

class stCell;

/// Scenery of a cell's model that spins, or that crosses the cell in step with the runner.
class GameSceneryObject : public Component {
public:
    void Describe(Schema& schema) override;

    /// The cell tells it when it takes the model.
    void SetCell(std::weak_ptr<stCell> cell);
    /// For the runner's progress through the cell, 0 to 1.
    void UpdatePositionForTime(float progress);

    bool IsMoving = false;
    /// It crosses the track instead of coming along it.
    bool IsOnCrossroad = false;
    /// Scales its way; a negative value reverses it.
    float OffsetMultiplier = 1;
    Vec3 PositionOffset;
    /// Degrees a second about its own x axis.
    float Rotation = 0;
    std::string AnimationToPlayOnStart, AnimationToPlayOnActivate;

private:
    void BeforeFirstFrame() override;
    void EveryFrame() override;
    void Play(const std::string& clip);

    std::weak_ptr<stCell> CurrentCell;
};
