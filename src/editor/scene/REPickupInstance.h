/*
 * Declares one template that serves as the scene instance of both power-ups and portals, with its
 * larger methods built once in the .cpp file and linked from elsewhere.
 */
#pragma once

#include "editor/controls/GUIPopup.h"
#include "editor/model/REPickupData.h"
#include "editor/scene/REElementInstance.h"

std::string_view GetPowerupPrefabStringFromType(PowerUpType type);
std::string_view GetPortalPrefabStringFromType(PortalType type);

/// A power-up or a portal on a placement of a tile.
template <class Kind>
class REPickupInstance : public REPointInstance {
public:
    using DataType = REPickupData<Kind>;

    // The base reads *data before the member initialiser moves the pointer away, as bases are
    // built first.
    REPickupInstance(REBaseInstance& parent, std::shared_ptr<DataType> data)
        : REPointInstance(parent, *data), Data(std::move(data)) {}

    std::string _GetHeirarchyName() const override;
    void _UpdateGUIWidgets() override;
    void _RemoveFromScene() override;

    const std::shared_ptr<DataType> Data;

private:
    static constexpr bool kIsPortal = std::is_same_v<Kind, PortalType>;
    static constexpr std::string_view kNoun = kIsPortal ? "Portal" : "Powerup";

    SceneObject& BuildMesh() override;
    std::string_view InspectorName() const override { return "Powerup Inspector"; }
    void DrawInspector() override;
    void DrawSpawnChanceWidget();

    GUIPopup m_TypeDropDown;
    // Kept between passes, so that unfinished typing is not lost.
    std::string m_SpawnChanceStr = "0";
};

using REPowerupInstance = REPickupInstance<PowerUpType>;
using REPortalInstance = REPickupInstance<PortalType>;

// Stops including files from instantiating the template themselves; must match the instantiations
// in the .cpp file.
extern template class REPickupInstance<PowerUpType>;
extern template class REPickupInstance<PortalType>;
