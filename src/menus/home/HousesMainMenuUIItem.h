#pragma once

#include "menus/MenuFwd.h"

class ZubboRunHouses;

/// One house's card on the main menu's strip.
class HousesMainMenuUIItem : public Component {
public:
    void Describe(Schema& schema) override;

    /// Makes this house the current one and rebuilds the world around it.
    void Viewing();

    /// Index into `csNurlaRun::houses`.
    int houseID = 0;
    Ref<ZubboRunHouses> house;
    Ref<SceneObject> lockedBackground;
    Ref<ui::Text> nameLabel;
    /// How much of the house is built.
    Ref<ui::Image> progress;

private:
    void BeforeFirstFrame() override;
    void EveryFrame() override;
};
