/*
 * Reads tile designs from a level file into a dictionary by name, from which `DWSegmentLoader`
 * takes the tiles of its segments. `Load` gives `LevelFile::ReadEntries` a reader that builds a
 * tile through `ReadTile` and the small readers for its parts, then enters it under its name. The
 * text converters at the end throw for a value they do not know, and that exception is what stops
 * the reading at a faulty tile. The dictionary belongs to the current loader, so one must have
 * been created before anything is loaded.
 */
#include "track/level/DWTileLoader.h"

#include "platform/scene/Scene.h"
#include "platform/scene/Schema.h"
#include "platform/text/JsonNode.h"
#include "platform/text/Numbers.h"
#include "platform/text/Strings.h"
#include "track/level/LevelFile.h"

REGISTER_COMPONENT(DWTileLoader);

namespace {

using Loader = DWTileLoader;

/// Leaves `field` at its default when the member is empty or missing.
template <class T, class Parse>
void ReadOptional(const JsonNode& member, T& field, Parse parse) {
    if (!member.AsText().empty()) field = parse(member.AsText());
}

template <class Read>
auto ReadList(const JsonNode& items, Read read) {
    // The call inside `decltype` is never run; it only tells the type of the elements, so `read`
    // must return by value.
    std::vector<decltype(read(items))> list;
    for (const JsonNode& item : items) list.push_back(read(item));
    return list;
}

Vec3 ReadVector(const JsonNode& node) {
    return Loader::GetVectorFromString(node.AsText());
}

DWCoinCurveDefinition ReadCoinCurve(const JsonNode& node) {
    DWCoinCurveDefinition curve;
    ReadOptional(node["Position"], curve.Position, Loader::GetVectorFromString);
    ReadOptional(node["MinCoins"], curve.MinCoins, LevelFile::WholeNumber);
    ReadOptional(node["MaxCoins"], curve.MaxCoins, LevelFile::WholeNumber);
    ReadOptional(node["FromCenter"], curve.FromCenter, LevelFile::Truth);
    // Not optional, unlike the members above: the text goes to the lookup even when it is empty.
    curve.JumpType = Loader::GetJumpTypeFromName(node["JumpType"].AsText());
    return curve;
}

PortalDefinition ReadPortal(const JsonNode& node) {
    PortalDefinition portal;
    portal.type = Loader::GetPortalTypeFromName(node["type"].AsText());
    ReadOptional(node["location"], portal.position, Loader::GetVectorFromString);
    return portal;
}

DWPowerupDefinition ReadPowerup(const JsonNode& node) {
    DWPowerupDefinition powerup;
    powerup.Type = Loader::GetPowerupTypeFromName(node["type"].AsText());
    // A chance alone changes nothing in the choice between the two: with "chance" at 50 and no
    // "UseGlobalChance", 50 is stored but the global chance stays in force. The file must also say
    // "false" there.
    ReadOptional(node["chance"], powerup.Chance, LevelFile::Number);
    ReadOptional(node["UseGlobalChance"], powerup.UseGlobalChance, LevelFile::Truth);
    ReadOptional(node["location"], powerup.Position, Loader::GetVectorFromString);
    return powerup;
}

QNObstacleDefinition ReadObstacle(const JsonNode& node) {
    QNObstacleDefinition obstacle;
    obstacle.Type = Loader::GetObstacleTypeFromName(node["type"].AsText());
    ReadOptional(node["animation"], obstacle.animationToPlay, Loader::GetObstacleAnimationTypeFromName);
    ReadOptional(node["hitSound"], obstacle.hitSoundToPlay, Loader::GetObstacleHitSoundFromName);
    ReadOptional(node["idleSound"], obstacle.idleSoundToPlay, Loader::GetObstacleIdleSoundFromName);
    obstacle.PositionNodes = ReadList(node["locationNodes"], ReadVector);
    obstacle.RotationNodes = ReadList(node["rotationNodes"], ReadVector);
    // The distances and the speed are read without `ReadOptional`, so the defaults in the struct
    // do not stand in for a missing member; `LevelFile::Number` decides what becomes of its text.
    obstacle.MovementActivationDistance = LevelFile::Number(node["activationDistance"].AsText());
    obstacle.RotationActivationDistance = LevelFile::Number(node["rotationActivationDistance"].AsText());
    obstacle.NodeWrapMode = Loader::GetWrapModeFromName(node["wrapMode"].AsText());
    obstacle.MovementSpeed = LevelFile::Number(node["speed"].AsText());
    // More lenient than the other numbers: a missing member leaves the default of 1, "90" gives
    // 90, and a text that is no number gives 0 instead of ending the reading.
    if (node.Has("rotationSpeed")) {
        obstacle.RotationSpeed = Numbers::ParseFloat(node["rotationSpeed"].AsText()).value_or(0);
    }
    obstacle.CoinLocations = ReadList(node["CoinLocations"], ReadVector);
    return obstacle;
}

// The segment's name and speed range are left at their defaults, since `QNSegmentManager::Queue`
// writes them each time the tile is queued.
std::shared_ptr<DWTile> ReadTile(const JsonNode& node) {
    auto tile = std::make_shared<DWTile>();
    tile->Name = node["Name"].AsText();
    tile->Type = Loader::GetTileTypeFromName(node["Type"].AsText());
    tile->CoinLocations = ReadList(node["CoinLocations"], ReadVector);
    tile->CoinCurves = ReadList(node["CoinCurveData"], ReadCoinCurve);
    tile->Portals = ReadList(node["Portals"], ReadPortal);
    tile->Powerups = ReadList(node["Powerups"], ReadPowerup);
    tile->Obstacles = ReadList(node["Obstacles"], ReadObstacle);
    return tile;
}

}  // namespace

