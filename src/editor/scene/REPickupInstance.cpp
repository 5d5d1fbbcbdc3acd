/*
 * Implements one pickup template for both power-ups and portals. The kind picks the model path,
 * the words shown and whether the spawn chance controls are drawn; the rest is shared. The spawn
 * chance is edited as text and reaches the data only when that text parses.
 */
#include "editor/scene/REPickupInstance.h"

#include "editor/RESettings.h"
#include "editor/scene/REModels.h"
#include "platform/base/Log.h"
#include "platform/gui/Gui.h"
#include "platform/text/Numbers.h"

std::string_view GetPowerupPrefabStringFromType(PowerUpType type) {
    switch (type) {
        case PowerUpType::CoinMultiplier: return "Editor/Powerups/mesh_pickup_multiplier";
        case PowerUpType::Magnet: return "Editor/Powerups/mesh_pickup_magnet";
        case PowerUpType::DailyTaskLetter: return "Editor/Powerups/mesh_pickup_invincible";
        default: return "Editor/Powerups/mesh_pickup_slowtime";
    }
}

std::string_view GetPortalPrefabStringFromType(PortalType type) {
    switch (type) {
        case PortalType::Future: return "Portals/Future_Gate";
        case PortalType::WildWest: return "Portals/West_Gate";
        case PortalType::Island: return "Portals/Island_Gate";
        case PortalType::Arctic: return "Portals/Arctic_Gate";
        default: return "Portals/City_Gate";
    }
}

template <class Kind>
std::string REPickupInstance<Kind>::_GetHeirarchyName() const {
    return fmt::format("{}: {}", kNoun, EnumName(Data->PowType()));
}

template <class Kind>
void REPickupInstance<Kind>::_UpdateGUIWidgets() {
    REPointInstance::_UpdateGUIWidgets();
    // Must be loaded before the inspector is drawn, which parses this text and writes the number
    // back to the data.
    m_SpawnChanceStr = Numbers::Shortest(Data->SpawnChance());
}

template <class Kind>
void REPickupInstance<Kind>::_RemoveFromScene() {
    if (m_Mesh) Log::Info("Destroying {}Mesh", kNoun);
    REPointInstance::_RemoveFromScene();
}

template <class Kind>
SceneObject& REPickupInstance<Kind>::BuildMesh() {
    Log::Info("SetMeshFromType [{}]", EnumName(Data->PowType()));
    Log::Info("Parenting {}Mesh to {}", kNoun, Parent._GetHeirarchyName());
    // Settled at compile time, because each path function takes only its own enum and the other
    // call would not compile.
    if constexpr (kIsPortal) {
        return CreateMesh(REModels::Find(GetPortalPrefabStringFromType(Data->PowType())));
    } else {
        return CreateMesh(REModels::Find(GetPowerupPrefabStringFromType(Data->PowType())));
    }
}

template <class Kind>
void REPickupInstance<Kind>::DrawInspector() {
    Data->SetPowType(m_TypeDropDown.Choose("Type:", Data->PowType()));
    // An ordinary if, so the branch is compiled for portals as well and their data must have these
    // setters too.
    if (!kIsPortal) {
        gui::Space(RESettings::SmallGap);
        DrawSpawnChanceWidget();
        gui::Space(RESettings::SmallGap);
        Data->SetUseGlobalChance(gui::Toggle("Use Global Spawn Chance", Data->UseGlobalChance()));
    }
    gui::Space(RESettings::SmallGap);
    DrawLocationWidget();
    DrawRemoveButton(fmt::format("Remove {} from Tile", kNoun));
}

template <class Kind>
void REPickupInstance<Kind>::DrawSpawnChanceWidget() {
    constexpr std::string_view kLabel = "Spawn Chance (%):";
    const gui::Scope row = gui::Row();
    REUtility::Label(kLabel);
    gui::AlignRight(RESettings::NumberFieldWidth);
    gui::TextField(kLabel, m_SpawnChanceStr);
    // Text that does not parse leaves the last chance in the data and stays in the field for
    // further typing.
    if (const std::optional<float> chance = Numbers::ParseFloat(m_SpawnChanceStr)) Data->SetSpawnChance(*chance);
}

// The member definitions above are visible in this file alone, so a new kind needs a line here and
// its extern twin in the header.
template class REPickupInstance<PowerUpType>;
template class REPickupInstance<PortalType>;
