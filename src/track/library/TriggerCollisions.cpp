#include "platform/base/Log.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Schema.h"

namespace {

/// For laying out a level: says so when another collider comes into the bounds of this object's.
class TriggerCollisions : public Component {
    void EveryFrame() override {
        const Collider* own = Object().Get<Collider>();
        if (!own) return;
        std::vector<int> inside;
        for (const Collider* other : Collider::Live()) {
            if (other == own || !Overlap(own->WorldBounds(), other->WorldBounds())) continue;
            inside.push_back(other->Object().Id());
            if (std::ranges::count(m_Inside, inside.back()) == 0) Log::Info("HIT SOMETHING");
        }
        m_Inside = std::move(inside);
    }

    static bool Overlap(const Bounds& a, const Bounds& b) { return b.Contains(a.ClosestPoint(b.Center())); }

    /// The ids of the objects found in the last frame.
    std::vector<int> m_Inside;
};

}  // namespace

REGISTER_COMPONENT(TriggerCollisions);
