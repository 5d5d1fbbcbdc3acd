/*
 * Turns the entries of a segment file into shared segments and adds them to the lists of the
 * environments that have their theme. `Load` hands `ReadSegment` to `LevelFile::ReadEntries`, and
 * `ReadSegment` finds the tiles by name through `DWTileLoader` and the environments through
 * `csNurlaRun::Instance`, so both must be set up before. `SetNewEnvironment` then passes one
 * environment's lists to `QNSegmentManager`, which draws from them.
 */
#include "track/level/DWSegmentLoader.h"

#include <algorithm>

#include "platform/scene/Schema.h"
#include "platform/text/JsonNode.h"
#include "run/csNurlaRun.h"
#include "track/environments/ZubboRunEnvironment.h"
#include "track/level/DWTileLoader.h"
#include "track/level/LevelFile.h"
#include "track/level/QNSegmentManager.h"

REGISTER_COMPONENT(DWSegmentLoader);

namespace {

/// None for a location whose segments are never drawn.
SegmentList* ListFor(SegmentSpawnLoc location, SegmentLists& lists) {
    switch (location) {
        using enum SegmentSpawnLoc;
        case InnerCity: return &lists.InnerCitySegments;
        case OuterCity: return &lists.OuterCitySegments;
        case Tunnel: return &lists.TunnelSegments;
        case Park: return &lists.ParkSegments;
        case FromInnerCity: return &lists.FromInnerCityTransitionSegments;
        case FromOuterCity: return &lists.FromOuterCityTransitionSegments;
        case FromTunnel: return &lists.FromTunnelTransitionSegments;
        case FromPark: return &lists.FromParkTransitionSegments;
        case Tutorial: return &lists.TutorialSegments;
        case Tutorial2: return &lists.TutorialSegments2;
        case QuickTutorial: return &lists.TutorialSegments3;
        case Start: return &lists.StartSegments;
        default: return nullptr;
    }
}

std::shared_ptr<DWTile> TileNamed(const std::string& name) {
    const DWTileLoader::Dictionary* tiles = DWTileLoader::tileList();
    // Without a loader a name is refused just like an unknown one, and that ends the reading of
    // the segments.
    if (!tiles || !tiles->contains(name)) LevelFile::Reject(name, "a tile");
    return tiles->at(name);
}

void ReadSegment(const JsonNode& node) {
    const auto theme = LevelFile::Member<enCellTheme>(node["theme"].AsText(), "a theme");
    auto segment = std::make_shared<QNSegment>();
    for (const JsonNode& tile : node["Tiles"]) segment->Definitions.push_back(TileNamed(tile.AsText()));
    segment->Name = node["Name"].AsText();
    // A tile notes the segment that queues it, in room made here for the longest name it may take.
    for (const std::shared_ptr<DWTile>& tile : segment->Definitions) {
        // Tiles are shared, so the room only grows: a tile used by segments with names of 9 and 20
        // letters ends with room for at least 20, and `QNSegmentManager::Queue` can write either
        // name without allocating.
        tile->Segment.reserve(std::max(tile->Segment.capacity(), segment->Name.size()));
    }
    segment->MinSpawnDistance = LevelFile::Number(node["MinSpawnDistance"].AsText());
    segment->MaxSpawnDistance = LevelFile::Number(node["MaxSpawnDistance"].AsText());
    segment->TimeUntilNextAllowed = LevelFile::Number(node["TimeUntilNextAllowed"].AsText());
    const SegmentSpawnLoc location = DWSegmentLoader::GetSpawnLocFromName(node["location"].AsText());

    // All that can be refused has been read by now, so a faulty segment gets into no list.
    // Environments of the same theme receive the same segment object and therefore share its rest
    // after use.
    for (ZubboRunEnvironment* environment : csNurlaRun::Instance->environments) {
        if (!environment || environment->theme != theme) continue;
        // An entry with an empty location counts as Anywhere, for which `ListFor` gives none: it
        // is checked but not kept.
        if (SegmentList* list = ListFor(location, *environment)) list->push_back(segment);
    }
}

}  // namespace

void DWSegmentLoader::WhenCreated() {
    m_Instance = this;
}

void DWSegmentLoader::Load(std::string_view name) {
    if (m_Instance) LevelFile::ReadEntries(name, "tempeditorfile_segments.json", "Segments", ReadSegment);
}

SegmentSpawnLoc DWSegmentLoader::GetSpawnLocFromName(std::string_view name) {
    return name.empty() ? SegmentSpawnLoc::Anywhere : LevelFile::Member<SegmentSpawnLoc>(name, "a location");
}

void DWSegmentLoader::SetNewEnvironment(const ZubboRunEnvironment* environment) {
    if (!environment) return;
    // Copies the lists but not the segments in them, so a segment that is resting goes on resting.
    // The sorted lists still belong to the former environment; clearing the flag makes the next
    // `AddSegments` rebuild them.
    QNSegmentManager::Segments = *environment;
    QNSegmentManager::HasSortedLists = false;
}
