/*
 * Hands out coins from a pool and takes them back. SpawnCoin moves a coin's list node from
 * InactiveCoins to Coins, making a new coin when none is free, and DestroyCoin moves it back.
 * CollectCoin credits the run, then returns the coin the same way. OnUpdate turns the current
 * cell's coins by one shared angle.
 */
#include "track/coins/GameCoinManager.h"

#include "core/GameData.h"
#include "menus/NMenuManager.h"
#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Schema.h"
#include "track/stCell.h"

REGISTER_COMPONENT(GameCoinManager);

namespace {
constexpr float kPointsPerCoin = 10;
}

void GameCoinManager::Describe(Schema& schema) {
    FIELD(CoinPrefab);
}

void GameCoinManager::CreateCoins(int count) {
    for (int i = 0; i < count; ++i) {
        Coin& coin = Scene::Instantiate(*CoinPrefab, Object()).Add<Coin>();
        coin.Reset();
        // The coin keeps the iterator to its own node, so that it can change lists without a
        // search; splicing leaves that iterator valid.
        coin.m_Entry = InactiveCoins.emplace(InactiveCoins.end(), &coin);
    }
}

Coin* GameCoinManager::SpawnCoin(Vec3 position, SceneObject* parent) {
    for (;;) {
        if (InactiveCoins.empty()) CreateCoins(1);
        if (Coin* coin = InactiveCoins.front()) return ActivateCoin(*coin, position, parent);
        InactiveCoins.pop_front();  // its object was destroyed by someone else
    }
}

Coin* GameCoinManager::ActivateCoin(Coin& coin, Vec3 position, SceneObject* parent) {
    coin.Activate(position, parent, static_cast<int>(Coins.size()));
    // A recycled coin still has the values of its last use. A caller that wants others sets them
    // after SpawnCoin returns, as the curve generator does with FromCurve.
    coin.MonetaryValue = 1;
    coin.FromCurve = false;
    Coins.splice(Coins.end(), InactiveCoins, coin.m_Entry);
    return &coin;
}

void GameCoinManager::RecycleCoin(Coin* coin, CoinDestroyReason reason) {
    if (m_Instance && coin) m_Instance->DestroyCoin(coin, reason);
}

void GameCoinManager::DestroyCoin(Coin* coin, CoinDestroyReason reason) {
    // A coin returned twice has to stop here, as its node is no longer in Coins and must not be
    // spliced out of it again.
    if (!coin->IsActive) return Log::Warning("Inactive coins already has this coin!");
    if (coin->Object().Parent() != &Object()) coin->Object().SetParent(&Object());  // out of a ring
    coin->Deactivate(reason);
    InactiveCoins.splice(InactiveCoins.end(), Coins, coin->m_Entry);
}

void GameCoinManager::CollectCoin(Coin& coin) {
    GameData::AddCoinsToRun(coin.MonetaryValue);  // all that a coin counts for, flying or not
    NMenuManager::Manager->UpdateCoinDisplay();
    GameData::CoinHUDString = std::to_string(GameData::CoinsCollectedOnRun);
    GameData::AddScoreToRun(kPointsPerCoin);
    DestroyCoin(&coin, CoinDestroyReason::PLAYER_PICKUP);
}

void GameCoinManager::RefreshLooks() {
    for (Coin* coin : Coins) {
        if (coin) coin->RefreshLook();
    }
}

void GameCoinManager::OnUpdate() {
    rot = Repeat(rot + Coin::RotationSpeed * Clock::DeltaTime(), 360);
    const stCell* cell = GameData::PlayerCurrentCell.get();
    if (!cell) return;
    const Quat spin = AngleAxis(rot, Axis::Up);
    for (const auto* coins : {&cell->m_Coins, &cell->m_FlyingCoins}) {
        for (Coin* coin : *coins) {
            if (coin) coin->UpdateCoin(spin);
        }
    }
}
