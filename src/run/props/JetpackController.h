#pragma once

#include "platform/scene/Component.h"

/// On a character's model: the jetpack worn while the double jump lasts.
class JetpackController : public Component {
public:
    void Describe(Schema& schema) override;

    void Setup();
    void ShowJetpack() { Wear(true); }
    void HideJetpack() { Wear(false); }
    /// Fires both flames.
    void Jump();
    void Cleanup() { Jetpack = nullptr; }
    bool IsActive() const { return isActive; }

    Ref<SceneObject> JetpackBone;
    /// Hidden under the jetpack.
    Ref<SceneObject> Cape;

private:
    void Wear(bool worn);

    Ref<SceneObject> Jetpack, leftFlame, rightFlame;
    bool isActive = false;
};

/// Names the flames of the jetpack's template.
class JetpackParticles : public Component {
public:
    void Describe(Schema& schema) override;

    Ref<SceneObject> LeftFlame, RightFlame;
};
