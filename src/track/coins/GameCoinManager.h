#pragma once

#include "track/coins/Coin.h"

/// The pool of coins. A coin that is handed out also belongs to a list of the cell that it lies on.
class GameCoinManager : public Component {
public:
    static GameCoinManager* GetInstance() { return m_Instance; }
    /// Does nothing without a manager or a coin.
    static void RecycleCoin(Coin* coin, CoinDestroyReason reason);

    void Describe(Schema& schema) override;

    void CreateCoins(int count);
    /// With a parent the coin rides on it, and `position` is relative to it.
    Coin* SpawnCoin(Vec3 position, SceneObject* parent = nullptr);
    Coin* SpawnCoin(float x, float y, float z) { return SpawnCoin(Vec3(x, y, z)); }
    void DestroyCoin(Coin* coin, CoinDestroyReason reason = CoinDestroyReason::DEFAULT);
    /// Credits the run with the coin and hands it back.
    void CollectCoin(Coin& coin);
    /// After the coin multiplier has changed.
    void RefreshLooks();
    /// Spins the coins of the runner's cell.
    void OnUpdate();

    Ref<SceneObject> CoinPrefab;
    /// Handed out, oldest first.
    CoinList Coins;
    /// Free, the longest free first.
    CoinList InactiveCoins;

private:
    void WhenCreated() override { m_Instance = this; }
    Coin* ActivateCoin(Coin& coin, Vec3 position, SceneObject* parent);

    static inline Ref<GameCoinManager> m_Instance;

    /// The spin that all coins share, in degrees.
    float rot = 0;
};
