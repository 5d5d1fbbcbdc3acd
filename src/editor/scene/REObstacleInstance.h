#pragma once

#include "editor/model/REObstacleData.h"
#include "editor/scene/REChildList.h"
#include "editor/scene/RECoinInstances.h"

/// An obstacle on a placement of a tile, with the coin sets that ride on it. While it is selected it shows its bounds
/// and, if it moves, its way and a second mesh at the end of it.
class REObstacleInstance : public REElementInstance {
public:
    using DataType = REObstacleData;

    REObstacleInstance(REBaseInstance& parent, std::shared_ptr<DataType> data);

    std::string _GetHeirarchyName() const override;
    void _UpdateGUIWidgets() override;
    void _OnLostFocusInHeirarchy() override { DestroyMesh(ObstacleEndMesh); }
    void _RemoveFromScene() override;
    /// With Shift held, the end of its way.
    Vec3 _GetWorldPosition() const override;
    void _OnPostRender() override;
    void _Update(float seconds) override;

    const std::shared_ptr<DataType> Data;
    REChildList<RECoinSetInstance> EditorCoinSets{*this, Data->CoinSetData};
    Ref<SceneObject> ObstacleEndMesh;

private:
    SceneObject& BuildMesh() override;
    void PlaceMesh() override;
    void OnDataChanged(REChange change) override;
    bool CanExpand() const override { return EditorCoinSets.Count() > 0; }
    std::string_view InspectorName() const override { return "Obstacle Inspector"; }
    void DrawInspector() override;

    bool Moves() const { return !AreEqual(Data->StartPosition(), Data->EndPosition()); }
    void MoveOnKeys(float seconds);
    void TurnOnKeys(float seconds);
    void UpdateEndMesh();
    void DrawBounds() const;

    /// In the model's own space.
    Bounds m_Bounds;
    GUIPopup m_TypeDropDown, m_HitSoundDropDown, m_IdleSoundDropDown, m_AnimationOverrideDropDown;
    REGUIFloatWidget m_ActivationDistanceWidget{"Activation Distance"};
    REGUIFloatWidget m_RotationActivationDistanceWidget{"Rotation Activation Distance"};
    REGUIFloatWidget m_SpeedWidget{"Speed"};
    REGUIFloatWidget m_RotationSpeedWidget{"Rotation Speed"};
    REGUIVector3Widget m_StartPositionWidget, m_EndPositionWidget, m_StartRotationWidget, m_EndRotationWidget;
};
