#pragma once

#include "editor/controls/GUIPopup.h"
#include "editor/model/RECoinCurveData.h"
#include "editor/model/RECoinData.h"
#include "editor/model/RECoinSetData.h"
#include "editor/scene/REElementInstance.h"

/// A single coin on a placement of a tile.
class RECoinInstance : public REPointInstance {
public:
    using DataType = RECoinData;

    RECoinInstance(REBaseInstance& parent, std::shared_ptr<DataType> data)
        : REPointInstance(parent, *data), Data(std::move(data)) {}

    std::string _GetHeirarchyName() const override { return "Coin " + PositionText(); }

    const std::shared_ptr<DataType> Data;

private:
    SceneObject& BuildMesh() override;
    std::string_view InspectorName() const override { return "Coin Inspector"; }
    void DrawInspector() override;
};

/// What a coin set and a coin curve share: one coin mesh for each place of the row.
class RECoinRowInstance : public REPointInstance {
public:
    /// The middle of its coins.
    Vec3 _GetWorldPosition() const override;

protected:
    RECoinRowInstance(REBaseInstance& parent, RECoinRowData& data) : REPointInstance(parent, data), m_Row(data) {}

private:
    SceneObject& BuildMesh() override;
    void PlaceMesh() override;
    std::string_view InspectorName() const override { return "Coin Set Inspector"; }

    const RECoinRowData& m_Row;
    std::vector<Ref<SceneObject>> CoinMeshes;
};

/// A coin set on a placement of a tile or on an obstacle.
class RECoinSetInstance : public RECoinRowInstance {
public:
    using DataType = RECoinSetData;

    RECoinSetInstance(REBaseInstance& parent, std::shared_ptr<DataType> data)
        : RECoinRowInstance(parent, *data), Data(std::move(data)) {}

    std::string _GetHeirarchyName() const override { return "Coin Set " + PositionText(); }
    void _UpdateGUIWidgets() override;

    const std::shared_ptr<DataType> Data;

private:
    void DrawInspector() override;

    REGUIFloatWidget m_XOffsetArea{"X Offset"};
    REGUIFloatWidget m_YOffsetArea{"Y Offset"};
    REGUIFloatWidget m_ZOffsetArea{"Z Offset"};
    REGUIFloatWidget m_CoinNumOffset{"Coin Num Offset"};
};

/// A coin curve on a placement of a tile.
class RECoinCurveInstance : public RECoinRowInstance {
public:
    using DataType = RECoinCurveData;

    RECoinCurveInstance(REBaseInstance& parent, std::shared_ptr<DataType> data)
        : RECoinRowInstance(parent, *data), Data(std::move(data)) {}

    std::string _GetHeirarchyName() const override { return "Coin Curve " + PositionText(); }
    void _UpdateGUIWidgets() override;

    const std::shared_ptr<DataType> Data;

private:
    void DrawInspector() override;

    REGUIFloatWidget m_CurrentSpeed{"Current Speed"};
    REGUIFloatWidget m_MinCoin{"Min Coins"};
    REGUIFloatWidget m_MaxCoin{"Max Coins"};
    GUIPopup m_JumpTypeDropdown;
};
