/*
 * Makes the bare tiles once at program start; their lists stay empty.
 * `QNSegmentManager::AddSegments` falls back on `StraightEmpty` when it can draw no segment.
 */
#include "track/level/DWTile.h"

namespace {

std::shared_ptr<DWTile> BareTile(std::string name, enCellType type) {
    auto tile = std::make_shared<DWTile>();
    tile->Name = std::move(name);
    tile->Type = type;
    return tile;
}

}  // namespace

const std::shared_ptr<DWTile> DWTile::StraightEmpty = BareTile("Straight empty", enCellType::RunA);
const std::shared_ptr<DWTile> DWTile::Start = BareTile("Start", enCellType::StartTile);
const std::shared_ptr<DWTile> DWTile::Resurect = BareTile("Resurect", enCellType::Resurect);
