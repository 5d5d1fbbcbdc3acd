/*
 * Puts an element's mesh under its parent's and lets keys and fields move the element. Edits go to
 * the shared data, not to the mesh; the data then calls `OnDataChanged` in the instances that
 * subscribed, which place or rebuild their own meshes.
 */
#include "editor/scene/REElementInstance.h"

#include <fmt/format.h>

#include "core/GameConstants.h"
#include "editor/RESettings.h"
#include "platform/gui/Gui.h"
#include "platform/scene/SceneObject.h"
#include "platform/text/Numbers.h"

void REElementInstance::_AddToScene(SceneObject*, Vec3) {
    _RemoveFromScene();
    SceneObject* parent = Parent.GetCurrentTransform();
    if (!parent) return;
    m_Mesh = &BuildMesh();
    // Counted before the children are added, so it covers this element's own mesh, and before
    // `PlaceMesh`, where a coin row sets its own count.
    _PolyCount = REUtility::CalculateObjectTriangleCount(*m_Mesh);
    m_Mesh->SetParentKeepingLocal(parent);
    PlaceMesh();
    AddChildrenToScene();
}

void REElementInstance::OnDataChanged(REChange change) {
    // A new type needs another mesh; any other change just places the present one anew.
    if (m_Mesh) change == REChange::Type ? _AddToScene(nullptr, {}) : PlaceMesh();
    if (_Selected) _UpdateGUIWidgets();
}

void REElementInstance::DrawRemoveButton(std::string_view text) {
    gui::Space(RESettings::SmallGap);
    if (gui::Button(text) || REUtility::ShortcutPressed(Key::Delete)) Parent.RemoveChild(*this);
}

Vec3 REElementInstance::KeyedMovement(float seconds) {
    const auto held = REUtility::ShortcutHeld;
    // Opposite keys cancel out. D with the command key duplicates, so it must not move the element
    // as well.
    const Vec3 direction((held(Key::D) && !REUtility::CommandControlHeld()) - held(Key::A), held(Key::R) - held(Key::F),
                         held(Key::W) - held(Key::S));
    return direction * seconds *
           Vec3(RESettings::ObjectMoveSpeedX, RESettings::ObjectMoveSpeedY, RESettings::ObjectMoveSpeedZ);
}

std::optional<float> REElementInstance::KeyedLane(float x) {
    // The lanes lie at -TiltRange, 0 and TiltRange. From 0.3 the left bracket gives 0, and the
    // next press gives -TiltRange.
    if (REUtility::ShortcutPressed(Key::LeftBracket)) return x > 0 ? 0 : -GameConstants::TiltRange;
    if (REUtility::ShortcutPressed(Key::RightBracket)) return x < 0 ? 0 : GameConstants::TiltRange;
    return std::nullopt;
}

void REElementInstance::DuplicateOnKey() {
    if (REUtility::ShortcutPressed(Key::D) && REUtility::CommandControlHeld()) Parent.Duplicate(*this);
}

REPointInstance::REPointInstance(REBaseInstance& parent, REPointData& data)
    : REElementInstance(parent, data), m_Point(data) {
    m_PositionWidget.OnPositionChanged = std::bind_front(&REPointData::SetPosition, &data);
}

void REPointInstance::_UpdateGUIWidgets() {
    m_PositionWidget.SetPosition(m_Point.Position());
    m_PositionWidget.UpdateStrings();
}

void REPointInstance::_Update(float seconds) {
    Vec3 position = m_Point.Position() + KeyedMovement(seconds);
    position.x = KeyedLane(position.x).value_or(position.x);
    m_Point.SetPosition(position);
    // Comes last, so that the copy starts from the position just set.
    DuplicateOnKey();
}

std::string REPointInstance::PositionText() const {
    const Vec3 at = m_Point.Position();
    return fmt::format("({}, {}, {})", Numbers::Fixed(at.x, 1), Numbers::Fixed(at.y, 1), Numbers::Fixed(at.z, 1));
}

void REPointInstance::DrawLocationWidget() {
    REUtility::Label("Position:");
    m_PositionWidget.OnDraw();
}
