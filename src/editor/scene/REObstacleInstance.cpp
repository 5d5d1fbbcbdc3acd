/*
 * Shows one obstacle in the scene and lets the user edit it by keys and inspector. Keys and
 * controls write through the setters of Data; meshes, widgets and lines read their values back
 * from it. The main mesh stands at the start of the way, and _Update keeps a second one at the end
 * while the two positions differ. It handles the keys before that second mesh, so the mesh shows
 * the values of the same frame.
 */
#include "editor/scene/REObstacleInstance.h"

#include "editor/scene/REModels.h"
#include "platform/base/Log.h"
#include "platform/gui/Gui.h"
#include "platform/render/Lines.h"
#include "platform/scene/SceneObject.h"

namespace {

constexpr float kQuarterTurn = 90;
const Vec3 kLift(0, RESettings::LineLift, 0);

/// Empty for the changes that come with every frame of a move.
std::string_view LogName(REChange change) {
    switch (change) {
        case REChange::Type: return "OnTypeChanged";
        case REChange::Scale: return "OnScaleChanged";
        case REChange::Speed: return "OnSpeedChanged";
        case REChange::RotationSpeed: return "OnRotationSpeedChanged";
        case REChange::ActivationDistance: return "OnActivationDistanceChanged";
        case REChange::RotationActivationDistance: return "OnRotationActivationDistanceChanged";
        case REChange::AnimationOverride: return "Onanimationchanged";
        case REChange::HitSound: return "onhitsoundchanged";
        case REChange::IdleSound: return "onidlesoundchanged";
        default: return {};
    }
}

/// Shift changes the end alone. Otherwise the start changes, and takes an end that is equal to it along.
template <class Change>
std::pair<Vec3, Vec3> Edited(Vec3 start, Vec3 end, Change change) {
    // For a start of 1 and a change of +0.5, an end of 1 gives 1.5 and 1.5, and an end of 4 gives
    // 1.5 and 4; Shift with that end gives 1 and 4.5. The change can run twice on the start, so it
    // must give the same result both times.
    if (REUtility::ShiftHeld()) return {start, change(end)};
    return {change(start), AreEqual(start, end) ? change(start) : end};
}

void DrawPair(std::string_view noun, REGUIVector3Widget& start, REGUIVector3Widget& end) {
    gui::Space(RESettings::SmallGap);
    REUtility::Label(fmt::format("Start/End {}:", noun));
    for (const auto& [which, widget] : {std::pair("Start", &start), std::pair("End", &end)}) {
        const gui::Scope group = gui::Group(fmt::format("{} {}", which, noun));
        widget->OnDraw();
    }
}

}  // namespace

REObstacleInstance::REObstacleInstance(REBaseInstance& parent, std::shared_ptr<DataType> data)
    : REElementInstance(parent, *data), Data(std::move(data)) {
    // The callbacks hold a plain pointer, not a share of the data. Data is declared before the
    // widgets, so it outlives them.
    m_StartPositionWidget.OnPositionChanged = std::bind_front(&DataType::SetStartPosition, Data.get());
    m_EndPositionWidget.OnPositionChanged = std::bind_front(&DataType::SetEndPosition, Data.get());
    m_StartRotationWidget.OnPositionChanged = std::bind_front(&DataType::SetStartRotation, Data.get());
    m_EndRotationWidget.OnPositionChanged = std::bind_front(&DataType::SetEndRotation, Data.get());
}

std::string REObstacleInstance::_GetHeirarchyName() const {
    return fmt::format("Obstacle: {}", EnumName(Data->ObsType()));
}

// Loads the widgets' own copies. DrawInspector writes what the number widgets return straight to
// the data, so one that was not loaded would put its old value there.
void REObstacleInstance::_UpdateGUIWidgets() {
    const auto show = [](REGUIVector3Widget& widget, Vec3 value) {
        widget.SetPosition(value);
        widget.UpdateStrings();
    };
    show(m_StartPositionWidget, Data->StartPosition());
    show(m_EndPositionWidget, Data->EndPosition());
    show(m_StartRotationWidget, Data->StartRotation());
    show(m_EndRotationWidget, Data->EndRotation());
    m_ActivationDistanceWidget.SetValue(Data->ActivationDistance());
    m_RotationActivationDistanceWidget.SetValue(Data->RotationActivationDistance());
    m_SpeedWidget.SetValue(Data->Speed());
    m_RotationSpeedWidget.SetValue(Data->RotationSpeed());
}

// The values go to the setters on each pass, changed or not. The vector widgets return nothing
// here; their edits arrive through the callbacks bound in the constructor.
void REObstacleInstance::DrawInspector() {
    Data->SetObsType(m_TypeDropDown.Choose("Type:", Data->ObsType()));
    Data->SetHitSound(m_HitSoundDropDown.Choose("Hit Sound:", Data->HitSound()));
    Data->SetIdleSound(m_IdleSoundDropDown.Choose("Idle Sound:", Data->IdleSound()));
    Data->SetAnimationOverride(m_AnimationOverrideDropDown.Choose("Animation Override:", Data->AnimationOverride()));
    gui::Space(RESettings::SmallGap);
    Data->SetActivationDistance(m_ActivationDistanceWidget.OnDraw());
    Data->SetRotationActivationDistance(m_RotationActivationDistanceWidget.OnDraw());
    Data->SetSpeed(m_SpeedWidget.OnDraw());
    Data->SetRotationSpeed(m_RotationSpeedWidget.OnDraw());
    DrawPair("Position", m_StartPositionWidget, m_EndPositionWidget);
    DrawPair("Rotation", m_StartRotationWidget, m_EndRotationWidget);
    DrawRemoveButton("Remove Obstacle from Tile");
    if (gui::Button("Add Coin Set")) Defer([this] { EditorCoinSets.CreateElement(); });
}

