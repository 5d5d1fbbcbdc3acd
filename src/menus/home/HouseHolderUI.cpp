/*
 * Each frame moves the strip a step toward the slot in `position`, and asks whether the current
 * house is finished so that the next one can be unlocked.
 */
#include "menus/home/HouseHolderUI.h"

#include "menus/home/HousesMainMenuUIItem.h"
#include "platform/base/Clock.h"
#include "platform/scene/Schema.h"
#include "run/csNurlaRun.h"
#include "track/houses/ZubboRunHouses.h"

REGISTER_COMPONENT(HouseHolderUI);

namespace {

constexpr float kGlideSlotsPerSecond = 6;

}  // namespace

void HouseHolderUI::Describe(Schema& schema) {
    FIELD(position);
    FIELD(strip);
    FIELD(houses);
}

void HouseHolderUI::Snap() {
    strip->SetLocalPosition({-kSlotWidth * position, 0, 0});
}

bool HouseHolderUI::IsNextHouseDue() {
    const csNurlaRun& world = *csNurlaRun::Instance;
    const ZubboRunHouses* house = world.currentHouse;
    const int next = world.houseID + 1;
    // The bound check on `next` comes before the index, so finishing the last house is never due.
    return house && house->upgradesComplete == std::ssize(house->upgrades) && next < std::ssize(world.houses) &&
           !world.houses[next]->isUnlocked;
}

void HouseHolderUI::EveryFrame() {
    if (IsNextHouseDue()) csNurlaRun::Instance->currentHouse->UnlockNextHouse();
    const float x = strip->LocalPosition().x;
    // Higher slots lie to the left: slot 2 gives a target of -2.8.
    const float target = -kSlotWidth * position;
    if (x == target) return;
    strip->SetLocalPosition({MoveTowards(x, target, kGlideSlotsPerSecond * kSlotWidth * Clock::DeltaTime()), 0, 0});
}
