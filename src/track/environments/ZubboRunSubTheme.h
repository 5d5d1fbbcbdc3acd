#pragma once

#include <string>
#include <vector>

#include "core/TrackEnums.h"
#include "platform/scene/Component.h"

class KelvoEnvironmentAssetData;

/// The records through which a sub-theme's templates are handed out. `KelvoEnvironmentManager` owns them.
struct SubThemeAssets {
    /// None for a tile that is left out.
    using Asset = const KelvoEnvironmentAssetData*;

    Asset Home{}, Start{}, Resurect{};
    Asset TransitionInner{}, TransitionOuter{}, TransitionPark{}, TransitionTunnel{};
    Asset TransitionThemeCity{}, TransitionThemePark{}, TransitionThemeSubway{}, TransitionThemeSuburbs{};
    std::vector<Asset> RunATiles, RunBTiles, RunCTiles;
};

/// The cell models of one stretch of an environment.
class ZubboRunSubTheme : public Component, public SubThemeAssets {
public:
    void Describe(Schema& schema) override;

    /// Makes the records of the templates.
    void Initialize(enCellTheme theme);
    void ForgetAssets() { static_cast<SubThemeAssets&>(*this) = {}; }
    static Asset _Asset(enCellTheme theme, const std::string& tile);

    // The paths of the templates, which are read only while their environment is in use; empty for none.
    std::string HomeTile, StartTile, ResurectTile;
    /// For RunA, RunB and RunC cells; the last three are spares.
    std::string StraightTile1, StraightTile2, StraightTile3, StraightTile4, StraightTile5, StraightTile6;
    /// From here into another stretch.
    std::string TransitionTileInner, TransitionTileOuter, TransitionTilePark, TransitionTileTunnel;
    /// From a tunnel into another environment.
    std::string TransitionTileThemeCity, TransitionTileThemePark, TransitionTileThemeSubway, TransitionTileThemeSuburbs;
    /// The stretches that can follow this one.
    std::vector<enCellSubTheme> availableTransitions;
};
