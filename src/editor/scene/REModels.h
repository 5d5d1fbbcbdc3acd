#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "track/level/LevelEnums.h"

class SceneObject;

/// Finds the game's models by the editor's paths, through the tables in resources/Editor.
namespace REModels {

/// What a tile's segment contributes to the choice of its model.
struct Setting {
    enCellTheme theme;
    SegmentSpawnLoc location;
};

std::string TilePath(enCellType type, std::optional<Setting> setting);
std::string ObstaclePath(QNObstacleType type, enCellTheme theme);

// Each gives a template, or none.
const SceneObject* Find(std::string_view path);
/// Where the path names no model, the theme's own obstacle of that kind.
const SceneObject* FindObstacle(QNObstacleType type, enCellTheme theme);

/// A new root object with the template's meshes and nothing else of it: the game's behaviours must not run here, and
/// its unseen walls would take every click. Empty for no template.
SceneObject& CreateLikeness(const SceneObject* original);

}  // namespace REModels