SceneObject& REObstacleInstance::BuildMesh() {
    SceneObject& mesh = CreateMesh(REModels::FindObstacle(Data->ObsType(), Theme()));
    m_Bounds = REUtility::CalculateColliderBounds(mesh);
    return mesh;
}

void REObstacleInstance::PlaceMesh() {
    m_Mesh->SetLocalPosition(Data->StartPosition());
    m_Mesh->SetLocalEulerAngles(Data->StartRotation());
    m_Mesh->SetLocalScale(Vec3(Data->Scale()));
}

void REObstacleInstance::OnDataChanged(REChange change) {
    if (!LogName(change).empty()) Log::Info("REObstacleInstance.{}", LogName(change));
    REElementInstance::OnDataChanged(change);
}

void REObstacleInstance::_RemoveFromScene() {
    // The end mesh hangs from the parent of m_Mesh, not from m_Mesh itself, so removing the main
    // mesh would leave it behind.
    DestroyMesh(ObstacleEndMesh);
    REElementInstance::_RemoveFromScene();
}

// DrawBounds starts from here too, so its box moves to the end mesh while Shift is held.
Vec3 REObstacleInstance::_GetWorldPosition() const {
    return ObstacleEndMesh && REUtility::ShiftHeld() ? ObstacleEndMesh->Position()
                                                     : REElementInstance::_GetWorldPosition();
}

void REObstacleInstance::_Update(float seconds) {
    MoveOnKeys(seconds);
    TurnOnKeys(seconds);
    DuplicateOnKey();
    UpdateEndMesh();
}

void REObstacleInstance::MoveOnKeys(float seconds) {
    const auto [start, end] = Edited(Data->StartPosition(), Data->EndPosition(), [seconds](Vec3 position) {
        position += KeyedMovement(seconds);
        // The lane replaces x after the free movement, so a lane key wins over sideways movement
        // in the same frame.
        position.x = KeyedLane(position.x).value_or(position.x);
        return position;
    });
    Data->SetEndPosition(end);
    Data->SetStartPosition(start);
}

void REObstacleInstance::TurnOnKeys(float seconds) {
    // E gives 1, Q gives -1, and both together cancel out. The factor of seconds makes the turn
    // independent of the frame rate.
    const int direction = REUtility::ShortcutHeld(Key::E) - REUtility::ShortcutHeld(Key::Q);
    const Vec3 turn = Axis::Up * (static_cast<float>(direction) * RESettings::ObjectMoveSpeedRot * seconds);
    const auto [start, end] =
        Edited(Data->StartRotation(), Data->EndRotation(), [&](Vec3 angles) { return angles + turn; });
    const int quarters = REUtility::ShortcutPressed(Key::Comma) - REUtility::ShortcutPressed(Key::Period);
    Data->SetEndRotation(end);
    Data->SetStartRotation(start + Axis::Up * (static_cast<float>(quarters) * kQuarterTurn));
}

void REObstacleInstance::UpdateEndMesh() {
    if (!m_Mesh || !Moves()) return DestroyMesh(ObstacleEndMesh);
    if (!ObstacleEndMesh) {
        ObstacleEndMesh = &REModels::CreateLikeness(REModels::FindObstacle(Data->ObsType(), Theme()));
        // Sharing the parent of m_Mesh makes the end position count from the same origin as the
        // start.
        ObstacleEndMesh->SetParentKeepingLocal(m_Mesh->Parent());
    }
    ObstacleEndMesh->SetLocalPosition(Data->EndPosition());
    ObstacleEndMesh->SetLocalEulerAngles(Data->EndRotation());
}

void REObstacleInstance::_OnPostRender() {
    REElementInstance::_OnPostRender();
    if (!m_Mesh) return;
    if (Moves()) {
        // m_Mesh already stands at the start, so its world position serves as it is; the end is
        // stored in the parent's space and must be transformed.
        Lines::Add(m_Mesh->Position() + kLift, m_Mesh->Parent()->TransformPoint(Data->EndPosition()) + kLift,
                   RESettings::LineObstaclePositionColor, RESettings::LineMaterial());
    }
    DrawBounds();
}

void REObstacleInstance::DrawBounds() const {
    constexpr int kCorners = 8;
    // Each bit of a corner's number picks the far side of one axis.
    const auto corner = [this, origin = _GetWorldPosition() + kLift](int number) {
        // Corner 5 is 1 + 4, so it takes x and z from the maximum and y from the minimum.
        return origin + glm::mix(m_Bounds.min, m_Bounds.max, glm::bvec3(number & 1, number & 2, number & 4));
    };
    // An edge runs from a corner whose bit for the axis is clear to the one where it is set, so
    // each is drawn once: 4 per axis, 12 in all. For axis bit 2, corner 5 joins corner 7.
    for (const int axisBit : {1, 2, 4}) {
        for (int number = 0; number < kCorners; ++number) {
            if (!(number & axisBit))
                Lines::Add(corner(number), corner(number | axisBit), RESettings::BoundsColor,
                           RESettings::LineMaterial());
        }
    }
}
