#pragma once

#include <functional>

#include "editor/model/RESubscribers.h"
#include "platform/math/Math.h"

/// The editor takes vectors that are closer than a hundred-thousandth of a unit for equal.
inline bool AreEqual(Vec3 a, Vec3 b) {
    return glm::dot(a - b, a - b) < 1e-10f;
}

template <class T>
bool AreEqual(const T& a, const T& b) {
    return a == b;
}

/// What about an element has changed.
enum class REChange {
    Type,
    Position,
    Rotation,
    Scale,
    Speed,
    RotationSpeed,
    ActivationDistance,
    RotationActivationDistance,
    AnimationOverride,
    HitSound,
    IdleSound,
    SpawnChance,
    CoinLayout,
};

class REElementListener {
public:
    virtual void OnDataChanged(REChange change) = 0;

protected:
    ~REElementListener() = default;
};

/// Something that is placed on a tile or rides on an obstacle. A setter that is given a new value tells the instances
/// that show the element, one for each placement of the tile, and the element's owner.
class REElementData {
public:
    virtual ~REElementData() = default;

    RESubscribers<REElementListener> Subscribers;
    /// Set by the list that holds the element.
    std::function<void()> OnEdited = [] {};

protected:
    template <class T>
    void Set(T& field, T value, REChange change) {
        if (AreEqual(field, value)) return;
        field = value;
        Announce(change);
    }

    virtual void Announce(REChange change) {
        Subscribers.Raise(&REElementListener::OnDataChanged, change);
        OnEdited();
    }
};

/// An element that stands at one point of its parent's space.
class REPointData : public REElementData {
public:
    Vec3 Position() const { return m_Position; }
    void SetPosition(Vec3 position) { Set(m_Position, position, REChange::Position); }

protected:
    explicit REPointData(Vec3 position) : m_Position(position) {}

private:
    Vec3 m_Position;
};
