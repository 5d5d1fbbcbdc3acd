#include "run/camera/GameCamera.h"

#include "core/GameConstants.h"
#include "core/GameData.h"
#include "core/PoolingManager.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "run/camera/OverheadSpan.h"
#include "run/camera/csSmoothFollow.h"
#include "run/csNurlaRun.h"
#include "run/player/GamePlayer.h"
#include "run/player/PlayerMovement.h"

namespace {

using C = GameConstants;

/// Of the camera above its target.
constexpr float SMOOTH_START_HEIGHT = 1;
/// A jump no higher than this leaves the camera where it is.
constexpr float kFreeJumpHeight = 0.7f;
constexpr float kLowestDuck = -1.7f;
constexpr float kSuperBoostWidening = 25;

const Vec3 GRIND_CAMERA_ROTATION(-15, 5, 0);
constexpr float GRIND_CAM_ROTATION_SPEED = 6;
constexpr float GRIND_CAM_HEIGHT = -0.5f;
constexpr float GRIND_CAM_HEIGHT_SPEED = 0.25f;

// Under something low, the target sinks and tips forward.
const Vec3 kDuckingTurn(11, 0, 0);
const Vec3 SCAFFOLD_CAM_HEIGHT(0, -1.2f, 0);
const Vec3 kPulledBackScaffoldOffset(0, -3.2f, 2);
const Vec3 ROOF_CAM_HEIGHT(0, -1, 0);
constexpr float kDuckingRate = 5;

// Climbing into a glide and coming down from it, the camera waits on its side of a span over the track until it has
// passed it, rather than go through it.
/// Between the camera and a span. The camera of a runner on a scaffold stays this far under one, and is not held.
constexpr float kSpanClearance = 0.4f;
/// Ahead of the camera; it passes through the spans' height in less than this.
constexpr float kSpanLookAhead = 8;
/// Behind the camera, where nothing is seen.
constexpr float kSpanPassed = 0.5f;
/// Metres a second squared by which the camera's speed up or down changes as it eases into a wait and out of it.
constexpr float kSpanEase = 150;
/// The same, for a camera that has to turn back, having seen a span only once it was nearer than the wait.
constexpr float kSpanTurnBack = 4 * kSpanEase;
/// Forward in a step, below which the camera's slope is not worked out.
constexpr float kLeastStride = 0.001f;

/// Where the camera, at `from` and rising at `speed`, may be after a step towards a `limit` above it, if it is to slow
/// down in time to stop there. Past the limit, it turns back, harder, and comes down to it.
float Approach(float from, float limit, float speed, float step) {
    if (from <= limit) return from + std::min(std::sqrt(2 * kSpanEase * (limit - from)) * step, limit - from);
    const float wanted = -std::sqrt(2 * kSpanTurnBack * (from - limit));
    const float turned = speed + std::clamp(wanted - speed, -kSpanTurnBack * step, kSpanTurnBack * step);
    return std::max(from + turned * step, limit);
}

}  // namespace

void GameCamera::CreateNewCameraTarget(const SceneObject& runner) {
    cameraTran = &Scene::Create("Camera Lookat");
    cameraTran->SetPosition(runner.Position() + Vec3(0, 0.25f, 0.1f));
}

void GameCamera::Cleanup() {
    PoolingManager::Recycle(std::exchange(cameraTran, nullptr).Get());
}

void GameCamera::Translate(Vec3 offset) {
    cameraTran->Translate(offset);
}

/// The target is placed from scratch in every step, so no adjustment builds on itself.
void GameCamera::UpdatePosition(Vec3 position, Quat rotation, float step, GamePlayer& player, csSmoothFollow& follow) {
    const PlayerState state = player.currentPlayerState;
    if (m_UsingCameraLevels) position.y = LevelledHeight(position.y, player.IsOnGround(), state, step);
    cameraTran->SetPosition(position);
    cameraTran->SetRotation(rotation);

    UpdateSlideDrop(player, step);
    AdjustForGrind(state == PlayerState::Grinding, step);
    AdjustForScaffold(player.onScaffold, step);
    Ease(m_Roof, player.clippingRoof ? Adjustment{ROOF_CAM_HEIGHT, kDuckingTurn} : Adjustment{}, step);
    const float duck = std::max(slideMod + bridgeMod, kLowestDuck);
    const Vec3 lookPoint(0, C::CameraTargetOffsetUp + duck, C::CameraTargetOffsetForward);
    Translate(BoostMod + lookPoint + csNurlaRun::Instance->CameraPosOffset);

    UpdateFieldOfView(player, step);
    const float height = currentGrindCamHeight + SMOOTH_START_HEIGHT;
    follow.height = height + SpanLift(follow, cameraTran->Position().y + height, step);
}

/// How far the camera is moved up or down from `height`, where it would be, to keep clear of spans ahead.
float GameCamera::SpanLift(const csSmoothFollow& follow, float height, float step) {
    const auto [floor, ceiling] = SpanLimits(follow, height);
    if (step <= 0) return m_SpanLift;
    const float last = m_SpanHeight + m_SpanLift;
    float place = height + EaseOff(height, step);
    if (ceiling < INFINITY) place = std::min(place, Approach(last, ceiling, m_SpanSpeed, step));
    if (floor > -INFINITY) place = std::max(place, -Approach(-last, -floor, -m_SpanSpeed, step));
    m_SpanSpeed = (place - last) / step;
    m_SpanHeight = height;
    return m_SpanLift = place - height;
}

