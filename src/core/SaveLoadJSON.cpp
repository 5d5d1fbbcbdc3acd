#include "core/SaveLoadJSON.h"

#include "core/EditorTestRun.h"
#include "core/HouseJournal.h"
#include "core/PlayerData.h"
#include "core/helpers/JSONParsing.h"
#include "metagame/houses/UpgradeGO.h"
#include "platform/base/EnumNames.h"
#include "platform/base/Log.h"
#include "platform/base/Resources.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/Files.h"
#include "platform/text/JsonNode.h"
#include "platform/text/Strings.h"
#include "run/csNurlaRun.h"
#include "track/environments/ZubboRunEnvironment.h"
#include "track/houses/ZubboRunHouses.h"

namespace {

constexpr const char* kDefaultResource = "JSON/DefaultHouseData.json";
constexpr const char* kCharacterKey = "CharacterSelected";

/// The file that CreateIfMissing() made in this launch, in the data folder that was open then.
std::filesystem::path createdInThisLaunch;

/// A test run of the editor plays with the player's houses and leaves their file as it is.
bool IsReadOnly() {
    return EditorTestRun::IsInTestingMode;
}

/// How many entries of a list in the file have a place in the scene's.
int CommonCount(const JsonNode& stored, const auto& inScene) {
    return std::min(stored.Count(), static_cast<int>(inScene.size()));
}

std::string EnvironmentRecord(const ZubboRunEnvironment& environment) {
    std::string record = "\n{";
    JSONParsing::AppendKeyValueJSONPair("name", environment.Object().Name(), record);
    record += ',';
    JSONParsing::AppendKeyValueJSONPair("isUnlocked", environment.isUnlocked, record);
    return record + '}';
}

void ParseUpgrade(const JsonNode& record, HouseUpgrade& upgrade) {
    // Steps index the upgrade's lists, whatever the file says.
    const int steps = static_cast<int>(std::min(upgrade.upgradeCosts.size(), upgrade.currentlyActive.size()));
    upgrade.maxSteps = std::clamp(JSONParsing::SafeParse(record, "maxSteps", upgrade.maxSteps), 0, steps);
    upgrade.upgradeStep = std::clamp(record["upgradeStep"].AsInt(), 0, upgrade.maxSteps);
    upgrade.complete = record["complete"].AsBool() || upgrade.upgradeStep == upgrade.maxSteps;
    upgrade.upgradeType = ParseEnum<UpgradeType>(record["upgradeType"].AsText()).value_or(upgrade.upgradeType);

    const JsonNode& costs = record["Upgrade Costs"];
    for (int step = 0; step < CommonCount(costs, upgrade.upgradeCosts); ++step) {
        const JsonNode& cost = costs[step];
        upgrade.upgradeCosts[step] = {std::max(cost["cost"].AsInt(), 0), cost["advert"].AsBool(),
                                      cost["facebook"].AsBool()};
    }
}

void ParseShownPieces(const JsonNode& pieces, std::vector<bool>& shown) {
    for (int piece = 0; piece < CommonCount(pieces, shown); ++piece) {
        shown[piece] = pieces[piece]["Upgrade " + std::to_string(piece)].AsBool();
    }
}

/// None for a file that is missing, or that is damaged and has now been set aside.
std::optional<JsonNode> ReadHouseFile(const std::filesystem::path& file) {
    if (!Files::Exists(file)) return std::nullopt;
    const std::optional<std::string> text = Files::ReadAtMost(file, SaveLoadJSON::kFileLimit);
    if (!text && !Files::Exists(file)) return std::nullopt;  // Too large, and set aside with its line.
    std::optional<JsonNode> root = JsonNode::Parse(text.value_or(""));
    if (root && root->IsObject()) return root;
    if (IsReadOnly()) return std::nullopt;
    Files::SetAside(file, "it cannot be read as JSON");
    return std::nullopt;
}

void Apply(const std::filesystem::path& file, bool selectCharacter) {
    const std::optional<JsonNode> root = ReadHouseFile(file);
    if (!root) return;
    const JsonNode& houses = (*root)["Houses"];
    for (int index = 0; index < houses.Count(); ++index) SaveLoadJSON::ParseHouses(houses[index], index);

    const JsonNode& stored = (*root)["Environments"];
    const auto& environments = csNurlaRun::Instance->environments;
    for (int index = 0; index < CommonCount(stored, environments); ++index) {
        environments[index]->isUnlocked = stored[index]["isUnlocked"].AsBool();
    }
    if (selectCharacter) PlayerData::SetCharacterSelected((*root)[kCharacterKey].AsInt());
}

}  // namespace

