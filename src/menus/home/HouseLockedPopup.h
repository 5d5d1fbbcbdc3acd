#pragma once

#include "menus/MenuFwd.h"

class ZubboRunHouses;

/// The panel that tells how a locked house is unlocked.
class HouseLockedPopup : public Component {
public:
    void Describe(Schema& schema) override;

    void AssignHouseDetails(const ZubboRunHouses& house, const ZubboRunHouses& previousHouse);

    Ref<ui::Text> UnlockName, BuildToUnlock;
    Ref<ui::Image> EnvironmentIcon, topIcon;
};
