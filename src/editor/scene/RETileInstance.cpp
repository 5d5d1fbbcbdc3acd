/*
 * Puts one placement of a tile into the scene and draws its floor grid and inspector. The tile's
 * data may be shared, so the placement subscribes to it, and a change of type comes back through
 * OnTileTypeChanged, which builds the mesh anew. Triangle counts are taken when the mesh is built
 * and only added up afterwards. The inspector's buttons hand their changes to Defer, so the lists
 * are not altered halfway through a draw.
 */
#include "editor/scene/RETileInstance.h"

#include "core/GameConstants.h"
#include "editor/REMain.h"
#include "editor/scene/REModels.h"
#include "editor/scene/RESegmentInstance.h"
#include "platform/gui/Gui.h"
#include "platform/input/Input.h"
#include "platform/render/Lines.h"
#include "platform/scene/SceneObject.h"

REBaseInstance* RETileInstance::Container() const {
    return CurrentParent;
}

// The segment's theme and location take part in the choice, so CurrentParent must be set before
// _AddToScene asks for the path. A loose placement passes no setting.
std::string RETileInstance::GetResourcePathFromType(enCellType type) const {
    if (!CurrentParent) return REModels::TilePath(type, std::nullopt);
    return REModels::TilePath(type, REModels::Setting{CurrentParent->CellTheme(), CurrentParent->SegmentLocation()});
}

void RETileInstance::_AddToScene(SceneObject* parent, Vec3 position) {
    // Adding again is how a placement is rebuilt, so the earlier mesh has to go first or two would
    // stand in one place.
    _RemoveFromScene();
    m_Mesh = &CreateMesh(REModels::Find(GetResourcePathFromType(data->Type())));
    // Counted before the children are added, so that _PolyCount is the tile's own mesh; their
    // counts are summed separately.
    _PolyCount = REUtility::CalculateObjectTriangleCount(*m_Mesh);
    m_Mesh->SetParentKeepingLocal(parent);
    _SetPosition(position);
    AddChildrenToScene();
}

void RETileInstance::OnTileTypeChanged(enCellType) {
    // The parent and position are read from the old mesh before the call, which then removes that
    // mesh. A placement that is not in the scene has nothing to rebuild.
    if (m_Mesh) _AddToScene(m_Mesh->Parent(), m_Mesh->LocalPosition());
}

int RETileInstance::_GetPolyCountIncludingChildren() const {
    return _PolyCount + EditorPowerups.PolyCount() + EditorObstacles.PolyCount() + EditorCoins.PolyCount() +
           EditorCoinSets.PolyCount() + EditorCoinCurves.PolyCount();
}

std::vector<std::pair<std::string, int>> RETileInstance::PolyCounts() const {
    std::vector<std::pair<std::string, int>> counts{{"Scenery", _PolyCount}};
    // Adds to the row of that name, or appends one at zero first, so rows keep the order in which
    // they first came up. Two obstacles of one type with 120 and 80 triangles give a single row of
    // 200.
    const auto add = [&](std::string_view key, int triangles) {
        const auto known = std::ranges::find_if(counts, [&](const auto& count) { return count.first == key; });
        (known == counts.end() ? counts.emplace_back(key, 0) : *known).second += triangles;
    };
    if (EditorCoinSets.Count() + EditorCoinCurves.Count() > 0) {
        add("Coins", EditorCoinSets.PolyCount() + EditorCoinCurves.PolyCount());
    }
    for (int index = 0; index < EditorObstacles.Count(); ++index) {
        add(EnumName(EditorObstacles.At(index).Data->ObsType()), EditorObstacles.At(index)._PolyCount);
    }
    if (EditorPowerups.Count() > 0) add("Powerups", EditorPowerups.PolyCount());
    return counts;
}

