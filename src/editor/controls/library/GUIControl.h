#pragma once

#include <memory>
#include <vector>

#include "platform/math/Math.h"

/// Which of the screen's multipliers a rectangle that was laid out for 640 by 960 is scaled by.
enum class DWScaleType { Width, Height, Both, NoScale };

/// The base and container of the retained-mode controls, which keep their place and state between frames. Their owner
/// calls `OnUpdate` once a frame and `OnDraw` in the GUI pass, with the same container. Rectangles are pixels from the
/// top left.
class GUIControl {
public:
    // A button's bounce: scale a second, and what each update adds to that.
    static constexpr float ScaleDefaultVelocity = 1;
    static constexpr float ScaleGravity = 0.4f;
    /// Set by a button under the mouse; the owner clears it.
    static inline bool IsMouseOverLink = false;

    virtual ~GUIControl() = default;

    static Rectangle ScaleRectByScaleType(Rectangle area, DWScaleType type);

    bool Active() const { return _Active; }
    void SetActive(bool active);
    void SetActiveRecursively(bool active);
    template <class Control>
    std::shared_ptr<Control> AddChild(std::shared_ptr<Control> child) {
        Children.push_back(child);
        return child;
    }

    virtual void OnUpdate(Rectangle container) { OnUpdate(container, Anchor); }
    virtual void OnUpdate(Rectangle container, Vec2 anchor);
    /// Draws the children that the last update saw.
    virtual void OnDraw(Rectangle container);
    virtual void OnActivated() {}

    std::vector<std::shared_ptr<GUIControl>> Children;
    /// Where it sits in the free space of its container, from 0 to 1 on each axis.
    Vec2 Anchor;
    /// On the screen.
    Rectangle m_DrawRectangle;
    /// Its offset inside the container and its size.
    Rectangle m_ControlRectangle;

protected:
    /// For constructors: takes the authored rectangle and is placed in it for the time being.
    void Init(Rectangle drawRect, DWScaleType scaleType, Vec2 anchor = {});
    void Place(Rectangle container, Vec2 anchor);
    bool OverlapsHorizontally(Rectangle container) const;

private:
    std::size_t m_ChildrenCount = 0;
    bool _Active = true;
};

/// The container with the control's rectangle added to it: (10, 10, -20, -20) shrinks it by 10 on every side.
class GUIRectangleControl : public GUIControl {
public:
    GUIRectangleControl(Rectangle drawRect, DWScaleType scaleType);

    using GUIControl::OnUpdate;
    void OnUpdate(Rectangle container) override;
};