/// The least and the most height of the camera while it passes the spans ahead, or infinities. One that is coming
/// down steeply enough to arrive under a span is left to do so.
std::pair<float, float> GameCamera::SpanLimits(const csSmoothFollow& follow, float height) {
    const Vec3 eye = follow.Object().Position();
    const Vec2 path(cameraTran->Position().z, height + m_SpanLift);
    const Vec2 moved = path - std::exchange(m_SpanPath, path);
    const float slope = moved.x > kLeastStride ? std::min(moved.y / moved.x, 0.f) : 0;
    std::pair limits(-INFINITY, INFINITY);
    for (const OverheadSpan* span : OverheadSpan::Live()) {
        const Bounds room = span->Room();
        const bool ahead = room.max.z > eye.z - kSpanPassed && room.min.z < eye.z + kSpanLookAhead;
        if (!ahead || eye.x < room.min.x || eye.x > room.max.x) continue;
        const float arrival = path.y + slope * std::max(room.min.z - eye.z, 0.f);
        if (eye.y > room.max.y && arrival > room.min.y - kSpanClearance)
            limits.first = std::max(limits.first, room.max.y + kSpanClearance);
        if (eye.y < room.min.y) limits.second = std::min(limits.second, room.min.y - kSpanClearance);
    }
    return limits;
}

/// The lift, eased back towards nothing from what it was in the last step, without a jolt: the camera keeps its speed
/// but for `kSpanEase`, and slows down in time to arrive where it would be at that one's speed.
float GameCamera::EaseOff(float height, float step) {
    if (m_SpanLift == 0) return 0;
    const float closing = m_SpanSpeed - (height - m_SpanHeight) / step;
    const float wanted = -std::copysign(std::sqrt(2 * kSpanEase * std::abs(m_SpanLift)), m_SpanLift);
    const float lift =
        m_SpanLift + (closing + std::clamp(wanted - closing, -kSpanEase * step, kSpanEase * step)) * step;
    return lift * m_SpanLift > 0 ? lift : 0;
}

/// Climbs smoothly, but drops at once, so that the runner never falls out of the picture.
float GameCamera::LevelledHeight(float height, bool onGround, PlayerState state, float step) {
    const bool carried =
        state == PlayerState::Flying || state == PlayerState::DeathRocket || state == PlayerState::BoostHelicopter;
    if (!std::exchange(jumpUp, false)) {
        playerHeight = onGround || carried ? height : std::clamp(playerHeight, height - kFreeJumpHeight, height);
    }
    m_CurrentCameraHeight =
        std::min(Lerp(m_CurrentCameraHeight, playerHeight, step * C::CameraHeightLevelUpDamping), playerHeight);
    return m_CurrentCameraHeight;
}

void GameCamera::UpdateSlideDrop(const GamePlayer& player, float step) {
    if (player.inPipe) {
        slideMod = Lerp(slideMod, C::CameraPipeDuck, step * C::CameraPipeDamping);
        return;
    }
    const bool sliding = player.playerMovement->m_PlayerSlide > PlayerMovement::kSlideTail && !player.onSlide;
    slideMod = Lerp(slideMod, sliding ? C::CameraSlideDuck : 0, step * C::CameraSlideDamping);
}

void GameCamera::AdjustForGrind(bool grinding, float step) {
    if (grinding) csNurlaRun::Instance->EaseCameraOffset(0);
    currentGrindCameraRotation =
        Lerp(currentGrindCameraRotation, grinding ? GRIND_CAMERA_ROTATION : Vec3(0), step * GRIND_CAM_ROTATION_SPEED);
    currentGrindCamHeight = Lerp(currentGrindCamHeight, grinding ? GRIND_CAM_HEIGHT : 0, step * GRIND_CAM_HEIGHT_SPEED);
    cameraTran->Rotate(currentGrindCameraRotation);
}

void GameCamera::AdjustForScaffold(bool onScaffold, float step) {
    if (!onScaffold) return Ease(m_Scaffold, {}, step);
    switch (csNurlaRun::CameraPerspective()) {
        case 0: return Ease(m_Scaffold, {SCAFFOLD_CAM_HEIGHT, kDuckingTurn}, step);
        case 1: return Ease(m_Scaffold, {kPulledBackScaffoldOffset, kDuckingTurn}, step);
        default: return Ease(m_Scaffold, m_Scaffold, step);
    }
}

/// Moves `current` towards `aim`, and applies it to the target.
void GameCamera::Ease(Adjustment& current, const Adjustment& aim, float step) {
    current.offset = Lerp(current.offset, aim.offset, step * kDuckingRate);
    current.turn = Lerp(current.turn, aim.turn, step * kDuckingRate);
    cameraTran->Translate(current.offset);
    cameraTran->Rotate(current.turn);
}

void GameCamera::UpdateFieldOfView(const GamePlayer& player, float step) {
    const PlayerState state = player.currentPlayerState;
    if (state == PlayerState::Flying) {
        currentFOV = Lerp(currentFOV, flyingFOV, step);
    } else if (GameData::IsBoosting || state == PlayerState::DeathRocket || player.TunnelBoost) {
        currentFOV = Lerp(currentFOV, boostingFOV, 2 * step);
    } else {
        currentFOV = Lerp(currentFOV, runningFOV + (state == PlayerState::SuperBoost ? kSuperBoostWidening : 0), step);
    }
    Camera::Main()->fieldOfView = currentFOV;
}
