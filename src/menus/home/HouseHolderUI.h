#pragma once

#include "menus/MenuFwd.h"

class HousesMainMenuUIItem;

/// The main menu's strip of house cards. It glides to `position`, and unlocks the next house when one is finished.
class HouseHolderUI : public Component {
public:
    /// Between neighbouring cards, in the units of the strip's parent.
    static constexpr float kSlotWidth = 1.4f;

    void Describe(Schema& schema) override;

    /// Puts the strip at `position` without a glide.
    void Snap();
    /// The current house is fully built and the one after it is still locked.
    static bool IsNextHouseDue();

    /// The slot in view; the one after the last house says that more are coming.
    int position = 0;
    /// What carries the cards. This component stands apart from it, to stay at work while the main menu is hidden.
    Ref<SceneObject> strip;
    /// In house order.
    std::vector<Ref<HousesMainMenuUIItem>> houses;

private:
    void EveryFrame() override;
};
