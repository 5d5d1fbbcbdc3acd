#pragma once

#include <memory>
#include <string_view>

#include "platform/math/Math.h"

class Mesh;
class Schema;

/// The sky of a place, with its fog and its light.
struct Sky {
    /// An XML resource, loaded once; none when it is missing.
    static std::shared_ptr<Sky> Load(std::string_view path);
    void Describe(Schema& schema);

    /// Makes it the scene's sky, blending over from the one shown; none gives a plain day.
    static void SetCurrent(std::shared_ptr<Sky> sky);
    static const std::shared_ptr<Sky>& Current();
    /// The sky as it looks in this frame.
    static Sky Shown();

    Color zenith = Color::Hex(0x3d8fe0);
    Color horizon = Color::Hex(0xcfeaff);
    /// Distances along the camera's heading.
    float fogStart = 25;
    float fogEnd = 60;
    std::shared_ptr<Mesh> backdrop;
    /// Towards the sun.
    Vec3 sunDirection{0.4f, 0.8f, -0.45f};
    Color sun = Color::Hex(0x7a705a);
    Color skyLight = Color::Hex(0xa6b0c6);
    Color groundLight = Color::Hex(0x8c8078);
    Color rim = Color::Hex(0x283038);
};

using SkyPtr = std::shared_ptr<Sky>;
