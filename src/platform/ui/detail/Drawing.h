#pragma once

#include <functional>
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

    /// Starts rendering at once what `Rendered` is asked for while `paint` runs and the atlas does not hold, shared
    /// out in turn among four threads. Meanwhile `Rendered` gives empty sprites and the atlas is left as it is, so
    /// that it later fills in the same order as without this; a rendering asked for later waits until it is done.
    static void RenderAhead(const std::function<void()>& paint);
    /// Drops the renderings started ahead that nobody asked for, once their threads have ended.
    static void ForgetRenderedAhead();
    /// Whether `Rendered` has rendered anything since the last ForgetHasRendered.
    static bool HasRendered();
    static void ForgetHasRendered();

private:
    Bitmap Render(int width, int height) const;

    std::string m_Document;
    Vec2 m_Size{1};
    Vec4 m_Borders{0};
};

}  // namespace ui
