/*
 * Builds the jetpack from its template, attaches it to the character and switches it on and off.
 * Setup comes first, because it fills the references to the jetpack and its flames that Wear and
 * Jump work on.
 */
#include "run/props/JetpackController.h"

#include "platform/base/Log.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Schema.h"
#include "run/OptionalObject.h"

REGISTER_COMPONENT(JetpackController);
REGISTER_COMPONENT(JetpackParticles);

namespace {

constexpr std::string_view kTemplate = "Powerups/Jetpack";
/// The jetpack sits further out on these.
constexpr std::string_view kBroadBacked[]{"Wrestler", "Robot", "Tin Ranger", "Monkey", "Clown"};

}  // namespace

void JetpackParticles::Describe(Schema& schema) {
    FIELD(LeftFlame);
    FIELD(RightFlame);
}

void JetpackController::Describe(Schema& schema) {
    FIELD(JetpackBone);
    FIELD(Cape);
}

void JetpackController::Setup() {
    const SceneObject* prefab = Scene::LoadTemplate(kTemplate);
    // Without the template the jetpack and flame references stay unassigned.
    if (!prefab) return Log::Error(" Issue loading GameObject from path: {}", kTemplate);
    Jetpack = &Scene::Instantiate(*prefab);
    if (const auto* flames = Jetpack->Get<JetpackParticles>()) {
        leftFlame = flames->LeftFlame;
        rightFlame = flames->RightFlame;
    }
    // The whole object name has to match: "Robot" gets an offset of 0.12, an unlisted name 0.06.
    const bool broad = std::ranges::count(kBroadBacked, Object().Name()) > 0;
    AttachIfSet(Jetpack, JetpackBone ? JetpackBone.Get() : &Object(), {-0.037f, 0.149f, broad ? 0.12f : 0.06f});
    Jetpack->SetLocalRotation(Quat());
    Jetpack->SetActive(false);
}

void JetpackController::Wear(bool worn) {
    isActive = worn;
    // Cape and jetpack are switched in opposite directions, so the two do not show together.
    SwitchIfSet(Cape, !worn);
    SwitchIfSet(Jetpack, worn);
}

void JetpackController::Jump() {
    RestartIfSet(leftFlame);
    RestartIfSet(rightFlame);
}
