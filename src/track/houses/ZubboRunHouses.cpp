/*
 * Keeps the state of one house: whether it is open, how far its parts are built and which pieces
 * its model shows. `SetUp` links it to its environment and character and reads its prices,
 * `UpgradeHouse` builds a step in view of the player, and `RestoreStep` builds one on the stored
 * pieces alone. Those pieces live in the model's template, or in `m_ShownPiecesWithoutModel` while
 * the model is let go, and `ShownPieces` finds whichever holds them. `ConstructJSONString` first
 * copies the pieces of the model in the world back to that store, so building shows up in the
 * save.
 */
#include "track/houses/ZubboRunHouses.h"

#include "core/SaveLoadJSON.h"
#include "core/helpers/JSONParsing.h"
#include "menus/NMenuManager.h"
#include "menus/home/HouseHolderUI.h"
#include "menus/home/MenuMain2.h"
#include "metagame/characters/CharacterData.h"
#include "metagame/houses/UpgradeGO.h"
#include "metagame/houses/UpgradeMenu.h"
#include "metagame/houses/UpgradeUI.h"
#include "metagame/houses/UpgradeUIItem.h"
#include "platform/analytics/Analytics.h"
#include "platform/base/Log.h"
#include "platform/config/RemoteConfig.h"
#include "platform/render/Model.h"
#include "platform/render/Texture.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Schema.h"
#include "platform/text/Numbers.h"
#include "platform/text/Strings.h"
#include "run/csNurlaRun.h"
#include "run/player/GamePlayer.h"
#include "run/props/KelvoCharaceBikeManager.h"
#include "track/environments/ZubboRunEnvironment.h"

REGISTER_COMPONENT(ZubboRunHouses);

namespace {

/// From "100,200,300" or "[ 100,200,300 ]". Signs are dropped. None unless there are `count` whole numbers.
std::optional<std::vector<int>> ParsePrices(std::string_view list, std::size_t count) {
    list = Strings::Trim(list);
    if (list.starts_with('[')) list.remove_prefix(1);
    if (list.ends_with(']')) list.remove_suffix(1);
    const std::vector<std::string> items = Strings::Split(list, ',');
    // Too few items refuse the whole list, while extra ones are ignored.
    if (items.size() < count) return std::nullopt;

    std::vector<int> prices;
    for (std::size_t step = 0; step < count; ++step) {
        const std::optional<int> price = Numbers::ParseInt(items[step]);
        // The lowest integer has no positive counterpart, so `std::abs` would overflow on it.
        if (!price || *price == std::numeric_limits<int>::min()) return std::nullopt;
        prices.push_back(std::abs(*price));
    }
    return prices;
}

// Prices change all together or not at all: when the list cannot be used, the upgrade keeps the
// costs it had.
void ReadPrices(HouseUpgrade& upgrade, const std::string& key) {
    const auto prices = ParsePrices(RemoteConfig::GetText(key), upgrade.upgradeCosts.size());
    if (!prices) return Log::Warning("ZRHouses: {} is not a list of {} prices", key, upgrade.upgradeCosts.size());
    for (std::size_t step = 0; step < prices->size(); ++step) upgrade.upgradeCosts[step].cost = (*prices)[step];
}

template <class Value>
std::string Pair(std::string_view key, const Value& value) {
    std::string pair;
    JSONParsing::AppendKeyValueJSONPair(key, value, pair);
    return pair;
}

// The items are joined as they are, so each must already be valid JSON.
std::string ListPair(std::string_view key, const std::vector<std::string>& items) {
    return fmt::format("\"{}\":[{}]", key, Strings::Join(items, ","));
}

std::string Record(const std::vector<std::string>& pairs) {
    return "{" + Strings::Join(pairs, ",") + "}";
}

/// `pieces` tells which pieces the model shows; none for a house without a model.
std::string UpgradeRecord(const HouseUpgrade& upgrade, const std::vector<bool>* pieces) {
    std::vector<std::string> costs;
    costs.reserve(upgrade.upgradeCosts.size());
    for (const UpgradePaymentType& step : upgrade.upgradeCosts) {
        costs.push_back(
            Record({Pair("cost", step.cost), Pair("advert", step.advert), Pair("facebook", step.facebook)}));
    }
    std::vector pairs{Pair("complete", upgrade.complete), Pair("upgradeStep", upgrade.upgradeStep),
                      Pair("maxSteps", upgrade.maxSteps), Pair("upgradeType", EnumName(upgrade.upgradeType)),
                      ListPair("Upgrade Costs", costs)};
    if (pieces) {
        // `flags.size()` numbers the pieces as the list grows, so two pieces get the keys "Upgrade
        // 0" and "Upgrade 1".
        std::vector<std::string> flags;
        for (const bool shown : *pieces)
            flags.push_back(Record({Pair(fmt::format("Upgrade {}", flags.size()), shown)}));
        pairs.push_back(ListPair("Currently Active", flags));
    }
    return Record(pairs);
}

/// Building changes the model that stands in the world; its template is what gets saved and copied.
void KeepPiecesOfCurrentHouse() {
    const csNurlaRun& run = *csNurlaRun::Instance;
    ZubboRunHouses& house = *run.houses.at(run.houseID);
    const UpgradeGO* shown = run.upgradeObjectClone;
    // With no model in the world, the stored pieces are already the latest.
    if (!shown) return;
    for (std::size_t i = 0; i < shown->m_Upgrades.size(); ++i) {
        // The template can have fewer parts than the model in the world; those without a
        // counterpart are passed over.
        if (std::vector<bool>* kept = house.ShownPieces(static_cast<int>(i)))
            *kept = shown->m_Upgrades[i].CurrentlyActive;
    }
}

// `step` counts from zero: building step 2 lights `full[2]` and sets `currentStep` to 3. Without
// the screen or a row for the upgrade, nothing happens.
void ShowStepOnScreen(int upgrade, int step) {
    const UpgradeMenu* screen = NMenuManager::Manager->m_UpgradeMenu;
    if (!screen || upgrade >= std::ssize(screen->upgradeUI->upgradesList)) return;
    UpgradeUIItem& row = *screen->upgradeUI->upgradesList[upgrade];
    if (step < std::ssize(row.full)) row.full[step]->SetActive(true);
    row.currentStep = step + 1;
}

}  // namespace

