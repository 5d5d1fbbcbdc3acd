#pragma once

#include "platform/math/Math.h"
#include "platform/physics/Physics.h"
#include "platform/scene/LiveList.h"

struct Sky;

/// Draws the world from its object, looking along +z. Screen points are pixels from the bottom left.
class Camera : public LiveList<Camera> {
public:
    enum class Clear { Sky, Color, Depth };

    /// The enabled camera of the lowest `depth`, if there is one.
    static Camera* Main();

    void Describe(Schema& schema) override;

    /// Width over height.
    float Aspect() const;
    Ray ScreenPointToRay(Vec2 point) const;
    /// `point.z` is the distance in front of the camera, here and in the next one's result.
    Vec3 ScreenToWorldPoint(Vec3 point) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;

    /// Vertical, in degrees.
    float fieldOfView = 60;
    /// Above 0, the camera has no perspective and sees this many units above and below its axis.
    float orthographicSize = 0;
    float nearClip = 0.3f;
    float farClip = 1000;
    /// Cameras draw in rising order of this.
    float depth = 0;
    LayerMask cullingMask = kAllLayers;
    /// Only a camera that clears to the sky has fog and the world bend.
    Clear clear = Clear::Sky;
    Color background = Colors::Black;
    /// Sorts transparent things by depth along the view axis rather than by distance.
    bool sortsByDepth = false;

private:
    void WhenCreated() override;

    /// The sky that the scene starts with, if the camera brings one.
    std::shared_ptr<Sky> m_Sky;
};
