/*
 * Builds the meshes and draws the inspectors of single coins, coin sets and coin curves. A row
 * puts an empty root in the scene, and `PlaceMesh` then hangs one coin under it for each position
 * the data gives. The inspectors write their fields back to the data on each pass, so
 * `_UpdateGUIWidgets` has to refill them after a change made elsewhere, or the old field values
 * would overwrite it.
 */
#include "editor/scene/RECoinInstances.h"

#include "editor/model/RERecord.h"
#include "editor/scene/REModels.h"
#include "platform/base/Log.h"
#include "platform/gui/Gui.h"
#include "platform/scene/Scene.h"

SceneObject& RECoinInstance::BuildMesh() {
    Log::Info("RECoinInstance._AddToScene");
    return CreateMesh(REModels::Find("Editor/mesh_pickup_coin"));
}

void RECoinInstance::DrawInspector() {
    DrawLocationWidget();
    DrawRemoveButton("Remove Coin from Tile");
}

SceneObject& RECoinRowInstance::BuildMesh() {
    // The old coins belong to the root that `_AddToScene` has just taken down. Kept here, they
    // would count as present and the new root would get none.
    CoinMeshes.clear();
    return Scene::Create("Coins");
}

void RECoinRowInstance::PlaceMesh() {
    // A row counts as this many coins towards the polygon limits, however long it is.
    constexpr int kCoinsCounted = 4;
    const std::vector<Vec3>& places = m_Row.CoinPositions();
    for (; CoinMeshes.size() > places.size(); CoinMeshes.pop_back()) DestroyMesh(CoinMeshes.back());
    while (CoinMeshes.size() < places.size()) {
        CoinMeshes.emplace_back(&CreateMesh(REModels::Find("Powerups/mesh_pickup_coin")))
            ->SetParentKeepingLocal(m_Mesh);
    }
    // The root stays at its parent's origin, so these positions carry the row's whole offset.
    for (std::size_t i = 0; i < places.size(); ++i) CoinMeshes[i]->SetLocalPosition(places[i]);
    _PolyCount = places.empty() ? 0 : kCoinsCounted * REUtility::CalculateObjectTriangleCount(*CoinMeshes.front());
}

Vec3 RECoinRowInstance::_GetWorldPosition() const {
    // Also keeps the division below from meeting a count of zero.
    if (!m_Mesh || CoinMeshes.empty()) return Parent._GetWorldPosition();
    Vec3 sum;
    // An average, not the midpoint of the ends: coins at z 0, 3 and 9 give 4.
    for (const SceneObject* coin : CoinMeshes) sum += coin->Position();
    return sum / static_cast<float>(CoinMeshes.size());
}

void RECoinSetInstance::_UpdateGUIWidgets() {
    RECoinRowInstance::_UpdateGUIWidgets();
    m_XOffsetArea.SetValue(Data->XOffset());
    m_YOffsetArea.SetValue(Data->YOffset());
    m_ZOffsetArea.SetValue(Data->ZOffset());
    m_CoinNumOffset.SetValue(static_cast<float>(Data->CoinNumOffset()));
}

void RECoinSetInstance::DrawInspector() {
    DrawLocationWidget();
    gui::Space(RESettings::SmallGap);
    Data->SetCurved(gui::Toggle("Curved", Data->Curved()));
    gui::Space(RESettings::SmallGap);
    Data->SetXOffset(m_XOffsetArea.OnDraw());
    Data->SetYOffset(m_YOffsetArea.OnDraw());
    Data->SetZOffset(m_ZOffsetArea.OnDraw());
    Data->SetCoinNumOffset(ToWholeNumber(m_CoinNumOffset.OnDraw()));
    DrawRemoveButton("Remove Coin");
}

void RECoinCurveInstance::_UpdateGUIWidgets() {
    RECoinRowInstance::_UpdateGUIWidgets();
    m_CurrentSpeed.SetValue(Data->CurrentSpeed());
    m_MinCoin.SetValue(static_cast<float>(Data->MinCoins()));
    m_MaxCoin.SetValue(static_cast<float>(Data->MaxCoins()));
}

void RECoinCurveInstance::DrawInspector() {
    DrawLocationWidget();
    gui::Space(RESettings::Gap);
    Data->SetCurrentSpeed(m_CurrentSpeed.OnDraw());
    Data->SetMinCoins(ToWholeNumber(m_MinCoin.OnDraw()));
    Data->SetMaxCoins(ToWholeNumber(m_MaxCoin.OnDraw()));
    gui::Space(RESettings::SmallGap);
    // Takes the present value from the data, so `_UpdateGUIWidgets` has nothing to fill for it.
    Data->SetJumpType(m_JumpTypeDropdown.Choose("Type Of Jump:", Data->JumpType()));
    gui::Space(RESettings::SmallGap);
    Data->SetFromCenter(gui::Toggle("From Center", Data->FromCenter()));
    DrawRemoveButton("Remove Coin");
}
