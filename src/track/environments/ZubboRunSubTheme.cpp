/*
 * Turns the tile paths of one stretch into records that the environment draws templates from. The
 * paths come from the asset, `Initialize` adds a record to the manager's `AssetData` for each tile
 * in use, and this component keeps only pointers to them.
 */
#include "track/environments/ZubboRunSubTheme.h"

#include "platform/scene/Schema.h"
#include "track/environments/KelvoEnvironmentManager.h"

REGISTER_COMPONENT(ZubboRunSubTheme);

void ZubboRunSubTheme::Describe(Schema& schema) {
    FIELD(HomeTile);
    FIELD(StartTile);
    FIELD(ResurectTile);
    FIELD(StraightTile1);
    FIELD(StraightTile2);
    FIELD(StraightTile3);
    FIELD(StraightTile4);
    FIELD(StraightTile5);
    FIELD(StraightTile6);
    FIELD(TransitionTileInner);
    FIELD(TransitionTileOuter);
    FIELD(TransitionTilePark);
    FIELD(TransitionTileTunnel);
    FIELD(TransitionTileThemeCity);
    FIELD(TransitionTileThemePark);
    FIELD(TransitionTileThemeSubway);
    FIELD(TransitionTileThemeSuburbs);
    FIELD(availableTransitions);
}

// The pointer is kept for long, so `AssetData` must not move its elements when it grows.
ZubboRunSubTheme::Asset ZubboRunSubTheme::_Asset(enCellTheme theme, const std::string& tile) {
    return &KelvoEnvironmentManager::Instance().AssetData.emplace_back(theme, tile);
}

void ZubboRunSubTheme::Initialize(enCellTheme theme) {
    const auto optional = [theme](const std::string& tile) { return tile.empty() ? nullptr : _Asset(theme, tile); };
    // The RunB and RunC lists are assigned only when their paths are set, so old entries would
    // survive without this. It clears the pointers alone; the records stay with the manager.
    ForgetAssets();
    Start = _Asset(theme, StartTile);
    Resurect = _Asset(theme, ResurectTile);
    Home = optional(HomeTile);
    // The first straight tile always gets a record, as do the start and resurrection tiles.
    RunATiles = {_Asset(theme, StraightTile1)};
    if (!StraightTile2.empty()) RunBTiles = {_Asset(theme, StraightTile2)};
    if (!StraightTile3.empty()) RunCTiles = {_Asset(theme, StraightTile3)};
    TransitionInner = optional(TransitionTileInner);
    TransitionOuter = optional(TransitionTileOuter);
    TransitionPark = optional(TransitionTilePark);
    TransitionTunnel = optional(TransitionTileTunnel);
    TransitionThemeCity = optional(TransitionTileThemeCity);
    TransitionThemePark = optional(TransitionTileThemePark);
    TransitionThemeSubway = optional(TransitionTileThemeSubway);
    TransitionThemeSuburbs = optional(TransitionTileThemeSuburbs);
}
