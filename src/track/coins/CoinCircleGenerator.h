#pragma once

#include <vector>

#include "platform/math/Math.h"
#include "platform/scene/Ref.h"

class Coin;
class GameCoinManager;
class SceneObject;
class stCell;

/// A turning ring of coins that closes when the runner reaches it, and pays half a second later. Its cell owns it.
class CoinCircleGenerator {
public:
    void OnStart(stCell& cell, GameCoinManager& manager, int amount, Vec3 startPos);
    void OnUpdate();
    Vec3 GetRingPos() const;
    /// The runner has reached it.
    void CollectAllCoins(GameCoinManager& manager);
    /// Pays for the coins that are left.
    void CollectAllCoins();
    void MoveBy(Vec3 shift);
    /// The coins go back to their pool with the rest of the cell's.
    void Release();

    bool active = false;

private:
    bool Holds(const Coin* coin) const;
    void MoveAtAngle(Coin& coin, float degrees) const;

    stCell* m_Cell = nullptr;
    Ref<GameCoinManager> m_CoinManager;
    Ref<SceneObject> coinHolder;
    std::vector<Ref<Coin>> coins;
    /// The radius now, the one aimed at, and the part of the way covered in a second.
    float currentMoveAmount = 0;
    float moveTarget = 0;
    float ringSpeed = 5;
    bool collected = false;
    float collectTime = 0;
};
