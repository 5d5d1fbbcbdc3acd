/*
 * Fills the panel's name, picture and unlock hint from two houses, the locked one and its
 * predecessor.
 */
#include "menus/home/HouseLockedPopup.h"

#include "platform/scene/Schema.h"
#include "platform/text/Strings.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "track/houses/ZubboRunHouses.h"

REGISTER_COMPONENT(HouseLockedPopup);

void HouseLockedPopup::Describe(Schema& schema) {
    FIELD(UnlockName);
    FIELD(BuildToUnlock);
    FIELD(EnvironmentIcon);
    FIELD(topIcon);
}

void HouseLockedPopup::AssignHouseDetails(const ZubboRunHouses& house, const ZubboRunHouses& previousHouse) {
    UnlockName->text = house.houseName;
    // The hint names the previous house, not this one, because finishing that one opens this one.
    BuildToUnlock->text = "BUILD " + Strings::ToUpper(previousHouse.houseName) + " TO UNLOCK";
    EnvironmentIcon->sprite = house.HouseShowcase;
}
