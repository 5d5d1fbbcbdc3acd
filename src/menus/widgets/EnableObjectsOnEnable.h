#pragma once

#include "menus/MenuFwd.h"

/// Switches objects elsewhere in the scene on and off with itself.
class EnableObjectsOnEnable : public Component {
public:
    void Describe(Schema& schema) override;

    std::vector<Ref<SceneObject>> ObjectsToEnable;

private:
    void WhenEnabled() override { SwitchAll(true); }
    void WhenDisabled() override { SwitchAll(false); }
    void SwitchAll(bool active) const;
};
