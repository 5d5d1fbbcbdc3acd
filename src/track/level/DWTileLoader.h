#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/scene/Component.h"
#include "track/level/DWTile.h"

/// Reads the tile file. Put it on a root object of its own, which outlives the scene.
class DWTileLoader : public Component {
public:
    using Dictionary = std::map<std::string, std::shared_ptr<DWTile>, std::less<>>;

    static inline Ref<DWTileLoader> m_Instance;

    /// Reads JSON/LevelData/NAME.json, or the editor's tiles in a test run. A faulty tile is logged and ends the
    /// reading; those before it stay.
    static void Load(std::string_view name);
    /// None without a loader.
    static Dictionary* tileList();

    // Each throws `std::runtime_error` for a text that is no such value.
    static enCellType GetTileTypeFromName(std::string_view name);
    static CoinJumpType GetJumpTypeFromName(std::string_view name);
    static PortalType GetPortalTypeFromName(std::string_view name);
    static PowerUpType GetPowerupTypeFromName(std::string_view name);
    static QNObstacleType GetObstacleTypeFromName(std::string_view name);
    static ObstacleAnimationType GetObstacleAnimationTypeFromName(std::string_view name);
    static ObstacleHitSound GetObstacleHitSoundFromName(std::string_view name);
    static ObstacleIdleSound GetObstacleIdleSoundFromName(std::string_view name);
    /// Once for the empty text.
    static WrapMode GetWrapModeFromName(std::string_view name);
    /// "x,y,z"; further numbers are ignored.
    static Vec3 GetVectorFromString(std::string_view text);

    Dictionary dict;

private:
    void WhenCreated() override;
};
