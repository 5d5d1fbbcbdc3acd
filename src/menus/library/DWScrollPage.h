#pragma once

#include <functional>

#include "menus/MenuFwd.h"

class Collider;

/// A carousel of objects in the world, moved by its own local x. It is dragged, glides on and snaps to the nearest
/// object; a touch that does not drag selects one.
class DWScrollPage : public Component {
public:
    using EventNearestObject = std::function<void(SceneObject& object, int index)>;
    using EventObjectSelected = EventNearestObject;

    void Describe(Schema& schema) override;

    void MoveToIndex(int index, bool animated);
    /// The lowest index on a tie.
    int FindClosestObjectIndex() const;
    bool CheckTouchIsWithinBounds(Vec2 screenPosition) const;

    std::vector<EventNearestObject> nearestObjectChanged;
    std::vector<EventObjectSelected> objectSelected;

    std::vector<Ref<SceneObject>> selectableObjects;
    /// A drag must start on it.
    Ref<Collider> draggableRegion;
    bool EnableScroll = true;
    // World units.
    float objSpacing = 2.8f;
    float maxOverScroll = 2;
    /// A touch becomes a drag after this distance, or after that many seconds.
    float distanceToScroll = 0.1f;
    float timeToScroll = 1;
    /// Speeds are world units a frame; the resistance takes that much off in a second.
    float swipeResistance = 50;
    float speedBeforeSnap = 0.02f;
    /// Seconds of a snap.
    double animationTime = 0.5;
    /// The distance from the camera at which the finger is followed. At 0 every screen point is the camera's own.
    float touchDepth = 1;

protected:
    virtual void NearestObjectChanged(SceneObject& object, int index);
    virtual void ObjectSelected(SceneObject& object, int index);

private:
    void WhenEnabled() override;
    void BeforeFirstFrame() override;
    void EveryFrame() override;

    void TouchUpdateAtPosition(Vec2 screenPosition);
    void TouchUp();
    void Glide();
    void EndAutoScroll();
    void Snap();
    float PageX() const;
    void SetPageX(float x);
    /// The page's x when that object is in view.
    float RestingX(int index) const;
    float FirstX() const { return RestingX(0); }
    float LastX() const { return RestingX(static_cast<int>(selectableObjects.size()) - 1); }

    bool hasStarted = false;
    bool touchActive = false, touchAccepted = false, touchHasScrolled = false;
    bool autoScrollActive = false;
    Vec2 m_TouchOnScreen;
    float previousLayerXPos = 0, previousTouchX = 0, touchOriginX = 0, lastSwipeSpeed = 0;
    float targetXPosition = 0, animationOriginXPosition = 0;
    double animateTimePlayed = 0, touchTimeBegun = 0, onEnableTime = 0;
    int previousClosestObj = 0;
};
