#pragma once

#include <optional>

#include "editor/controls/REGUIVector3Widget.h"
#include "editor/model/REElementData.h"
#include "editor/scene/REBaseInstance.h"

/// Shows one element in one placement of its tile, and follows the element's changes wherever they are made.
class REElementInstance : public REBaseInstance, private REElementListener {
public:
    void _AddToScene(SceneObject* parent, Vec3 position) override;
    void _OnPostRender() override { Parent._OnPostRender(); }
    REBaseInstance* Container() const override { return &Parent; }

    /// The placement or the obstacle that holds it.
    REBaseInstance& Parent;

protected:
    REElementInstance(REBaseInstance& parent, REElementData& data)
        : Parent(parent), m_Subscription(data.Subscribers.Add(*this)) {}

    /// Makes what it is in the scene, as a root at the origin.
    virtual SceneObject& BuildMesh() = 0;
    /// Brings the mesh into line with the data.
    virtual void PlaceMesh() = 0;
    void OnDataChanged(REChange change) override;

    /// The Delete key works as this button does.
    void DrawRemoveButton(std::string_view text);
    /// What the held movement keys ask for in that time.
    static Vec3 KeyedMovement(float seconds);
    /// The lane that a bracket key just pressed leads to from `x`.
    static std::optional<float> KeyedLane(float x);
    void DuplicateOnKey();

private:
    RESubscription m_Subscription;
};

/// An element that stands at one point, which the keys and three fields move.
class REPointInstance : public REElementInstance {
public:
    void _UpdateGUIWidgets() override;
    void _Update(float seconds) override;

protected:
    REPointInstance(REBaseInstance& parent, REPointData& data);

    void PlaceMesh() override { _SetPosition(m_Point.Position()); }
    /// As "(0.0, 0.6, 0.0)".
    std::string PositionText() const;
    void DrawLocationWidget();

private:
    REPointData& m_Point;
    REGUIVector3Widget m_PositionWidget;
};
