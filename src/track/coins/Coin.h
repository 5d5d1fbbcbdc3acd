#pragma once

#include <list>

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

class CoinCheck;

enum class CoinDestroyReason { DEFAULT, RECYCLING_TILE, PLAYER_PICKUP, DELETE_ALL };

class Coin;
/// One of the pool's two lists. A coin's entry moves between them, so that neither is searched.
using CoinList = std::list<Ref<Coin>>;

/// A coin of `GameCoinManager`'s pool: on the track, or parked far below it.
class Coin : public Component {
public:
    /// Degrees a second.
    static constexpr float RotationSpeed = 180;

    /// With a parent, `position` is relative to it. Coins with consecutive `spinIndex` spin in a wave.
    void Activate(Vec3 position, SceneObject* parent, int spinIndex);
    void Deactivate(CoinDestroyReason reason = CoinDestroyReason::DEFAULT);
    void Reset() { Deactivate(); }
    /// Turns it, and takes it along with what it rides on.
    void UpdateCoin(Quat spin);
    /// Spins a coin that no manager steps.
    void CalculateStep();
    void UpdatePosition(Vec3 position) { Position = position; }
    /// Sets `Position` and moves the object there.
    void MoveTo(Vec3 position);
    /// Shows one coin or two, as the coin multiplier has it.
    void RefreshLook();

    Vec3 Position;
    /// What it rides on, until the magnet takes it.
    Ref<SceneObject> parentObject;
    bool IsActive = false;
    bool Magnetised = false;
    bool FromCurve = false;
    int MonetaryValue = 1;

private:
    friend class GameCoinManager;

    void WhenCreated() override;

    /// Its entry in whichever of the pool's lists holds it.
    CoinList::iterator m_Entry;
    Ref<CoinCheck> m_Look;
    Vec3 startPos;
    Quat rotationOffsetQuaternion;
    float rot = 0;
};

/// On the coin's template: its two meshes, of which the second shows while coins count double.
class CoinCheck : public Component {
public:
    void Describe(Schema& schema) override;
    void ChangeCoins();

    Ref<SceneObject> Coin1, Coin2;
};
