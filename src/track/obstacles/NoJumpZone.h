/*
 * Keeps a shared list of zones, so that one static call can test a position against all of them.
 */
#pragma once

#include <vector>

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

/// A sphere in which the runner may not jump.
class NoJumpZone : public Component {
public:
    void Describe(Schema& schema) override;

    static bool IsInNoJumpZone(Vec3 position);
    bool IsVectorInZone(Vec3 position) const;

    float Radius = 1;

private:
    void BeforeFirstFrame() override { JumpZones.push_back(this); }
    // The list holds plain pointers, so a destroyed zone must leave it or later tests would read
    // freed memory.
    void WhenDestroyed() override { std::erase(JumpZones, this); }

    static inline std::vector<const NoJumpZone*> JumpZones;
};