bool SaveLoadJSON::Save() {
    if (IsReadOnly()) return false;
    std::vector<std::string> houses;
    std::vector<std::string> environments;
    for (const auto& house : csNurlaRun::Instance->houses) houses.push_back(house->ConstructJSONString());
    for (const auto& place : csNurlaRun::Instance->environments) environments.push_back(EnvironmentRecord(*place));

    std::string text = "{\n\"Houses\":[" + Strings::Join(houses, ",") + "\n],\n";
    text += "\"Environments\":[" + Strings::Join(environments, ",") + "\n],\n";
    JSONParsing::AppendKeyValueJSONPair(kCharacterKey, PlayerData::CharacterSelected(), text);
    if (!Files::Write(filename, text + "\n}")) return false;
    HouseJournal::Settle();
    return true;
}

void SaveLoadJSON::Load(const std::filesystem::path& fileName) {
    Apply(fileName, !PlayerData::HasCharacterSelected());
}

void SaveLoadJSON::Restore() {
    Apply(filename, true);
}

void SaveLoadJSON::ParseHouses(const JsonNode& record, int index) {
    if (index < 0 || index >= std::ssize(csNurlaRun::Instance->houses)) return;
    ZubboRunHouses& house = *csNurlaRun::Instance->houses[index];
    // A name past its limit would slow every frame that shows it and every save; the house keeps its own.
    if (const std::string& name = record["houseName"].AsText(); Strings::FitsShownName(name)) {
        house.houseName = name;
    } else {
        Log::Warning("SaveLoadJSON: the name of house {} is longer than {} characters; it keeps its own", index,
                     Strings::kLongestShownName);
    }
    // The id is used as an index, and records are matched by position, so no other value can be right.
    house.houseID = index;
    house.isUnlocked = record["isUnlocked"].AsBool();

    const JsonNode& upgrades = record["Upgrades"];
    for (int upgrade = 0; upgrade < CommonCount(upgrades, house.upgrades); ++upgrade) {
        ParseUpgrade(upgrades[upgrade], house.upgrades[upgrade]);
        const JsonNode& pieces = upgrades[upgrade]["Currently Active"];
        ParseShownPieces(pieces, house.upgrades[upgrade].currentlyActive);
        if (std::vector<bool>* onModel = house.ShownPieces(upgrade)) {
            onModel->resize(std::max(onModel->size(), house.upgrades[upgrade].currentlyActive.size()));
            ParseShownPieces(pieces, *onModel);
        }
    }
    // Counted, not read: with any other number the next house would never open.
    house.upgradesComplete = static_cast<int>(std::ranges::count_if(house.upgrades, &HouseUpgrade::complete));
}

void SaveLoadJSON::WriteDefault() {
    if (IsReadOnly()) return;
    const std::optional<std::string> text = Resources::Read(kDefaultResource);
    if (!text) return Log::Error("SaveLoadJSON: the resource {} is missing", kDefaultResource);
    Log::Info("LoadGame: {}", *text);
    Files::Write(filename, *text);
}

void SaveLoadJSON::CreateIfMissing() {
    if (IsReadOnly() || Files::Exists(filename)) return;
    createdInThisLaunch = Files::Resolve(filename);
    WriteDefault();
}

bool SaveLoadJSON::ExistedBeforeLaunch() {
    return Files::Exists(filename) && Files::Resolve(filename) != createdInThisLaunch;
}