void UpgradePaymentType::Describe(Schema& schema) {
    FIELD(cost);
    FIELD(advert);
    FIELD(facebook);
}

void HouseUpgrade::Describe(Schema& schema) {
    FIELD(complete);
    FIELD(upgradeStep);
    FIELD(maxSteps);
    FIELD(upgradeType);
    FIELD(upgradeCosts);
    FIELD(currentlyActive);
}

void ZubboRunHouses::Describe(Schema& schema) {
    FIELD(houseName);
    FIELD(RemoteConfigPrefix);
    FIELD(AnalyticsName);
    FIELD(houseID);
    FIELD(HouseIcon);
    FIELD(HouseShowcase);
    FIELD(isUnlocked);
    FIELD(earlyUnlockCost);
    FIELD(startingArea);
    FIELD(theme);
    FIELD(upgrades);
    FIELD(upgradesComplete);
    FIELD(upgradeGO);
    FIELD(characterId);
}

void ZubboRunHouses::SetUp() {
    const csNurlaRun& run = *csNurlaRun::Instance;
    // When no environment is found for the starting area, the one set before stays.
    if (ZubboRunEnvironment* start = run.EnvironmentOf(startingArea)) environment = start;
    character = run.m_GamePlayer->CharacterBikeManager->GetCharacterData(characterId);
    // The house decides: its own flag overwrites the character's, in either direction.
    if (character) character->isUnlocked = isUnlocked;

    for (std::size_t i = 0; i < upgrades.size(); ++i) {
        HouseUpgrade& upgrade = upgrades[i];
        // Gives one unset flag for each priced step. A list that already has flags is left alone.
        if (upgrade.currentlyActive.empty()) upgrade.currentlyActive.resize(upgrade.upgradeCosts.size());
        // The keys count from one, so `upgrades[0]` reads the prefix followed by "1".
        ReadPrices(upgrade, RemoteConfigPrefix + std::to_string(i + 1));
    }
}

void ZubboRunHouses::UnlockHouse() {
    Log::Info("ZRHouses: UnlockHouse()");
    Open();
    if (character) character->UnlockAndSelect();
    SaveUnlock();
    NMenuManager::Manager->m_MenuMain2->ShowHouseUnlocked(houseName, HouseShowcase);
}

// There must be a house at `houseID + 1`, so this is not for the last one. Unlike `UnlockHouse`,
// it unlocks the next character without selecting it.
void ZubboRunHouses::UnlockNextHouse() {
    ZubboRunHouses& next = *csNurlaRun::Instance->houses.at(houseID + 1);
    next.Open();
    if (next.character) next.character->isUnlocked = true;
    next.SaveUnlock();

    MenuMain2& menu = *NMenuManager::Manager->m_MenuMain2;
    ++menu.houseHolder->Get<HouseHolderUI>()->position;  // the carousel glides there by itself
    menu.ShowHouseUnlocked(next.houseName, next.HouseShowcase);
}

// Changes flags in memory only. Callers set the character's flag as well and then call
// `SaveUnlock`, so that one save covers both.
void ZubboRunHouses::Open() {
    isUnlocked = true;
    if (theme) theme->isUnlocked = true;
}

void ZubboRunHouses::SaveUnlock() const {
    Analytics::LogEvent("House", "Unlocked", houseName);
    SaveLoadJSON::Save();
}

