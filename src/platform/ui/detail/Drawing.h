#pragma once

#include <string>

#include "platform/ui/detail/Atlas.h"

namespace ui {

/// An SVG resource, rendered at whatever size it is shown.
class Drawing {
public:
    /// None for a texture that is no SVG. A malformed one is logged once and shows nothing.
    static const Drawing* Of(const Texture& texture);

    explicit Drawing(const std::string& path);

    /// Canvas units.
    Vec2 Size() const { return m_Size; }
    /// A nine-slice's left, bottom, right and top borders in canvas units.
    Vec4 Borders() const { return m_Borders; }
    bool IsSliced() const { return m_Borders != Vec4(0); }
    /// `scale` is pixels a unit.
    Sprite Rendered(float scale) const;

private:
    std::string m_Document;
    Vec2 m_Size{1};
    Vec4 m_Borders{0};
};

}  // namespace ui
