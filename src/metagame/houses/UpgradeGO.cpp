/*
 * Shows a house's upgrades by playing animator states, one for each step. UpdateObject records a
 * step in CurrentlyActive at once and lets a routine play its animation after a wait, while
 * RebuildHouse reads the same flags to put built steps in place without one.
 */
#include "metagame/houses/UpgradeGO.h"

#include "core/GameData.h"
#include "menus/NMenuManager.h"
#include "platform/animation/Animation.h"
#include "platform/render/Texture.h"
#include "platform/scene/Schema.h"
#include "run/OptionalObject.h"

REGISTER_COMPONENT(UpgradeGO);

void UpgradeGO::Upgrades::Describe(Schema& schema) {
    FIELD(Label);
    FIELD(Animator);
    FIELD(UpgradeGO);
    FIELD(Animations);
    FIELD(UpgradeView);
    FIELD(CurrentlyActive);
    FIELD(SmokeParticles);
}

void UpgradeGO::Describe(Schema& schema) {
    FIELD(m_Upgrades);
}

void UpgradeGO::PlayAnimation(Animator& animator, std::string_view animation) {
    animator.Play(animation, 0);
}

void UpgradeGO::PlayAnimationFromLastFrame(Animator& animator, std::string_view animation) {
    // The 1 is the end of the state, where the 0 above is its start.
    animator.Play(animation, 1);
}

void UpgradeGO::UpdateObject(int UpgradeNumber, int ObjectNumber, bool /*disableLastObject*/) {
    MarkBuilt(UpgradeNumber, ObjectNumber);
    StartRoutine(StartAnimShortly(UpgradeNumber, ObjectNumber));
}

void UpgradeGO::MarkBuilt(int UpgradeNumber, int ObjectNumber) {
    MarkBuilt(m_Upgrades.at(UpgradeNumber).CurrentlyActive, ObjectNumber);
}

void UpgradeGO::MarkBuilt(std::vector<bool>& shown, int ObjectNumber) {
    // With flags {false, true} and ObjectNumber 2, the list grows to three, entry 1 is cleared and
    // entry 2 is set, giving {false, false, true}.
    if (ObjectNumber >= std::ssize(shown)) shown.resize(ObjectNumber + 1);
    if (ObjectNumber > 0) shown[ObjectNumber - 1] = false;
    shown[ObjectNumber] = true;
}

Routine UpgradeGO::StartAnimShortly(int UpgradeNumber, int ObjectNumber) {
    const Upgrades& upgrade = m_Upgrades.at(UpgradeNumber);
    const bool isFirstStep = ObjectNumber <= 0;
    // A later step without particles of its own uses the camera's smoke too, but still waits two
    // seconds; the first step waits one.
    if (isFirstStep || !upgrade.SmokeParticles) {
        NMenuManager::Manager->PlayCameraSmoke();
    } else {
        RestartIfSet(upgrade.SmokeParticles);
    }
    co_await (isFirstStep ? GameData::waitFor1Second : GameData::waitFor2Seconds);
    PlayAnimation(*upgrade.Animator, upgrade.Animations.at(ObjectNumber));
}

void UpgradeGO::RebuildHouse() {
    for (const Upgrades& upgrade : m_Upgrades) {
        // Flags beyond the last named animation are ignored.
        const std::size_t steps = std::min(upgrade.CurrentlyActive.size(), upgrade.Animations.size());
        for (std::size_t step = 0; step < steps; ++step) {
            if (upgrade.CurrentlyActive[step]) PlayAnimationFromLastFrame(*upgrade.Animator, upgrade.Animations[step]);
        }
    }
}