// Meant for the house in view, since `upgradeObjectClone` is the model of the current house. The
// price is left to the caller.
void ZubboRunHouses::UpgradeHouse(int upgrade) {
    if (upgrades.at(upgrade).complete) return;
    // Taken before `CountStep` raises it, because the model and the screen need the index of the
    // step being built.
    const int step = upgrades[upgrade].upgradeStep;
    if (UpgradeGO* model = csNurlaRun::Instance->upgradeObjectClone) model->UpdateObject(upgrade, step, false);
    ShowStepOnScreen(upgrade, step);
    CountStep(upgrade);
}

void ZubboRunHouses::RestoreStep(int upgrade) {
    if (upgrades.at(upgrade).complete) return;
    // Marks the stored pieces rather than the model in the world or the screen. Each call restores
    // one step.
    if (std::vector<bool>* shown = ShownPieces(upgrade)) UpgradeGO::MarkBuilt(*shown, upgrades[upgrade].upgradeStep);
    CountStep(upgrade);
}

// With five steps and none built, the first call sets flags 0 and 1, the step built and the one
// now on offer. The fifth sets flag 4 and completes the upgrade. Callers must first check
// `complete`, or `upgradesComplete` would count the same upgrade twice.
void ZubboRunHouses::CountStep(int upgrade) {
    HouseUpgrade& built = upgrades[upgrade];
    const int step = built.upgradeStep++;
    const auto mark = [&flags = built.currentlyActive](int index) {
        // The flags may be fewer than `maxSteps`, so an index outside the list is ignored.
        if (index >= 0 && index < std::ssize(flags)) flags[index] = true;
    };
    mark(step);
    if (built.upgradeStep >= built.maxSteps) {
        built.complete = true;
        ++upgradesComplete;
    } else {
        mark(step + 1);
    }
}

std::string ZubboRunHouses::ConstructJSONString() {
    // Must run before the records are made. It updates the current house, which need not be this
    // one.
    KeepPiecesOfCurrentHouse();
    std::vector<std::string> records;
    for (std::size_t i = 0; i < upgrades.size(); ++i) {
        records.push_back(UpgradeRecord(upgrades[i], ShownPieces(static_cast<int>(i))));
    }
    return "\n" + Record({Pair("houseName", houseName), Pair("houseID", houseID), Pair("isUnlocked", isUnlocked),
                          ListPair("Upgrades", records), Pair("upgradesComplete", upgradesComplete)});
}

UpgradeGO* ZubboRunHouses::Model() {
    // An empty path means that the model was not let go, so `upgradeGO` is the answer, even when
    // it is null.
    if (m_ModelPath.empty()) return upgradeGO;
    // Taking the path out also makes `ShownPieces` look at the model again. It happens even if the
    // read fails, so later calls return null without another try.
    const SceneObject* root = Scene::LoadTemplate(std::exchange(m_ModelPath, {}));
    upgradeGO = root ? root->Get<UpgradeGO>() : nullptr;
    // The model and the kept list can differ in length: with four parts and three kept entries,
    // the first three are restored and the fourth stays as the template has it.
    const std::size_t kept = upgradeGO ? std::min(upgradeGO->m_Upgrades.size(), m_ShownPiecesWithoutModel.size()) : 0;
    for (std::size_t i = 0; i < kept; ++i)
        upgradeGO->m_Upgrades[i].CurrentlyActive = std::move(m_ShownPiecesWithoutModel[i]);
    m_ShownPiecesWithoutModel.clear();
    return upgradeGO;
}

void ZubboRunHouses::LetGoOfModel() {
    if (!upgradeGO) return;
    std::string path = Scene::TemplatePath(upgradeGO->Object());
    // A model that is not a template of its own cannot be read again.
    if (path.empty()) return;
    // The flags must be copied while the template still exists; `Model` puts them back when it
    // reads the template again.
    m_ShownPiecesWithoutModel.clear();
    for (const UpgradeGO::Upgrades& upgrade : upgradeGO->m_Upgrades)
        m_ShownPiecesWithoutModel.push_back(upgrade.CurrentlyActive);
    Scene::ForgetTemplate(path);
    // With the models read for it, which the model in view, if it shares any, holds on to.
    Model::Forget(std::filesystem::path(path).parent_path().string());
    // From here on `ShownPieces` uses the kept list. The path is moved last because the calls
    // above still need it.
    m_ModelPath = std::move(path);
    upgradeGO = nullptr;
}

// The pointer leads into whichever store is in use, so do not keep it across `Model` or
// `LetGoOfModel`, which move the pieces. It is null for a part that the store does not have.
std::vector<bool>* ZubboRunHouses::ShownPieces(int upgrade) {
    if (upgrade < 0) return nullptr;
    if (!m_ModelPath.empty())
        return upgrade < std::ssize(m_ShownPiecesWithoutModel) ? &m_ShownPiecesWithoutModel[upgrade] : nullptr;
    return upgradeGO && upgrade < std::ssize(upgradeGO->m_Upgrades) ? &upgradeGO->m_Upgrades[upgrade].CurrentlyActive
                                                                    : nullptr;
}
