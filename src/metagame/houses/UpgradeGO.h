#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "menus/MenuFwd.h"
#include "platform/scene/Component.h"

class Animator;

/// The model of a house. Each upgrade has an animator with one state for each step, whose last frame is how the
/// upgrade looks once that step is built.
class UpgradeGO : public Component {
public:
    struct Upgrades {
        void Describe(Schema& schema);

        std::string Label;
        Ref<::Animator> Animator;
        std::vector<Ref<SceneObject>> UpgradeGO;
        std::vector<std::string> Animations;  ///< By step, as are the next two.
        std::vector<TexturePtr> UpgradeView;
        std::vector<bool> CurrentlyActive;  ///< Only the last step built is set.
        Ref<SceneObject> SmokeParticles;    ///< Optional.
    };

    static void PlayAnimation(Animator& animator, std::string_view animation);
    static void PlayAnimationFromLastFrame(Animator& animator, std::string_view animation);

    void Describe(Schema& schema) override;

    /// Marks a step as built, and raises it out of a cloud of smoke.
    void UpdateObject(int UpgradeNumber, int ObjectNumber, bool disableLastObject);
    /// The same without a sight of it.
    void MarkBuilt(int UpgradeNumber, int ObjectNumber);
    /// The same on the shown pieces of one upgrade, held apart from a model.
    static void MarkBuilt(std::vector<bool>& shown, int ObjectNumber);
    /// Shows every built step as finished.
    void RebuildHouse();
    Routine StartAnimShortly(int UpgradeNumber, int ObjectNumber);

    std::vector<Upgrades> m_Upgrades;

private:
    void BeforeFirstFrame() override { RebuildHouse(); }
};
