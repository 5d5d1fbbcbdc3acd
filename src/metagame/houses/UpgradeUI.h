#pragma once

#include <vector>

#include "platform/scene/Component.h"

class UpgradeUIItem;

/// The building screen's list of upgrades.
class UpgradeUI : public Component {
public:
    void Describe(Schema& schema) override;
    /// Makes the rows anew.
    void Show();

    int noUpgrades = 0;
    Ref<UpgradeUIItem> upgrades;  ///< The template of a row.
    Ref<SceneObject> holder;
    std::vector<Ref<UpgradeUIItem>> upgradesList;
};
