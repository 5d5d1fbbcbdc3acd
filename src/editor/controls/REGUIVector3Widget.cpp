/*
 * Joins three number fields into one vector: a position set from outside refills the texts, and a
 * number typed by the user goes out through the callback.
 */
#include "editor/controls/REGUIVector3Widget.h"

#include "editor/RESettings.h"
#include "editor/model/REElementData.h"
#include "platform/gui/Gui.h"

void REGUIVector3Widget::SetPosition(Vec3 position) {
    // Without this, a caller that sets the same position every frame would overwrite the text
    // being typed.
    if (AreEqual(m_Position, position)) return;
    m_Position = position;
    UpdateStrings();
}

void REGUIVector3Widget::UpdateStrings() {
    for (int axis = 0; axis < Vec3::length(); ++axis) m_Fields[axis].SetValue(m_Position[axis]);
}

void REGUIVector3Widget::OnDraw() {
    const gui::Scope row = gui::Row();
    for (int axis = 0; axis < Vec3::length(); ++axis) {
        if (axis > 0) gui::Space(RESettings::Gap);
        const float value = m_Fields[axis].OnDrawInRow();
        // The component is stored before the comparison, so the callback gets a vector that
        // already holds the new value.
        if (std::exchange(m_Position[axis], value) != value) SendOnPositionChanged(m_Position);
    }
}

void REGUIVector3Widget::SendOnPositionChanged(Vec3 position) const {
    if (OnPositionChanged) OnPositionChanged(position);
}