void RETileInstance::_OnPostRender() {
    if (!m_Mesh) return;
    constexpr float kSide = GameConstants::CellSpacing;
    const Vec3 corner = m_Mesh->Position() + Vec3(-kSide / 2, RESettings::LineLift, -kSide / 2);
    // The lower bound keeps a grid step of zero from making the loop below endless.
    const float step = std::max(RESettings::Gridstep, EditorTestRun::GridStepMin);
    // The far edges get no line: with a side of 10 and a step of 2.5, lines start at 0, 2.5, 5 and
    // 7.5.
    for (float along = 0; along < kSide; along += step) {
        Lines::Add(corner + Vec3(along, 0, 0), corner + Vec3(along, 0, kSide), RESettings::GridColor,
                   RESettings::LineMaterial());
        Lines::Add(corner + Vec3(0, 0, along), corner + Vec3(kSide, 0, along), RESettings::GridColor,
                   RESettings::LineMaterial());
    }
}

void RETileInstance::DrawInspector() {
    DrawNameWidget();
    gui::Space(RESettings::Gap);
    DrawPolyCountsWidget();
    gui::Space(RESettings::Gap);
    data->SetType(m_TypeDropDown.Choose("Type:", data->Type()));
    gui::Space(RESettings::Gap);
    DrawButtonsWidget();
}

void RETileInstance::DrawNameWidget() {
    REUtility::Label(data->Name, RESettings::LabelSelectedStyle());
    const gui::Scope row = gui::Row();
    REUtility::Label(fmt::format("Polys: {}", _GetPolyCountIncludingChildren()));
    DrawRenameButton(data->Name, true);
}

void RETileInstance::DrawPolyCountsWidget() {
    // Of one height whatever it lists, so that a line added by an element leaves the buttons below where they were,
    // under the pointer of a quick second click. Every shipped tile's breakdown fits.
    constexpr int kLinesInSight = 8;
    const gui::Scope box = gui::ScrollBox(m_PolyCountsScrollVector, gui::ScrollBoxHeight(kLinesInSight));
    for (const auto& [part, triangles] : PolyCounts()) REUtility::Label(fmt::format("{}: {}", part, triangles));
}

template <class Instance>
void RETileInstance::DrawAddButton(std::string_view text, REChildList<Instance>& list) {
    if (!gui::Button(text)) return;
    // The list can be captured by reference because the callers pass members of this same tile.
    // Shift is read when the action runs, not at the click.
    Defer([this, &list] {
        Instance& child = list.CreateElement();
        if (REUtility::ShiftHeld()) SelectChildObject(child);
    });
}

// Expanding shows the new child in the hierarchy; selecting it takes the modifier key as well.
void RETileInstance::SelectChildObject(REBaseInstance& newObj) {
    _Expanded = true;
    if (Input::KeyHeld(RESettings::CreateAndSelectModifier)) newObj._OnClickedInHeirarchy();
}

void RETileInstance::DrawButtonsWidget() {
    {
        // The row lasts as long as `row` does, so the braces end it before the next pair of
        // buttons.
        const gui::Scope row = gui::Row(2);
        DrawAddButton("+ Powerup", EditorPowerups);
        DrawAddButton("+ Obstacle", EditorObstacles);
    }
    {
        const gui::Scope row = gui::Row(2);
        DrawAddButton("+ Coin Set", EditorCoinSets);
        DrawAddButton("+ Coin Curve", EditorCoinCurves);
    }
    gui::Space(RESettings::Gap);
    // The button is tested before CurrentParent so that it is drawn for a loose placement too,
    // where a click does nothing.
    if (gui::Button("Move Up List") && CurrentParent) Defer([this] { CurrentParent->MoveTileUpList(*this); });
    if (gui::Button("Move Down List") && CurrentParent) Defer([this] { CurrentParent->MoveTileDownList(*this); });
    gui::Space(RESettings::LargeGap);
    if (CurrentParent) {
        if (gui::Button("Remove Tile From Segment")) Defer([this] { CurrentParent->RemoveTileFromList(*this); });
    } else if (gui::Button("Remove Tile From Workspace")) {
        Defer([this] { REMain::Instance->RemoveFromWorkspace(*this); });
    }
}
