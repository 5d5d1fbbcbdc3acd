/*
 * Moves the camera after every frame, either along a timed glide or behind its target. SetLerp
 * records both ends of a glide and raises the cut-scene flag; after one second the glide lowers it
 * and gives the distance it ended at to the following code, which eases on from there.
 */
#include "run/camera/csSmoothFollow.h"

#include "core/GameData.h"
#include "metagame/houses/UpgradeGO.h"
#include "platform/base/Clock.h"
#include "platform/scene/Schema.h"
#include "run/csNurlaRun.h"

REGISTER_COMPONENT(csSmoothFollow);

namespace {
const Vec3 kPulledBackAngles(5.0637608f, 0, 0);
}

void csSmoothFollow::Describe(Schema& schema) {
    FIELD(target);
    FIELD(TargetDistance);
    FIELD(MaxDistance);
    FIELD(height);
    FIELD(heightDamping);
    FIELD(rotationDamping);
    FIELD(distanceDamping);
}

void csSmoothFollow::BeforeFirstFrame() {
    m_Distance = TargetDistance;
}

void csSmoothFollow::SetNewTarget(SceneObject* newTarget) {
    target = newTarget;
    csNurlaRun* run = csNurlaRun::Instance;
    if (!run || csNurlaRun::CameraPerspective() != 1) return;
    run->EaseCameraOffset(1);
    run->CameraRotOffset = kPulledBackAngles;
}

void csSmoothFollow::UpdateCameraAngle(float pulledBack) {
    csNurlaRun::Instance->EaseCameraOffset(pulledBack);
}

void csSmoothFollow::SetLerp(Vec3 position, Vec3 eulerAngles) {
    if (position != Vec3(0)) {
        lerpPos = csNurlaRun::CameraPerspective() == 1 ? position + csNurlaRun::Instance->CameraPosOffset : position;
    }
    lerpRot = FromEuler(eulerAngles);
    // Starts from wherever the camera is now, so a glide begun during another one carries on
    // without a jump.
    startLerpPos = Object().Position();
    startLerpRot = Object().Rotation();
    lerpTime = 0;
    GameData::InCutscene = lerping = true;
}

void csSmoothFollow::StopLerp() {
    GameData::InCutscene = lerping = false;
}

void csSmoothFollow::ForceToPosition(Vec3 position) {
    lerpPos = position;
    startLerpPos = Object().Position();
    m_Distance = TargetDistance;
}

void csSmoothFollow::AfterEveryFrame() {
    if (lerping) Glide();
    // Tested again rather than with an else, because Glide may just have ended: following then
    // starts in the same frame.
    if (!lerping && target) Follow();
}

void csSmoothFollow::Glide() {
    lerpTime += Clock::DeltaTime();
    Object().SetPosition(Lerp(startLerpPos, lerpPos, lerpTime));
    Object().SetRotation(Lerp(startLerpRot, lerpRot, lerpTime));
    if (lerpTime < 1) return;

    StopLerp();
    // Following takes over from where the glide ended, without a jump.
    if (target) m_Distance = glm::length((target->Position() - lerpPos) * Vec3(1, 0, 1));
    // Reached only when a glide runs its full second; StopLerp called from elsewhere leaves the
    // clone showing.
    const csNurlaRun* run = csNurlaRun::Instance;
    if (run && run->upgradeObjectClone) run->upgradeObjectClone->Object().SetActive(false);
}

void csSmoothFollow::Follow() {
    const float seconds = Clock::DeltaTime();
    const float heading = LerpAngle(Object().EulerAngles().y, target->EulerAngles().y, rotationDamping * seconds);
    // With the default damping of 5 and a frame of 0.02 s, a tenth of the gap closes: from 1.6
    // towards 0.6 gives 1.5.
    m_Distance = std::min(Lerp(m_Distance, TargetDistance, distanceDamping * seconds), MaxDistance);
    const Vec3 aim = target->Position();
    Object().SetPosition(aim + AngleAxis(heading, Axis::Up) * Vec3(0, height, -m_Distance));
    Object().LookAt(aim);
}
