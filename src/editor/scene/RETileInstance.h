#pragma once

#include "editor/model/RETileData.h"
#include "editor/scene/REObstacleInstance.h"
#include "editor/scene/REPickupInstance.h"

class RESegmentInstance;

/// One placement of a master tile, loose in the workspace or in a segment, with a child for everything on the tile.
class RETileInstance : public REBaseInstance, private RETileListener {
public:
    explicit RETileInstance(RETileDataPtr tileData) : data(std::move(tileData)) {}

    std::string _GetHeirarchyName() const override { return data->Name; }
    void _AddToScene(SceneObject* parent, Vec3 position) override;
    /// Without the portals.
    int _GetPolyCountIncludingChildren() const override;
    /// The floor grid.
    void _OnPostRender() override;
    REBaseInstance* Container() const override;
    void _SetDirty() override { data->SetIsDirty(true); }

    /// For this placement's segment, if it has one.
    std::string GetResourcePathFromType(enCellType type) const;
    /// Triangles by what they belong to, as the inspector lists them.
    std::vector<std::pair<std::string, int>> PolyCounts() const;

    const RETileDataPtr data;
    /// None for a loose placement.
    RESegmentInstance* CurrentParent = nullptr;
    REChildList<REPowerupInstance> EditorPowerups{*this, data->Powerups};
    REChildList<REObstacleInstance> EditorObstacles{*this, data->Obstacles};
    REChildList<RECoinInstance> EditorCoins{*this, data->CoinData};
    REChildList<RECoinSetInstance> EditorCoinSets{*this, data->CoinSetData};
    REChildList<RECoinCurveInstance> EditorCoinCurves{*this, data->CoinCurveData};
    REChildList<REPortalInstance> EditorPortals{*this, data->Portals};

private:
    void OnTileTypeChanged(enCellType type) override;
    bool CanExpand() const override { return true; }
    std::string_view InspectorName() const override { return "Tile Inspector"; }
    void DrawInspector() override;
    void DrawNameWidget();
    void DrawPolyCountsWidget();
    void DrawButtonsWidget();
    template <class Instance>
    void DrawAddButton(std::string_view text, REChildList<Instance>& list);
    void SelectChildObject(REBaseInstance& newObj);

    RESubscription m_Subscription = data->SubscribedTiles.Add(*this);
    GUIPopup m_TypeDropDown;
    Vec2 m_PolyCountsScrollVector;
};