void DWTileLoader::WhenCreated() {
    // The newest loader takes over. The old one goes with its whole object, so that object should
    // carry nothing else, and the new dictionary starts empty until `Load` fills it. Tiles that
    // segments already hold live on through their shared pointers.
    if (m_Instance) Scene::Destroy(&m_Instance->Object());
    Scene::MakePersistent(Object());
    m_Instance = this;
}

void DWTileLoader::Load(std::string_view name) {
    if (!m_Instance) return;
    LevelFile::ReadEntries(name, "tempeditorfile_tiles.json", "Tiles", [](const JsonNode& node) {
        const std::shared_ptr<DWTile> tile = ReadTile(node);
        // `emplace` does not replace: of two tiles with the same name the first stays, and the
        // second counts as a fault that ends the reading. Loading the same file again into this
        // loader therefore stops at its first tile that is already known.
        if (!m_Instance->dict.emplace(tile->Name, tile).second) LevelFile::Reject(tile->Name, "a new name");
    });
}

DWTileLoader::Dictionary* DWTileLoader::tileList() {
    // Points into the loader itself, so do not keep it beyond the life of that loader.
    return m_Instance ? &m_Instance->dict : nullptr;
}

enCellType DWTileLoader::GetTileTypeFromName(std::string_view name) {
    return LevelFile::Member<enCellType>(name, "a type of tile");
}

CoinJumpType DWTileLoader::GetJumpTypeFromName(std::string_view name) {
    return LevelFile::Member<CoinJumpType>(name, "a type of jump");
}

PortalType DWTileLoader::GetPortalTypeFromName(std::string_view name) {
    return LevelFile::Member<PortalType>(name, "a type of portal");
}

PowerUpType DWTileLoader::GetPowerupTypeFromName(std::string_view name) {
    return LevelFile::Member<PowerUpType>(name, "a type of power-up");
}

QNObstacleType DWTileLoader::GetObstacleTypeFromName(std::string_view name) {
    return LevelFile::Member<QNObstacleType>(name, "a type of obstacle");
}

ObstacleAnimationType DWTileLoader::GetObstacleAnimationTypeFromName(std::string_view name) {
    return LevelFile::Member<ObstacleAnimationType>(name, "an obstacle's animation");
}

ObstacleHitSound DWTileLoader::GetObstacleHitSoundFromName(std::string_view name) {
    return LevelFile::Member<ObstacleHitSound>(name, "a hit sound");
}

ObstacleIdleSound DWTileLoader::GetObstacleIdleSoundFromName(std::string_view name) {
    return LevelFile::Member<ObstacleIdleSound>(name, "an idle sound");
}

WrapMode DWTileLoader::GetWrapModeFromName(std::string_view name) {
    // "Clamp" is no member of the enum, so it must be caught before the lookup, which would refuse
    // it.
    return name.empty() || name == "Clamp" ? WrapMode::Once : LevelFile::Member<WrapMode>(name, "a wrap mode");
}

Vec3 DWTileLoader::GetVectorFromString(std::string_view text) {
    const std::vector<std::string> parts = Strings::Split(text, ',');
    // "1,2,3,4" gives (1, 2, 3), while "1,2" is refused here, before the missing third part could
    // be read.
    if (parts.size() < 3) LevelFile::Reject(text, "three numbers");
    return {LevelFile::Number(parts[0]), LevelFile::Number(parts[1]), LevelFile::Number(parts[2])};
}
