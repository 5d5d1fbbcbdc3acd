/*
 * Keeps a card's name, lock and progress bar in step with its house, and on viewing makes that
 * house the current one of the run. Viewing first switches the shared house index and pointer,
 * then swaps the house model, and last rebuilds the track from the house's starting area. The
 * per-frame part only reads the house, so a change made elsewhere shows without a call to the
 * card.
 */
#include "menus/home/HousesMainMenuUIItem.h"

#include "core/EditorTestRun.h"
#include "core/GameData.h"
#include "core/PoolingManager.h"
#include "menus/MenuHelpers.h"
#include "metagame/houses/UpgradeGO.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Schema.h"
#include "platform/text/Strings.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "run/csNurlaRun.h"
#include "track/environments/KelvoEnvironmentManager.h"
#include "track/environments/ZubboRunEnvironment.h"
#include "track/houses/ZubboRunHouses.h"
#include "track/level/DWSegmentLoader.h"

REGISTER_COMPONENT(HousesMainMenuUIItem);

namespace {

// Steps are summed over all upgrades, so a longer upgrade weighs more: 2 of 3 and 1 of 5 give 3/8
// = 0.375.
float BuiltShare(const ZubboRunHouses& house) {
    int built = 0;
    int steps = 0;
    for (const HouseUpgrade& upgrade : house.upgrades) {
        built += upgrade.upgradeStep;
        steps += upgrade.maxSteps;
    }
    return steps > 0 ? static_cast<float>(built) / steps : 0;
}

}  // namespace

void HousesMainMenuUIItem::Describe(Schema& schema) {
    FIELD(houseID);
    FIELD(house);
    FIELD(lockedBackground);
    FIELD(nameLabel);
    FIELD(progress);
}

void HousesMainMenuUIItem::BeforeFirstFrame() {
    if (nameLabel) nameLabel->text = Strings::ToUpper(house->houseName);
}

void HousesMainMenuUIItem::EveryFrame() {
    Menus::SetShown(lockedBackground, !house->isUnlocked);
    if (progress) progress->fillAmount = BuiltShare(*house);
}

void HousesMainMenuUIItem::Viewing() {
    csNurlaRun& world = *csNurlaRun::Instance;
    world.houseID = houseID;
    world.currentHouse = world.houses.at(houseID);
    ZubboRunHouses& viewed = *world.currentHouse;

    // The previous clone goes before the loop below lets go of the model it was made from.
    if (world.upgradeObjectClone) Scene::Destroy(&world.upgradeObjectClone->Object());
    // Only the house in view needs its model; each of the others is read again when it is viewed.
    for (const Ref<ZubboRunHouses>& house : world.houses) {
        if (house != &viewed) house->LetGoOfModel();
    }
    const UpgradeGO* model = viewed.Model();
    world.upgradeObjectClone = model ? Scene::Instantiate(model->Object()).Get<UpgradeGO>() : nullptr;
    PoolingManager::_NUKE();

    ZubboRunEnvironment* environment = world.EnvironmentOf(viewed.startingArea);
    // Without an environment the track stays as it was, though the house and its model have
    // already changed.
    if (!environment) return;
    GameData::CurrentTheme = viewed.startingArea;
    world.DestroyAllCells();
    if (EditorTestRun::IsInTestingMode) environment = EditorTestRun::testEnvironment;
    DWSegmentLoader::SetNewEnvironment(environment);
    KelvoEnvironmentManager::Instance().LoadEnvironment(environment->theme);
    world.InitialSetUp(environment, environment->ObstaclePack(), environment->theme);
}
