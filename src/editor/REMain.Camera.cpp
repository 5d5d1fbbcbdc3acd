/*
 * Steers the editor's camera by way of an invisible target object that a follow component trails.
 * InitCameraSettings must run first, as it creates both. After that UpdateCamera moves and turns
 * the target, and UpdateCameraZoom turns keys and wheel into two factors, which scale the default
 * height and distance.
 */
#include "editor/REMain.h"

#include "editor/RESettings.h"
#include "editor/REUtility.h"
#include "editor/scene/REBaseInstance.h"
#include "platform/base/Clock.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "run/camera/csSmoothFollow.h"

namespace {

constexpr float kMaxDistance = 100;
/// The part of the way to the selection that the camera's target covers in a second.
constexpr float kGlideRate = 10;
constexpr float kLeastFactor = 0.01f;
/// Near the ground, zooming goes on at the pace that it has at this factor.
constexpr float kSlowestFactor = 0.1f;
// Negative, so a positive wheel movement lowers the factors and brings the camera closer.
constexpr float kZoomPerWheelNotch = -0.09f;

// The step is relative to the factor: 2 with a step of -0.09 becomes 1.82. Below 0.1 the pace no
// longer shrinks, so 0.05 becomes 0.041, and the result stops at 0.01.
float Zoomed(float factor, float step) {
    return std::max(factor + step * std::max(factor, kSlowestFactor), kLeastFactor);
}

/// 1, -1, or 0 for both keys or neither.
float KeyAxis(Key positive, Key negative) {
    return static_cast<float>(REUtility::ShortcutHeld(positive) - REUtility::ShortcutHeld(negative));
}

}  // namespace

void REMain::InitCameraSettings() {
    Log::Info("InitCameraSettings");
    m_MainCamera = Camera::Main();
    m_CameraTarget = &Scene::Create("Camera Target");
    m_SmoothFollowCamera = &m_MainCamera->Object().Add<csSmoothFollow>();
    m_SmoothFollowCamera->target = m_CameraTarget;
    m_SmoothFollowCamera->MaxDistance = kMaxDistance;
    m_SmoothFollowCamera->rotationDamping = RESettings::CameraRotationDamping;
    m_SmoothFollowCamera->heightDamping = RESettings::CameraHeightDamping;
    m_SmoothFollowCamera->distanceDamping = RESettings::CameraDistanceDamping;
    // No time has passed, so the keys add nothing; the call gives the follow component its first
    // height and distance.
    UpdateCameraZoom(0);
}

void REMain::UpdateCamera() {
    const float seconds = Clock::DeltaTime();
    // With nothing selected, the target goes on towards the last place it was given.
    if (!m_SelectedHierarchyObjects.empty()) {
        Vec3 sum;
        for (const REBaseInstance* object : m_SelectedHierarchyObjects) sum += object->_GetWorldPosition();
        SetCameraTarget(sum / static_cast<float>(m_SelectedHierarchyObjects.size()));
    }
    // A frame of 0.02 seconds covers a fifth of the way that is left, so the glide slows as it
    // arrives.
    m_CameraTarget->SetPosition(Lerp(m_CameraTarget->Position(), m_CameraTargetTargetPosition, kGlideRate * seconds));
    m_CameraTarget->Rotate(Axis::Up * (KeyAxis(Key::Left, Key::Right) * RESettings::CameraRotationSpeed * seconds));
    UpdateCameraZoom(seconds);

    if (REUtility::ShortcutPressed(Key::P)) m_IsOrthographic = false;
    if (REUtility::ShortcutPressed(Key::O)) m_IsOrthographic = true;
    // Without perspective the target keeps the size that it had with it, so zooming still works.
    const float distance = glm::distance(m_MainCamera->Object().Position(), m_CameraTarget->Position());
    // Half the height seen at the target: a distance of 10 and a field of view of 90 degrees give
    // 10. Zero stands for perspective.
    m_MainCamera->orthographicSize =
        m_IsOrthographic ? distance * std::tan(glm::radians(m_MainCamera->fieldOfView) / 2) : 0;
}

void REMain::UpdateCameraZoom(float seconds) {
    float step = KeyAxis(Key::Down, Key::Up) * RESettings::CameraZoomSpeed * seconds;
    // The wheel is an amount, not a rate, so it is not multiplied by the time. It is ignored while
    // the GUI has the pointer.
    if (!HasInteractedWithGUILastFrame) step += Input::MouseWheel() * kZoomPerWheelNotch;
    // With Ctrl held only the height changes, which alters the angle of view instead of the zoom.
    if (!REUtility::CommandControlHeld()) m_CameraZoom = Zoomed(m_CameraZoom, step);
    m_CameraHeight = Zoomed(m_CameraHeight, step);
    m_SmoothFollowCamera->height = m_CameraHeight * RESettings::CameraDefaultHeight;
    m_SmoothFollowCamera->TargetDistance = m_CameraZoom * RESettings::CameraDefaultDistance;
}
