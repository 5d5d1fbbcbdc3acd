/*
 * Knocks an enemy down and stands it up again half a second later. `KillChav` marks it as down,
 * takes its collider away, counts the hit and starts `ResetValues`, which ends in `StandUp`.
 * `WhenEnabled` does the same clean-up for an enemy that is enabled while still marked as down.
 */
#include "track/obstacles/Chav.h"

#include "core/AudioManager.h"
#include "core/GameAudioController.h"
#include "core/GameData.h"
#include "platform/animation/Animation.h"
#include "platform/math/RandomChoice.h"
#include "platform/physics/Collider.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Schema.h"

REGISTER_COMPONENT(Chav);

void Chav::Describe(Schema& schema) {
    FIELD(m_SmashScale);
    OPERATION(SetObjectActive);
    OPERATION(SetObjectInactive);
}

void Chav::WhenCreated() {
    m_Renderer = Object().GetInChildren<MeshRenderer>();
}

/// It may have gone back to its pool while it was down.
void Chav::WhenEnabled() {
    if (m_IsDown) StandUp();
    SetSolid(true);
}

void Chav::KillChav() {
    // `WhenEnabled` relies on this mark to tell that the enemy still has to be stood up.
    m_IsDown = true;
    SetSolid(false);
    ++GameData::ChavsHit;
    if (auto* clips = Object().Get<Animation>()) clips->Play("Hit");
    // With no hit sounds to choose from, a null clip is passed on.
    AudioManager::Manager->PlaySoundOneShot(AnyOr(GameAudioController::Instance->EnemyHits, nullptr));
    StartRoutine(ResetValues());
}

Routine Chav::ResetValues() {
    co_await GameData::waitForHalfSeconds;
    StandUp();
}

void Chav::StandUp() {
    m_IsDown = false;
    if (!Object().Children().empty()) Object().Children().front()->SetLocalPosition(Vec3(0));
    SetSolid(true);
    if (auto* clips = Object().Get<Animation>()) clips->Stop();
}

void Chav::SetSolid(bool solid) {
    if (auto* collider = Object().GetInChildren<Collider>()) collider->SetEnabled(solid);
}

void Chav::SetObjectActive() {
    // Only the renderer is switched, so a hidden enemy keeps its collider and its state.
    if (m_Renderer) m_Renderer->SetEnabled(true);
}

void Chav::SetObjectInactive() {
    if (m_Renderer) m_Renderer->SetEnabled(false);
}

void Chav::SetPosition(Vec3 position) {
    // Kept separately from the object, so `Position` still gives this value if something else
    // moves the object.
    m_Position = position;
    Object().SetPosition(position);
}
