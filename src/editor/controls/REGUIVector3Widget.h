#pragma once

#include <array>
#include <functional>

#include "editor/controls/REGUIFloatWidget.h"

/// The three number fields of a position or a rotation, in one row.
class REGUIVector3Widget {
public:
    Vec3 Position() const { return m_Position; }
    /// The one that is shown already leaves the texts alone.
    void SetPosition(Vec3 position);
    void UpdateStrings();
    void OnDraw();
    void SendOnPositionChanged(Vec3 position) const;

    /// Called with the whole vector for each component that the user changes.
    std::function<void(Vec3)> OnPositionChanged;

private:
    std::array<REGUIFloatWidget, 3> m_Fields{REGUIFloatWidget("X"), REGUIFloatWidget("Y"), REGUIFloatWidget("Z")};
    Vec3 m_Position;
};
