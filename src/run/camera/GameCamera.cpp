#include "run/camera/GameCamera.h"

#include "core/GameData.h"
#include "core/PoolingManager.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "run/GameConstants.h"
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
    follow.height = currentGrindCamHeight + SMOOTH_START_HEIGHT;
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
