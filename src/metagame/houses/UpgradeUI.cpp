/*
 * Fills the list by cloning the template row once for each upgrade, after dropping the rows of the
 * last showing.
 */
#include "metagame/houses/UpgradeUI.h"

#include "metagame/houses/UpgradeUIItem.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Schema.h"

REGISTER_COMPONENT(UpgradeUI);

void UpgradeUI::Describe(Schema& schema) {
    FIELD(upgrades);
    FIELD(holder);
}

void UpgradeUI::Show() {
    for (const UpgradeUIItem* row : std::exchange(upgradesList, {})) {
        // Switched off first, so the old rows are out of sight whenever the destruction takes
        // effect.
        row->Object().SetActive(false);
        Scene::Destroy(&row->Object());
    }
    for (int id = 0; id < noUpgrades; ++id) {
        UpgradeUIItem& row = *Scene::Instantiate(upgrades->Object(), *holder).Get<UpgradeUIItem>();
        // SetUp finds its upgrade by this number.
        row.upgradeID = id;
        row.SetUp();
        upgradesList.push_back(&row);
    }
}
