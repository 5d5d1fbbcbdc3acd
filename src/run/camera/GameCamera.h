#pragma once

#include <utility>

#include "platform/math/Math.h"
#include "platform/scene/Ref.h"
#include "run/player/PlayerState.h"

class GamePlayer;
class SceneObject;
class csSmoothFollow;

/// Owns the point that the camera looks at during one run, and keeps it above the runner: smoothed in height, lowered
/// for slides, scaffolds and roofs, and turned on rails. It also sets the field of view.
class GameCamera {
public:
    static constexpr float runningFOV = 45;
    static constexpr float flyingFOV = 65;
    static constexpr float boostingFOV = 75;

    void CreateNewCameraTarget(const SceneObject& runner);
    void Cleanup();
    /// Once a sub-step; `position` is the runner's, on the centre line.
    void UpdatePosition(Vec3 position, Quat rotation, float step, GamePlayer& player, csSmoothFollow& follow);
    void SetJumpUp(bool jumped) { jumpUp = jumped; }
    /// Along the target's own axes.
    void Translate(Vec3 offset);
    void SetToHeight(float height) { m_CurrentCameraHeight = height; }

    Ref<SceneObject> cameraTran;
    /// Added to the target's place, along its own axes.
    Vec3 BoostMod;
    float bridgeMod = 0;
    bool m_UsingCameraLevels = true;

private:
    /// A move and a turn of the target, along and about its own axes.
    struct Adjustment {
        Vec3 offset;
        Vec3 turn;
    };

    float LevelledHeight(float height, bool onGround, PlayerState state, float step);
    void UpdateSlideDrop(const GamePlayer& player, float step);
    void AdjustForGrind(bool grinding, float step);
    void AdjustForScaffold(bool onScaffold, float step);
    void Ease(Adjustment& current, const Adjustment& aim, float step);
    void UpdateFieldOfView(const GamePlayer& player, float step);
    float SpanLift(const csSmoothFollow& follow, float height, float step);
    std::pair<float, float> SpanLimits(const csSmoothFollow& follow, float height);
    float EaseOff(float height, float step);

    /// The height of the ground that the runner is thought to be on.
    float playerHeight = 0;
    float m_CurrentCameraHeight = 0;
    bool jumpUp = false;
    float slideMod = 0;
    float currentFOV = runningFOV;
    Vec3 currentGrindCameraRotation;
    float currentGrindCamHeight = 0;
    /// Keeps the camera on its side of a span over the track that it would otherwise pass through.
    float m_SpanLift = 0;
    /// Of the camera, up, in metres a second.
    float m_SpanSpeed = 0;
    /// Where the camera was heading in the last step, along the track and up.
    Vec2 m_SpanPath;
    /// Where the camera would have been in the last step, without the lift.
    float m_SpanHeight = 0;
    Adjustment m_Scaffold, m_Roof;
};
